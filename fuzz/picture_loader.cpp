// libFuzzer target: picture decoding (the PNG checks, then libpng). A
// decoded picture is exactly width x height RGBA pixels.
#include <cstdint>

#include "engine/platform/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto img = engine::Image::decode({data, size}, &error);
    if (!img) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (img->width < 1 || img->height < 1 || img->width > 8192 || img->height > 8192) __builtin_trap();
    if (img->rgba.size() != static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4) __builtin_trap();
    return 0;
}
