/*
 * Keeps the table that ties demo names to scene builders; byName scans it, runs the first match
 * and returns null for unknown names.
 */
#include "toolkit/demos/WidgetDemos.h"

namespace WidgetDemos {

const std::vector<Demo>& all() {
    static const std::vector<Demo> demos = {
        {"gestures", &gestures}, {"menus", &menus}, {"mask", &maskNode},
        {"scroll", &scroll},     {"alert", &alert}, {"progress", &progress},
    };
    return demos;
}

engine::Scene* byName(const std::string& name) {
    for (const Demo& d : all())
        if (name == d.name) return d.build();
    return nullptr;
}

}  // namespace WidgetDemos
