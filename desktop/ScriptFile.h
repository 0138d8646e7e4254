#pragma once
// Reads an input script file: a regular file of at most kLargestScript
// bytes. A folder, a device (/dev/zero never ends), a pipe or a larger
// file is refused with the reason in `error`.
#include <cstddef>
#include <optional>
#include <string>

namespace desktop {

constexpr size_t kLargestScript = 16u << 20;

std::optional<std::string> readScriptFile(const std::string& path, std::string& error);

}  // namespace desktop
