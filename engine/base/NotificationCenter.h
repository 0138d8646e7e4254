#pragma once
// Named engine events ("event_come_to_foreground") with observers.
#include <functional>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";
inline constexpr const char* kEventComeToBackground = "event_come_to_background";
// Posted by the director at the end of a frame in which a scene (not a
// transition) took over the stage; the scene it replaced is gone by then.
inline constexpr const char* kEventSceneSettled = "event_scene_settled";

class NotificationCenter {
public:
    static NotificationCenter& instance();
    void addObserver(const std::string& name, const void* owner, std::function<void()> fn);
    void removeObserver(const void* owner);
    void post(const std::string& name);

private:
    struct Entry {
        std::string name;
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
