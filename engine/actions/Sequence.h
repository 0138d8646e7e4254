#pragma once
// Actions one after the other. Each part starts when the one before ends
// (so a move takes the position the previous part left), a frame that
// crosses a part's end carries the rest of its time into the following
// parts, and instant parts act exactly once, on the step that reaches
// them, even when one frame passes several.
//
// Built from a list, or as the game's design writes it, from actions
// followed by a terminating null: Sequence::create(a, b, c, nullptr).
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionParts.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries of a list are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // The list ends at the first null.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...), "Sequence parts must be actions");
        std::vector<FiniteTimeAction*> list{first, static_cast<FiniteTimeAction*>(rest)...};
        list.erase(std::find(list.begin(), list.end(), nullptr), list.end());
        return create(list);
    }

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= parts_.size(); }
    void stepTo(double elapsed) override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    size_t size() const { return parts_.size(); }

private:
    void startCurrent();
    // Ends the current part (on the update path) and moves to the next.
    void finishCurrentByProgress();

    std::vector<detail::Part> parts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
