#pragma once
// The plaster drawing view of phase 4: a tap on the plaster laid on the
// wound opens it over the scene. Ten colour bottles, Eraser, the scissors
// and Right: the player paints a design on a big plaster, or scrapes the
// plaster away with the knife; Right closes the view and gives the tongue
// plaster the painted design, cut to the plaster's outline (also written to
// "Save_Temp.png").
//
// The view belongs to its Toungue_Treatment, which builds it with the
// scene, hands it every move and release of the finger that leads the
// phase, and opens it. Its nodes are the phase layer's children, at the
// z-orders of PlasterViewTables.h; the view keeps them and its state.
//
// One feature per file: PlasterViewBuild.cpp (the nodes made once and the
// release step), PlasterViewOpen.cpp (opening, the board and the canvas,
// the bottles and buttons in and out), PlasterViewPaint.cpp (a colour, the
// brush, Eraser), PlasterViewScissors.cpp (the knife and the cut) and
// PlasterViewRight.cpp (closing and the design given to the plaster).
#include <array>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorImage.h"

class QorBeganMenu;
class QorButton;
class QorButtonImage;
class Toungue_Treatment;

class PlasterView : public engine::Ref {
public:
    explicit PlasterView(Toungue_Treatment& phase) : phase_(phase) {}

    // The nodes made once, with the scene.
    void func_Create_Plaster_View_PlayArea();
    // Opens the view over the scene (a tap on the laid plaster).
    void openPlasterView();
    void func_Create_Plaster_View();
    void func_Show_Menu();
    void func_Hide_Menu();
    void func_PencilThumbAction(engine::Ref* item);
    void func_eraserbtn_Action(engine::Ref* sender = nullptr);
    void func_scissorbtn_Action(engine::Ref* sender = nullptr);
    void func_correctbtn_Action(engine::Ref* sender = nullptr);
    // Cuts the image to the shape's outline and gives the result to the
    // tongue plaster (and to "Save_Temp.png").
    void maskedSpriteWithSprite(QorImage* image, QorImage* shape, float dx, float dy);

    // What every move and every release of the lead finger does here.
    void viewMoveSteps(const engine::TouchSet& touches);
    void viewReleaseSteps();
    // A plaster laid anew can be cut again.
    void plasterLaid() { plasterCut_ = 0; }

    // Read access for the phase, tests and benchmarks.
    QorButtonImage* scissorsItem() const { return scissorsItem_; }
    QorButton* bottle(int i) const { return bottles_[static_cast<size_t>(i - 1)]; }
    QorButton* eraserMenu() const { return eraser_; }
    QorButton* rightMenu() const { return right_; }
    QorBeganMenu* scissorsMenu() const { return scissors_; }
    QorImage* brush() const { return brush_; }
    QorImage* boardBackground() const { return boardBackground_; }
    QorImage* plasterBase() const { return plasterBase_.get(); }
    engine::RenderTexture* canvas() const { return canvas_.get(); }
    MaskNode* mask() const { return mask_.get(); }
    QorImage* knife() const { return knife_; }
    bool designOpen() const { return designOpen_ != 0; }
    bool plasterCut() const { return plasterCut_ != 0; }
    bool knifeActive() const { return knifeActive_ != 0; }
    bool drawingEnabled() const { return drawingEnabled_ != 0; }

private:
    void removeViewNodes();
    void showPatient(bool shown);
    void knifeStep();
    void giveDesignToPlaster();
    engine::Texture2D* privatePlasterTexture();
    void cutPlaster();

    // The phase owns the view and outlives it.
    Toungue_Treatment& phase_;
    int designOpen_ = 0;
    int designBlank_ = 0;
    int plasterCut_ = 0;
    int drawingEnabled_ = 0;
    int knifeActive_ = 0;
    unsigned scissorsEffect_ = 0;
    int bottleTag_ = 0;
    QorImage* brush_ = nullptr;
    QorImage* boardBackground_ = nullptr;
    std::array<QorButton*, 10> bottles_{};
    QorButton* eraser_ = nullptr;
    QorButton* right_ = nullptr;
    QorBeganMenu* scissors_ = nullptr;
    QorButtonImage* scissorsItem_ = nullptr;
    QorImage* knife_ = nullptr;
    // Made at every opening (and by Eraser). Held here so that removing one
    // twice, or after the cut removed it, is harmless.
    engine::RefPtr<QorImage> plasterBase_;
    engine::RefPtr<QorImage> board_;
    engine::RefPtr<QorImage> plasterShape_;
    engine::RefPtr<engine::RenderTexture> canvas_;
    engine::RefPtr<MaskNode> mask_;
    // The plaster's outline with sharp sampling, for cutting designs.
    engine::RefPtr<engine::Texture2D> sharpPlaster_;
};
