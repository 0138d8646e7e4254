#pragma once
// One small scene per toolkit widget, for trying a widget alone (the
// headless binary can show them and take screenshots). Each builder
// returns a new autoreleased scene; the demos log what the widget reports
// ("gesture demo: tap 300 400") so that input scripts can expect it.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace WidgetDemos {

engine::Scene* gestures();  // XTLayer
engine::Scene* menus();     // QorBeganMenu, QorMenuPanel, QorScrollingMenu
engine::Scene* maskNode();  // MaskNode
engine::Scene* scroll();    // QorScroll
engine::Scene* alert();     // AlertView
engine::Scene* progress();  // QorProgressTimerMulti, QorProgressBar

struct Demo {
    const char* name;
    engine::Scene* (*build)();
};
// Every demo by name.
const std::vector<Demo>& all();
engine::Scene* byName(const std::string& name);

}  // namespace WidgetDemos
