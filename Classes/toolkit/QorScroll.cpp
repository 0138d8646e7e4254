/*
 * Builds a menu strip from the given items and moves it in answer to touches. initWithItems works
 * out half the strip's length, from which startPosition and endPosition derive the two rest
 * positions. touchBegan notes whether the finger came down in the band, touchMoved shifts the
 * strip by the finger's travel, and touchEnded snaps an overrun strip back, flicks it on or leaves
 * it. The band flag and last move delta link these calls and are cleared at the lift.
 */
#include "toolkit/QorScroll.h"

#include "engine/actions/Ease.h"
#include "engine/actions/EaseElasticBounce.h"
#include "engine/actions/MoveActions.h"
#include "engine/director/Director.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorScrollview.h"

namespace {
constexpr int kScrollPriority = -150;  // before every menu
constexpr float kSnapSeconds = 0.1f;
constexpr float kResetSeconds = 0.001f;
constexpr float kFlickSeconds = 0.2f;
constexpr float kFlickMinTravel = 10.0f;  // strictly more, either way
constexpr float kFlickFactor = 3.0f;

engine::Size winSize() {
    return engine::Director::instance().getWinSize();
}
}  // namespace

QorScroll* QorScroll::create(const std::vector<engine::MenuItem*>& items, int padding, engine::Vec2 origin,
                             SlideDirection1 direction, bool fireOnTouchDown) {
    // Deleted by hand if init fails; after autorelease the caller must add the layer to a parent
    // or retain it to keep it.
    auto* layer = new QorScroll();
    if (!layer->initWithItems(items, padding, origin, direction, fireOnTouchDown)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QorScroll::initWithItems(const std::vector<engine::MenuItem*>& items, int padding, engine::Vec2 origin,
                              SlideDirection1 direction, bool fireOnTouchDown) {
    if (!Layer::init()) return false;
    padding_ = static_cast<float>(padding);
    origin_ = origin;
    direction_ = direction;
    fireOnTouchDown_ = fireOnTouchDown;
    scrollingOff_ = false;

    const engine::Size win = winSize();
    std::vector<engine::MenuItem*> list;
    for (engine::MenuItem* item : items) {
        if (!item) continue;
        // Sizes scale from a 1024x768 layout: an item 100 wide counts as 200 in a window 2048
        // wide.
        itemWidth_ = win.width / 1024.0f * item->getContentSize().width;
        itemHeight_ = win.height / 768.0f * item->getContentSize().height;
        list.push_back(item);
    }
    count_ = static_cast<float>(list.size());
    if (fireOnTouchDown_)
        strip_.reset(QorBeganMenu::createWithArray(list));
    else
        strip_.reset(QorScrollingMenu::createWithArray(list));
    if (!strip_) return false;

    if (direction_ == SlideDirectionHorizontal) {
        // Padding is counted once per item, not per gap: 10 items 100 wide with padding 20 give
        // (1000 + 200) / 2 = 600.
        halfRow_ = (count_ * itemWidth_ + padding_ * count_) / 2;
        strip_->alignItemsHorizontallyWithPadding(padding_);
        strip_->setPosition(startPosition());
        addChild(strip_.get());
    } else if (direction_ == SlideDirectionVertical) {
        halfColumn_ = (count_ * itemHeight_ + padding_ * count_) / 2;
        strip_->alignItemsVerticallyWithPadding(padding_);
        strip_->setPosition(startPosition());
        addChild(strip_.get());
    }
    // Registered whenever the layer is on the stage.
    touchEnabled_ = true;
    return true;
}

engine::Vec2 QorScroll::startPosition() const {
    if (direction_ == SlideDirectionHorizontal) return {halfRow_, origin_.y};
    return {origin_.x, winSize().height - halfColumn_};
}

engine::Vec2 QorScroll::endPosition() const {
    // In a window 1024 wide, a row with halfRow_ 600 rests between x = 600 at the start and 1024 -
    // 600 = 424 here.
    if (direction_ == SlideDirectionHorizontal) return {winSize().width - halfRow_, origin_.y};
    return {origin_.x, halfColumn_};
}

void QorScroll::snapTo(engine::Vec2 position, float duration) {
    if (direction_ != SlideDirectionHorizontal && direction_ != SlideDirectionVertical) return;
    // The bounce ease in its base form keeps the timing linear.
    strip_->runAction(engine::EaseBounce::create(engine::MoveTo::create(duration, position)));
}

void QorScroll::moveToNextPage() {
    snapTo(endPosition(), kSnapSeconds);
}
void QorScroll::moveToPreviousPage() {
    snapTo(startPosition(), kSnapSeconds);
}
void QorScroll::resetPosition() {
    snapTo(startPosition(), kResetSeconds);
}

// travel comes from old point minus new point, so subtracting it carries on in the finger's
// direction: a last move of 20 to the right gives travel -60, and the strip goes 60 further right.
void QorScroll::flickBy(float travel) {
    engine::Vec2 to = strip_->getPosition();
    if (direction_ == SlideDirectionHorizontal)
        to.x -= travel;
    else
        to.y -= travel;
    strip_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kFlickSeconds, to)));
}

void QorScroll::touchOff(bool off) {
    if (strip_) strip_->setTouchEnabled(!off);
    touchOff_ = off;
}

// Unlike touchOff, this leaves the strip's own menu enabled, so its items still take touches.
void QorScroll::offScrolling(bool off) {
    scrollingOff_ = off;
}

void QorScroll::applyHidden(bool hidden) {
    if (strip_) strip_->setVisible(!hidden);
}

void QorScroll::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, kScrollPriority, false);
}

bool QorScroll::inBand(engine::Vec2 p, float halfSpan) const {
    if (direction_ == SlideDirectionHorizontal) return origin_.y - halfSpan < p.y && p.y < origin_.y + halfSpan;
    return origin_.x - halfSpan < p.x && p.x < origin_.x + halfSpan;
}

bool QorScroll::inColumnHeight(float y) {
    const float h = winSize().height;
    // The upper limit lies above the window's top edge, so inside the window only the lower one
    // excludes touches: 230 at a height of 768.
    return h * 230.0f / 768.0f < y && y < h * 900.0f / 768.0f;
}

bool QorScroll::touchBegan(engine::Touch* touch, engine::Event*) {
    engine::Vec2 p = touch->getLocation();
    float half = direction_ == SlideDirectionHorizontal ? itemHeight_ / 2 : itemWidth_ / 2;
    if (inBand(p, half)) beganInBand_ = true;
    lastPoint_ = p;
    return true;  // every touch, so that the lift always arrives
}

void QorScroll::touchMoved(engine::Touch* touch, engine::Event*) {
    if (touchOff_ || !beganInBand_ || scrollingOff_ || !strip_) return;
    engine::Vec2 p = touch->getLocation();
    // Taken before the band check, so a last move that leaves the band still counts for the flick.
    lastMoveDelta_ = lastPoint_ - p;
    if (direction_ == SlideDirectionHorizontal) {
        if (inBand(p, itemHeight_ / 2)) {
            strip_->setPositionX(strip_->getPositionX() + (p.x - lastPoint_.x));
            // Advances only together with the strip: a finger that leaves the band at x = 300 and
            // returns at 340 makes the strip catch up by 40.
            lastPoint_ = p;
        }
    } else if (direction_ == SlideDirectionVertical) {
        if (inBand(p, itemWidth_ / 2) && inColumnHeight(p.y)) {
            strip_->setPositionY(strip_->getPositionY() + (p.y - lastPoint_.y));
            lastPoint_ = p;
        }
    }
}

void QorScroll::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!scrollingOff_ && strip_) {
        engine::Vec2 p = touch->getLocation();
        const engine::Size win = winSize();
        if (direction_ == SlideDirectionHorizontal) {
            float s = strip_->getPositionX();
            if (s > halfRow_) {
                moveToPreviousPage();
            } else if (s < win.width - halfRow_) {
                moveToNextPage();
            } else if (inBand(p, itemHeight_)) {
                // The lift was checked with the full item height as half-span, a band twice as
                // wide as the one for dragging.
                float d = lastMoveDelta_.x;
                if (d > kFlickMinTravel || d < -kFlickMinTravel) flickBy(kFlickFactor * d);
            }
        } else if (direction_ == SlideDirectionVertical) {
            float s = strip_->getPositionY();
            // A column's start is its lower position: with window height 768 and halfColumn_ 600
            // the start is y = 168 and the end y = 600, so overshooting upwards snaps to the end.
            if (s > halfColumn_) {
                moveToNextPage();
            } else if (s < win.height - halfColumn_) {
                moveToPreviousPage();
            } else if (inBand(p, itemWidth_) && inColumnHeight(p.y)) {
                float d = lastMoveDelta_.y;
                if (d > kFlickMinTravel || d < -kFlickMinTravel) flickBy(kFlickFactor * d);
            }
        }
    }
    // Done even while scrolling is off: touchBegan sets the flag but does not clear it, so a
    // leftover true would let a touch from outside the band drag the strip.
    lastMoveDelta_ = {0, 0};
    beganInBand_ = false;
}
