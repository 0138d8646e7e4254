#pragma once
// FigureLayer: the patient of the treatment phases with eyes (all but phase
// 5): background, body and face layers with their shadows, body, face and
// the ten eye pictures, and the eye operations — three looks, the random
// look, the blink, the squint and the eyes shut by a double tap. Built on
// the shared phase frame.
//
// The phases that need them add a tongue layer and a germ layer above the
// face layer (buildFigureLayers). While a finger moves, followFinger lets
// the pupils follow it and, when the phase allows, leans the face and
// tongue layers towards it from their rest point. restartIdleBob brings a
// layer home and starts its bob afresh, stopping what it ran before, so
// touch ends never pile actions up.
#include <array>

#include "engine/base/Ref.h"
#include "phases/common/Cheer.h"
#include "phases/common/FigureTables.h"
#include "phases/common/PhaseLayer.h"
#include "toolkit/XTLayer.h"

class QorImage;
class QorLayer;

class FigureLayer : public PhaseLayer<XTLayer> {
public:
    void func_EyeOriginal();
    void func_EyeLeft();
    void func_EyeRight();
    void func_RandomExp(float dt = 0);
    void func_eye_blink_animation(float dt = 0);
    // Phase 1's name for the same blink.
    void func_char1_eye_blink_animation(float dt = 0) { func_eye_blink_animation(dt); }
    void func_blow_eye_animation();
    void func_open_eye(float dt = 0);
    void xtDoubleTapGesture(engine::Vec2 position) override;

    int patient() const { return patient_; }
    QorImage* background() const { return background_; }
    QorLayer* bodyLayer() const { return bodyLayer_; }
    QorLayer* faceLayer() const { return faceLayer_; }
    QorLayer* tongueLayer() const { return tongueLayer_; }
    QorLayer* germLayer() const { return germLayer_; }
    QorImage* eye(figure::EyePicture picture) const { return eyes_[picture]; }
    // Rest points in points of the face layer.
    engine::Vec2 pupilRest(bool left) const { return left ? restLeft_ : restRight_; }
    engine::Vec2 faceRest() const { return faceRest_; }
    engine::Vec2 tongueRest() const { return tongueRest_; }

    // The pupils follow the finger at 0.04 of its distance from their rest
    // points; with `lean`, the face layer (and the tongue layer) move 0.02
    // of the way from their rest point towards it.
    void followFinger(engine::Vec2 at, bool lean);
    // The idle bob: a 3 s jump in place, 3·H/768 high, twice, forever.
    void startIdleBob(engine::Node* layer);
    // Stops the layer's actions, puts it at (0, 0) and starts its bob.
    void restartIdleBob(engine::Node* layer);

protected:
    FigureLayer(const phaseframe::PhaseFrameTable& table, figure::Variant variant)
        : PhaseLayer<XTLayer>(table), variant_(variant) {}

    // Build steps, in the order the phases call them.
    void buildBackground();
    // The body and face layers, then the tongue and germ layers the phase
    // asks for, in this order of drawing.
    struct ExtraLayers {
        bool tongue = false;
        bool germs = false;
    };
    void buildFigureLayers(ExtraLayers extra);
    void buildFigureLayers() { buildFigureLayers(ExtraLayers{}); }
    // Shadows, body, face, eyes; patient 4's ear on the face or body layer.
    void buildFigure(bool earOnFaceLayer);
    // The nose at (X, Y) on the face layer; patient 3 has none.
    void buildNose(float X, float Y);

    // The look-around and the blink timers.
    void startLookAround(float interval);
    void stopLookAround();
    void startBlink();
    void stopBlink();

    figure::Variant variant() const { return variant_; }

    // The cheer with the patient's happy face.
    void cheer() override;
    kit::HappyFace happyFace() const;

private:
    void look(figure::Look which);
    QorImage* addPicture(engine::Node* parent, const char* fileFormat, float X, float Y);

    figure::Variant variant_;
    int patient_ = 0;
    QorImage* background_ = nullptr;
    QorLayer* bodyLayer_ = nullptr;
    QorLayer* faceLayer_ = nullptr;
    QorLayer* tongueLayer_ = nullptr;
    QorLayer* germLayer_ = nullptr;
    QorImage* faceShadow_ = nullptr;
    QorImage* bodyShadow_ = nullptr;
    QorImage* body_ = nullptr;
    QorImage* face_ = nullptr;
    QorImage* ear_ = nullptr;
    QorImage* nose_ = nullptr;
    std::array<QorImage*, figure::kEyePictureCount> eyes_{};
    engine::Vec2 restLeft_, restRight_, faceRest_, tongueRest_;
};
