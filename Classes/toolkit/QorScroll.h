#pragma once
// QorScroll: a layer that lays menu items out in one row or one column and
// lets the finger drag that strip along its axis. A quick last move flicks
// it on by three times that move; a strip dragged so that an end lies
// inside the window is pulled back by a short bounce at the lift.
//
// The strip is a touch-semantics menu (QorBeganMenu when items fire at
// touch-down, QorScrollingMenu otherwise). The layer takes every touch at
// priority -150 without swallowing, so the strip and the layers beneath
// see the same touches.
//
// Bands: a touch scrolls only when it came down on the strip's band (the
// item's height around the origin's y for a row, its width around the
// origin's x for a column) and only while it stays there; a column also
// ignores moves outside H * 230/768 .. H * 900/768. The layout uses the
// last item's size for every item.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

enum SlideDirection1 : int {
    SlideDirectionVertical = 0,    // a column, moving up and down
    SlideDirectionHorizontal = 1,  // a row, moving sideways
};

class QorScroll : public engine::Layer {
public:
    static QorScroll* create(const std::vector<engine::MenuItem*>& items, int padding, engine::Vec2 origin,
                             SlideDirection1 direction, bool fireOnTouchDown);
    bool initWithItems(const std::vector<engine::MenuItem*>& items, int padding, engine::Vec2 origin,
                       SlideDirection1 direction, bool fireOnTouchDown);

    // Snaps: a 0.1 s bounce-eased move of the strip to its end (next) or
    // start (previous) position; resetPosition jumps to the start.
    void moveToNextPage();
    void moveToPreviousPage();
    void resetPosition();

    // true: the strip's items take no touches and moves do not scroll.
    void touchOff(bool off);
    // true: neither moves nor lifts change the strip.
    void offScrolling(bool off);
    void applyHidden(bool hidden);
    int fetchCount() const { return static_cast<int>(count_); }

    engine::Menu* fetchStrip() const { return strip_.get(); }
    engine::Vec2 startPosition() const;
    engine::Vec2 endPosition() const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void snapTo(engine::Vec2 position, float duration);
    void flickBy(float travel);
    bool inBand(engine::Vec2 p, float halfSpan) const;
    static bool inColumnHeight(float y);

    bool fireOnTouchDown_ = false;
    engine::Vec2 lastPoint_;
    engine::Vec2 origin_;
    SlideDirection1 direction_ = SlideDirectionHorizontal;
    // Held even when an unknown direction leaves it off the layer.
    engine::RefPtr<engine::Menu> strip_;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float padding_ = 0;
    float count_ = 0;
    float halfRow_ = 0;
    float halfColumn_ = 0;
    bool touchOff_ = false;
    bool beganInBand_ = false;
    bool scrollingOff_ = false;
    engine::Vec2 lastMoveDelta_;
};
