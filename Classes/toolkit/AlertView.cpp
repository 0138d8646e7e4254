/*
 * Builds a modal pop-up from a tinted shade, a body picture and two buttons, and turns a press
 * into one callback followed by the alert's own removal. init lays everything out once, with the
 * buttons and texts as children of the body. Both button callbacks go through close, which queues
 * the target's callback and then cleanUpCallback as actions on the alert itself.
 */
#include "toolkit/AlertView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"

namespace {
// The alert's buttons come before every ordinary menu (-128) and the
// alert's own touch guard right after them.
constexpr int kButtonsPriority = engine::kMenuHandlerPriority - 2;
// With ordinary menus at -128, the buttons get -130 and the guard -129. The lower number is asked
// first, so a button sees a touch before the guard swallows it.
constexpr int kGuardPriority = engine::kMenuHandlerPriority - 1;
// The body picture is light: dark ink keeps the texts readable.
constexpr engine::Color3B kTitleInk{24, 92, 150};
constexpr engine::Color3B kMessageInk{52, 58, 92};
// Both button states use the same picture; the pressed one is shaded
// darker so a child sees the press land.
constexpr engine::Color3B kPressedShade{205, 185, 150};

// A null caption gives a button without text. The caption is a child of the item, not of either
// picture, so it shows over both states.
engine::MenuItemSprite* makeButton(const char* caption, engine::Ref* target, engine::SEL_MenuHandler action) {
    engine::Sprite* pressed = engine::Sprite::create("alert_button1.png");
    pressed->setColor(kPressedShade);
    auto* item =
        engine::MenuItemSprite::create(engine::Sprite::create("alert_button1.png"), pressed, nullptr, target, action);
    engine::Size size = item->getContentSize();
    engine::Label* text = engine::Label::create(caption ? caption : "", AlertView::kFont, 20);
    text->setColor({0, 0, 0});
    text->setPosition(size.width * 0.5f, size.height * 0.5f);
    item->addChild(text);
    return item;
}
}  // namespace

AlertView* AlertView::create(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Ref* target, engine::SEL_CallFuncO callback1, engine::SEL_CallFuncO callback2) {
    return engine::createAutoreleased<AlertView>(title, message, button1, button2, target, callback1, callback2);
}

bool AlertView::init(const char* title, const char* message, const char* button1, const char* button2,
                     engine::Ref* target, engine::SEL_CallFuncO callback1, engine::SEL_CallFuncO callback2) {
    if (!Layer::init()) return false;
    target_ = target;
    callback1_ = callback1;
    callback2_ = callback2;
    engine::Size win = engine::Director::instance().getWinSize();
    setPosition(win.width * 0.5f, win.height * 0.5f);
    setTouchEnabled(true);

    shade_ = engine::Sprite::create("alertbg.png");
    shade_->setColor({255, 0, 0});
    // Starts at 0 so that the fade has somewhere to climb from; the shade reaches 225 after 0.1 s.
    shade_->setOpacity(0);
    addChild(shade_, 1000);
    shade_->runAction(engine::FadeTo::create(0.1f, 225));

    body_ = engine::Sprite::create("alert_body.png");
    addChild(body_, 1001);
    // The pop takes 0.15 + 0.1 + 0.05 = 0.3 s and must end on 1.0, the body's resting size.
    // Buttons and texts scale along with it as its children.
    body_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.1f), engine::ScaleTo::create(0.1f, 0.9f),
                                              engine::ScaleTo::create(0.05f, 1.0f), nullptr));
    engine::Size body = body_->getContentSize();

    engine::MenuItemSprite* first = makeButton(button1, this, menu_selector(AlertView::button1Callback));
    engine::MenuItemSprite* second = makeButton(button2, this, menu_selector(AlertView::button2Callback));
    buttons_ = engine::Menu::createWithItems({first, second});
    buttons_->setHandlerPriority(kButtonsPriority);
    buttons_->alignItemsHorizontallyWithPadding(7);
    // Half a button's height plus 16 leaves a gap of 16 under the buttons: one 60 high has its
    // centre at 46.
    buttons_->setPosition(body.width * 0.5f, first->getContentSize().height * 0.5f + 16);
    body_->addChild(buttons_);

    engine::Label* titleLabel = engine::Label::create(title ? title : "", kFont, 25);
    titleLabel->setColor(kTitleInk);
    titleLabel->setPosition(body.width * 0.5f, body.height - 40);
    body_->addChild(titleLabel);

    // Wrapping at the body's width less 20 leaves 10 free on each side: a body 400 wide gives
    // lines of up to 380.
    engine::Label* messageLabel =
        engine::Label::create(message ? message : "", kFont, 20, body.width - 20, engine::TextAlignment::Center);
    messageLabel->setColor(kMessageInk);
    messageLabel->setPosition(body.width * 0.5f, body.height - 100);
    body_->addChild(messageLabel);
    return true;
}

void AlertView::registerWithTouchDispatcher() {
    // The last argument makes the guard swallow what it claims, and touchBegan claims every touch
    // that reaches it.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, kGuardPriority, true);
}

// The callback goes first in the sequence because the removal cleans up the alert and its running
// actions; in the other order the target would not be told. With a null target or callback the
// alert just closes.
void AlertView::close(engine::SEL_CallFuncO callback) {
    // One answer per alert: a second press before the next frame would
    // call back twice.
    buttons_->setEnabled(false);
    engine::FiniteTimeAction* answer = nullptr;
    if (target_ && callback) answer = engine::CallFuncO::create(target_, callback, target_);
    engine::FiniteTimeAction* done = engine::CallFunc::create(this, callfunc_selector(AlertView::cleanUpCallback));
    if (answer)
        runAction(engine::Sequence::create(answer, done, nullptr));
    else
        runAction(engine::Sequence::create(done, nullptr));
}

void AlertView::button1Callback(engine::Ref*) {
    close(callback1_);
}
void AlertView::button2Callback(engine::Ref*) {
    close(callback2_);
}

void AlertView::cleanUpCallback() {
    removeFromParentAndCleanup(true);
}
