/*
 * Draws text with SDL_ttf into a pixel buffer and hands it to the sprite as its texture. Creating
 * a label or changing its text leads to render, which gets a font from a process-wide cache,
 * renders and wraps the text, converts the pixels to RGBA and places them in the box. The cache
 * loads the TrueType library on first need and remembers failures, so a missing library or font is
 * neither tried nor logged again. Labels with the same path and pixel size share one open font.
 */
#include "engine/scene/Label.h"

#include <SDL.h>

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TrueTypeLibrary.h"

namespace engine {
namespace {

// Open fonts by path and pixel size, kept for the life of the process and
// closed at its end.
struct FontCache {
    const TrueTypeLibrary* ttf = nullptr;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    // Paths that could not be opened, plus one entry that stands for the library itself.
    std::set<std::string> failed;
    ~FontCache() {
        if (!ttf) return;
        // Fonts must be closed before TTF_Quit, which shuts down the library they depend on.
        // Without a library no font was ever opened.
        for (auto& [key, font] : fonts) ttf->TTF_CloseFont(font);
        if (ttf->TTF_WasInit()) ttf->TTF_Quit();
    }
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

// The TrueType library, ready for use; null (said once) when it is missing.
const TrueTypeLibrary* trueType() {
    FontCache& cache = fontCache();
    if (cache.ttf) return cache.ttf;
    if (cache.failed.count("")) return nullptr;
    std::string error;
    const TrueTypeLibrary* ttf = TrueTypeLibrary::load(&error);
    if (ttf && !ttf->TTF_WasInit() && ttf->TTF_Init() != 0) error = TTF_GetError();
    if (!error.empty()) {
        cache.failed.insert("");
        log("Label: no TrueType support: %s", error);
        return nullptr;
    }
    // Set only once the library is initialised, so a non-null pointer here means it is ready for
    // use.
    cache.ttf = ttf;
    return ttf;
}

TTF_Font* openFont(const std::string& font, int px) {
    const TrueTypeLibrary* ttf = trueType();
    if (!ttf) return nullptr;
    FontCache& cache = fontCache();
    std::string path = FileUtils::instance().fullPathForFilename(font);
    // A name that does not resolve to an existing file is tried as a path just as it was given.
    if (!FileUtils::exists(path)) path = font;
    auto key = std::make_pair(path, px);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    // Failure is kept per path, not per size: after one failed open, no further size of that font
    // is tried, while sizes already open are still found above.
    if (cache.failed.count(path)) return nullptr;
    TTF_Font* f = ttf->TTF_OpenFont(path.c_str(), px);
    if (!f) {
        cache.failed.insert(path);
        log("Label: cannot open font \"%s\": %s", font, std::string(TTF_GetError()));
        return nullptr;
    }
    cache.fonts.emplace(key, f);
    return f;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float size) {
    return createAutoreleased<Label>(text, font, size, 0.0f, TextAlignment::Left);
}

Label* Label::create(const std::string& text, const std::string& font, float size, float boxWidth,
                     TextAlignment alignment) {
    return createAutoreleased<Label>(text, font, size, boxWidth, alignment);
}

bool Label::init(const std::string& text, const std::string& font, float size, float boxWidth, TextAlignment a) {
    if (!Sprite::init()) return false;
    text_ = text;
    font_ = font;
    size_ = size;
    boxWidth_ = boxWidth;
    alignment_ = a;
    render();
    // The callback captures this, so the destructor must remove the observer. An empty label has
    // no texture to reload.
    NotificationCenter::instance().addObserver(kEventComeToForeground, this, [this] {
        if (texture_) texture_->reload();
    });
    return true;
}

Label::~Label() {
    NotificationCenter::instance().removeObserver(this);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::render() {
    // Rounds to the nearest whole pixel size, at least 1: 17.4 gives 17, 17.5 gives 18 and 0.2
    // gives 1.
    TTF_Font* font = openFont(font_, std::max(1, static_cast<int>(size_ + 0.5f)));
    if (!font || text_.empty()) {
        texture_ = nullptr;
        setTextureRect(Rect{0, 0, 0, 0});
        return;
    }
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 makes SDL_ttf break lines only at newlines. Fractions are dropped, so a
    // box of 200.7 wraps at 200.
    int wrap = boxWidth_ > 0 ? static_cast<int>(boxWidth_) : 0;
    const TrueTypeLibrary& ttf = *fontCache().ttf;  // opening the font loaded it
    // The alignment is stored in the font, which other labels may share, so it is set before each
    // rendering.
    ttf.TTF_SetFontWrappedAlign(font, alignment_ == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : alignment_ == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                           : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = ttf.TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white, static_cast<Uint32>(wrap));
    if (!s) {
        log("Label: cannot render \"%s\": %s", text_, std::string(TTF_GetError()));
        return;
    }
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order copied
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    // In a box, the picture is the box's width with the text placed in it.
    Image img;
    // Taking the larger width keeps text wider than its box whole and x0 from going negative. For
    // a box of 200 and text 120 wide, x0 is 40 when centred and 80 at the right.
    img.width = wrap > 0 ? std::max(wrap, rgba->w) : rgba->w;
    img.height = rgba->h;
    // Zero bytes are fully transparent, so the space beside the text stays clear.
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    int x0 = 0;
    if (alignment_ == TextAlignment::Center)
        x0 = (img.width - rgba->w) / 2;
    else if (alignment_ == TextAlignment::Right)
        x0 = img.width - rgba->w;
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because surface rows may be padded up to pitch while the image's rows
        // are packed. With width 200 and x0 = 40, row 2 starts at byte (2 * 200 + 40) * 4 = 1760.
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy_n(src, static_cast<size_t>(rgba->w) * 4,
                    &img.rgba[(static_cast<size_t>(y) * img.width + static_cast<size_t>(x0)) * 4]);
    }
    SDL_FreeSurface(rgba);
    auto tex = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!tex->initWithImage(img, true)) return;
    texture_ = tex;
    setTextureRect(Rect{0, 0, static_cast<float>(img.width), static_cast<float>(img.height)});
}

}  // namespace engine
