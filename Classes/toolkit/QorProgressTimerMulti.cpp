/*
 * Switches a progress timer's picture as its percentage moves from one band to another. addState
 * stores the bands, the first becoming current at once, and setPercentage checks a cached copy of
 * the current band before searching them all. QorProgressBar puts a rotated one-band bar on top.
 */
#include "toolkit/QorProgressTimerMulti.h"

QorProgressTimerMulti* QorProgressTimerMulti::create() {
    return engine::createAutoreleased<QorProgressTimerMulti>();
}

void QorProgressTimerMulti::addState(float low, float high, const std::string& file, int opacity) {
    auto state = std::make_unique<ProgressStates>();
    state->picture.reset(engine::Sprite::create(file));
    state->picture->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    state->low = low;
    state->high = high;
    if (states_.empty()) {
        currentState_ = 0;
        currentLow_ = low;
        currentHigh_ = high;
        // The first picture shown is a second copy at full opacity.
        initWithSprite(engine::Sprite::create(file));
    }
    // Keys count up from 0, so the map's sorted iteration in setPercentage visits the states in
    // the order of adding.
    int number = static_cast<int>(states_.size());
    states_.emplace(number, std::move(state));
}

void QorProgressTimerMulti::setPercentage(float p) {
    // With bands 0..60 and 40..100 added in that order, the values 20, 50, 80, 50 show first,
    // first, second, second: a shared value keeps whichever band is current.
    if (!(currentLow_ <= p && p <= currentHigh_)) {
        for (auto& [number, state] : states_) {
            if (state->low <= p && p <= state->high) {
                currentState_ = number;
                currentLow_ = state->low;
                currentHigh_ = state->high;
                setSprite(state->picture.get());
            }
        }
    }
    // Qualified, because a plain call would recurse into this method.
    ProgressTimer::setPercentage(p);
}

engine::RefPtr<QorProgressTimerMulti> QorProgressBar::addProgressBar(const std::string& file, float low, float high,
                                                                     float percentage, engine::Vec2 position) {
    engine::RefPtr<QorProgressTimerMulti> bar(QorProgressTimerMulti::create());
    bar->setPosition(position);
    bar->addState(low, high, file, 255);
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setRotation(90);
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({1, 1});
    bar->setPercentage(percentage);
    return bar;
}
