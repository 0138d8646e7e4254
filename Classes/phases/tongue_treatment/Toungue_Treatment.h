#pragma once
// Phase 4, the tongue treatment: the patient's clean tongue with three
// pimples and a stitched wound, and four tools in the bag: the laser burns
// the pimples away, the freshener sprays a scented mist, the thermometer
// takes a reading beside the wound and the plaster is laid on the wound. A
// tap on the laid plaster opens the plaster drawing view.
//
// Split by feature: Toungue_Treatment.cpp builds the scene and holds what
// the tools share, TreatmentTouches.cpp the touch calls, one file per tool
// (TreatmentLaser, TreatmentFreshener, TreatmentThermometer,
// TreatmentPlaster), and the drawing view in PlasterView*.cpp; the layout
// is in Toungue_TreatmentTables.
#include <array>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/FigureLayer.h"
#include "phases/tongue_treatment/Toungue_TreatmentTables.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorImage.h"
#include "toolkit/SceneConstruction.h"

class QorBeganMenu;
class QorButton;
class QorButtonImage;
class QorLayer;
class QorParticle;

class Toungue_Treatment : public FigureLayer {
public:
    QOR_SCENE_CREATORS(Toungue_Treatment)
    Toungue_Treatment();
    bool init() override;

    // Pick-ups, the bag buttons' callbacks (they fire on touch-down).
    void func_laserbtn_Action(engine::Ref* sender = nullptr);
    void func_freshnerbtn_Action(engine::Ref* sender = nullptr);
    void func_thermometerbtn_Action(engine::Ref* sender = nullptr);
    void func_plasterbtn_Action(engine::Ref* sender = nullptr);

    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    void func_pimple_treatment();
    void func_laser_done(float dt = 0);
    void func_star_explosion(float dt = 0);

    // The plaster drawing view (PlasterView*.cpp).
    void func_Create_Plaster_View_PlayArea();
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
    // Opens the view over the scene (a tap on the laid plaster).
    void openPlasterView();

    // Read access for tests and benchmarks.
    QorImage* tongue() const { return tongue_; }
    QorImage* wound() const { return wound_; }
    QorImage* pimple(int i) const { return pimples_[static_cast<size_t>(i - 1)]; }
    QorImage* toolPicture(int t) const;
    QorImage* toolIcon(int t) const { return icons_[static_cast<size_t>(t - 1)]; }
    QorImage* laserLight() const { return laserLight_; }
    QorImage* thermometerHint() const { return thermometerHint_; }
    QorImage* tonguePlaster() const { return tonguePlaster_; }
    QorImage* laserProbe() const { return laserProbe_; }
    QorImage* plasterProbe() const { return plasterProbe_; }
    QorImage* thermometerProbe() const { return thermometerProbe_; }
    QorParticle* freshenerParticles() const { return freshenerParticles_; }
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
    engine::Vec2 touchPoint() const { return touchPoint_; }
    // 0 in the bag, 1 held, 2 laid on the wound by the touch still down, 3
    // laid and waiting for a tap (the plaster's lock; the slot's flag says
    // only whether it is held).
    int plasterState() const;
    bool faceFollowsFinger() const { return faceFollowsFinger_ != 0; }
    bool reading() const { return reading_; }
    bool pimpleTreated(int i) const { return pimpleTreated_[static_cast<size_t>(i - 1)] != 0; }
    bool designOpen() const { return designOpen_ != 0; }
    bool plasterCut() const { return plasterCut_ != 0; }
    bool knifeActive() const { return knifeActive_ != 0; }
    bool drawingEnabled() const { return drawingEnabled_ != 0; }

protected:
    void restoreSlotExtras(int slot) override;

private:
    // Build steps (Toungue_Treatment.cpp).
    void buildMouth();
    void buildTools();
    void buildProbes();
    void registerTools();
    void startSwing(float toFive, float toMinusFive);
    void starBurst(engine::Vec2 at);

    // What this phase adds to the kit's pick-up: the face no longer leans.
    void pickUp(int t);

    // The tools' steps of every move and release (one file per tool).
    void laserMove();
    void freshenerMove();
    void thermometerMove();
    void plasterMove();
    void laserRelease();
    void freshenerRelease();
    void thermometerRelease();
    void plasterRelease();
    void plasterTap();
    void viewMoveSteps(const engine::TouchSet& touches);
    void removeViewNodes();
    void showPatient(bool shown);
    void knifeStep();
    void giveDesignToPlaster();
    engine::Texture2D* privatePlasterTexture();
    void cutPlaster();
    void viewReleaseSteps();
    void resetLayers();
    bool noOtherToolActive() const;

    int faceFollowsFinger_ = 0;
    // The plaster laid on the wound: it locks the tool buttons until the
    // drawing view has been opened by a tap on it and closed.
    enum class PlasterLock { None, OnWound, Ready };
    PlasterLock plasterLock_ = PlasterLock::None;
    // Mends: the reading runs from the probe's touch to the stars; releases
    // in between are ignored.
    bool reading_ = false;
    std::array<int, treatment::kPimples> pimpleTreated_{};
    engine::Vec2 touchPoint_;

    std::array<QorImage*, 7> mouthPieces_{};
    QorImage* tongue_ = nullptr;
    QorImage* wound_ = nullptr;
    QorImage* lowerTeeth_ = nullptr;
    std::array<QorImage*, treatment::kPimples> pimples_{};
    std::array<QorImage*, treatment::kTools> icons_{};
    QorImage* laserLight_ = nullptr;
    QorImage* laser_ = nullptr;
    QorImage* sprayCan_ = nullptr;
    QorImage* thermometerHint_ = nullptr;
    QorImage* thermometer_ = nullptr;
    QorImage* tonguePlaster_ = nullptr;
    QorImage* handPlaster_ = nullptr;
    QorImage* laserProbe_ = nullptr;
    QorImage* plasterProbe_ = nullptr;
    QorImage* thermometerProbe_ = nullptr;
    // Made at the first pick-up of the freshener and reused after.
    QorParticle* freshenerParticles_ = nullptr;
    unsigned laserEffect_ = 0;
    unsigned sprayEffect_ = 0;
    unsigned thermometerEffect_ = 0;

    // The drawing view's state and the nodes made once at the build.
    int designOpen_ = 0;
    int designBlank_ = 0;
    int plasterCut_ = 0;
    int cutCompleted_ = 0;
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
