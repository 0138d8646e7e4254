#pragma once
// The game the binary runs, and the native methods the host may call.
#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGameApplication();
// An application that shows one demo scene (the renderer's or a toolkit
// widget's); nullptr for an unknown name.
std::unique_ptr<engine::Application> makeDemoApplication(const std::string& name);
// The names makeDemoApplication knows, for the usage text.
std::string demoNames();
// The host calling one of the game's native methods; false for an unknown
// name.
bool callHostNative(const std::string& name, const std::string& text);

}  // namespace desktop
