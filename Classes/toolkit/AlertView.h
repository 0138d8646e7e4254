#pragma once
// AlertView: a pop-up with a title, a message and two buttons. Each button
// calls back into a target (with the target itself as the argument) and
// then closes the pop-up; both happen on the frame after the press.
//
// The alert is modal: while it is on the stage it takes every touch that
// misses its buttons, so nothing behind the shade can be pressed.
//
// Look: the shade ("alertbg.png", tinted red) fades in to 225; the body
// ("alert_body.png") pops (1.1, 0.9, 1.0); text is the TrueType font
// "Andika-Regular.ttf" (title 25 and message 20, wrapped in the body's
// width, in dark inks on the light body; captions 20 in black on
// "alert_button1.png").
#include <string>

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class AlertView : public engine::Layer {
public:
    static constexpr const char* kFont = "Andika-Regular.ttf";

    static AlertView* create(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Ref* target, engine::SEL_CallFuncO callback1, engine::SEL_CallFuncO callback2);
    bool init(const char* title, const char* message, const char* button1, const char* button2, engine::Ref* target,
              engine::SEL_CallFuncO callback1, engine::SEL_CallFuncO callback2);
    ~AlertView() override = default;

    void button1Callback(engine::Ref* sender);
    void button2Callback(engine::Ref* sender);
    // Removes the alert from its parent with clean-up.
    void cleanUpCallback();

    engine::Sprite* fetchShade() const { return shade_; }
    engine::Sprite* fetchBody() const { return body_; }
    engine::Menu* fetchButtons() const { return buttons_; }

    // Modal: swallow what the buttons did not take.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

private:
    void close(engine::SEL_CallFuncO callback);

    engine::Ref* target_ = nullptr;  // not retained: the scene owns it
    engine::SEL_CallFuncO callback1_ = nullptr;
    engine::SEL_CallFuncO callback2_ = nullptr;
    engine::Sprite* shade_ = nullptr;  // children, held by the node tree
    engine::Sprite* body_ = nullptr;
    engine::Menu* buttons_ = nullptr;
};
