#pragma once
// Actions run together, all started at once. The spawn lasts as long as
// its longest part; a shorter part ends (and is stopped) at its own end
// and leaves its target as it was then.
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionParts.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries of a list are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // The list ends at the first null.
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...), "Spawn parts must be actions");
        std::vector<FiniteTimeAction*> list{first, static_cast<FiniteTimeAction*>(rest)...};
        list.erase(std::find(list.begin(), list.end(), nullptr), list.end());
        return create(list);
    }

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return running_ == 0; }
    void stepTo(double elapsed) override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    size_t size() const { return parts_.size(); }

private:
    std::vector<detail::Part> parts_;
    std::vector<char> finished_;  // per part; char, not bool, for plain indexing
    size_t running_ = 0;
    double longest_ = 0;
};

}  // namespace engine
