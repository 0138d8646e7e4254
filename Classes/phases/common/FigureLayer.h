#pragma once
// FigureLayer: the patient of the treatment phases with eyes (all but phase
// 5): background, body and face layers with their shadows, body, face and
// the ten eye pictures, and the eye operations — three looks, the random
// look, the blink, the squint and the eyes shut by a double tap. Built on
// the shared phase frame.
#include <array>

#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"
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
    QorLayer* bodyLayer() const { return bodyLayer_; }
    QorLayer* faceLayer() const { return faceLayer_; }
    QorImage* eye(figure::EyePicture picture) const { return eyes_[picture]; }
    // Rest points in points of the face layer.
    engine::Vec2 pupilRest(bool left) const { return left ? restLeft_ : restRight_; }
    engine::Vec2 faceRest() const { return faceRest_; }

protected:
    FigureLayer(const phaseframe::PhaseFrameTable& table, figure::Variant variant)
        : PhaseLayer<XTLayer>(table), variant_(variant) {}

    // Build steps, in the order the phases call them.
    void buildBackground();
    void buildFigureLayers();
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

private:
    void look(figure::Look which);
    QorImage* addPicture(engine::Node* parent, const char* fileFormat, float X, float Y);

    figure::Variant variant_;
    int patient_ = 0;
    QorImage* background_ = nullptr;
    QorLayer* bodyLayer_ = nullptr;
    QorLayer* faceLayer_ = nullptr;
    QorImage* faceShadow_ = nullptr;
    QorImage* bodyShadow_ = nullptr;
    QorImage* body_ = nullptr;
    QorImage* face_ = nullptr;
    QorImage* ear_ = nullptr;
    QorImage* nose_ = nullptr;
    std::array<QorImage*, figure::kEyePictureCount> eyes_{};
    engine::Vec2 restLeft_, restRight_, faceRest_;
    // The blink and squint frames of each side, built once.
    engine::RefPtr<engine::Animation> blink_[2];
    engine::RefPtr<engine::Animation> squint_[2];
};
