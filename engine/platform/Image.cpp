#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The game's pictures are PNG files. Their header gives the size, which is
// checked before the decoder allocates for it: a broken or hostile file can
// claim 60000 x 60000 pixels in a few bytes. The chunks must reach the end
// chunk within the bytes.
const char* refusePicture(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) return "not a PNG picture";
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               uint32_t{bytes[at + 3]};
    };
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return "not a PNG picture (no header chunk)";
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > Image::kLargestSide || h > Image::kLargestSide) return "picture too large";
    // Every chunk lies within the bytes, up to the end chunk. SDL_image's
    // reader does not see the end of the data: libpng then reads stale
    // bytes, and on some cut files loops on the same chunk for ever.
    size_t at = 8;
    for (;;) {
        if (bytes.size() - at < 12) return "picture cut short (no end chunk)";
        const uint32_t length = be32(at);
        if (length > bytes.size() - at - 12) return "picture cut short (a chunk runs past the end)";
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return nullptr;
        at += 12 + size_t{length};
    }
}

}  // namespace

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, std::string* error) {
    if (const char* why = refusePicture(bytes)) {
        if (error) *error = why;
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!s) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(s);
    if (!c) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image img;
    img.width = c->w;
    img.height = c->h;
    img.rgba.resize(static_cast<size_t>(c->w) * static_cast<size_t>(c->h) * 4);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(img.rgba.data() + static_cast<size_t>(y) * c->w * 4,
                    static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return img;
}

void Image::prepareDecoder() {
    IMG_Init(IMG_INIT_PNG);
}

std::optional<Image> Image::load(const std::string& nameOrPath, std::string* error) {
    auto bytes = FileUtils::instance().readFile(nameOrPath);
    if (!bytes) {
        if (error) *error = "file not found";
        return std::nullopt;
    }
    return decode(*bytes, error);
}

namespace {
void appendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    std::vector<uint8_t> rgb;
    SDL_Surface* s = nullptr;
    if (withAlpha) {
        s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                               SDL_PIXELFORMAT_ABGR8888);
    } else {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    }
    if (!s) return out;
    SDL_RWops* rw = SDL_AllocRW();
    // Collect into memory through a custom RWops so that the file itself is
    // written in one atomic step.
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        appendBytes(ctx->hidden.unknown.data1, const_cast<void*>(ptr), static_cast<int>(size * num));
        return num;
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    SDL_FreeSurface(s);
    return out;
}

bool Image::savePng(const std::string& path, bool withAlpha, std::string* error) const {
    auto bytes = encodePng(withAlpha);
    if (bytes.empty()) {
        if (error) *error = "cannot encode PNG";
        return false;
    }
    return FileUtils::writeFileAtomically(path, bytes, error);
}

}  // namespace engine
