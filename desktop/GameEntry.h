#pragma once
// The game the binary runs, and the native methods the host may call.
#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace desktop {

std::unique_ptr<engine::Application> makeGameApplication();
// The host calling one of the game's native methods; false for an unknown
// name.
bool callHostNative(const std::string& name, const std::string& text);

}  // namespace desktop
