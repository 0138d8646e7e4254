/*
 * Leaves the reading and its limits to FileUtils and turns the status into either the text or a
 * reason to print.
 */
#include "ScriptFile.h"

#include "engine/platform/FileUtils.h"

namespace desktop {

std::optional<std::string> readScriptFile(const std::string& path, std::string& error) {
    using engine::FileUtils;
    std::string text, why;
    switch (FileUtils::readRegularFile(path, kLargestScript, text, why)) {
        case FileUtils::ReadStatus::Read:
            return text;
        case FileUtils::ReadStatus::TooBig:
            // The shift by 20 turns bytes into megabytes, so the limit prints as 16.
            error = "larger than " + std::to_string(kLargestScript >> 20) + " MB";
            break;
        default:
            error = why == "a folder" ? "a folder, not a script" : why;
            break;
    }
    return std::nullopt;
}

}  // namespace desktop
