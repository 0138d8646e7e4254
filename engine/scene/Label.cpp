#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/director/NotificationCenter.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Open fonts by path and pixel size, kept for the life of the process and
// closed at its end.
struct FontCache {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> failed;
    ~FontCache() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

TTF_Font* openFont(const std::string& font, int px) {
    static FontCache cache;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (cache.failed.insert("").second) log("Label: no TrueType support: %s", std::string(TTF_GetError()));
        return nullptr;
    }
    std::string path = FileUtils::instance().fullPathForFilename(font);
    if (!FileUtils::exists(path)) path = font;
    auto key = std::make_pair(path, px);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    if (cache.failed.count(path)) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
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
    TTF_Font* font = openFont(font_, std::max(1, static_cast<int>(size_ + 0.5f)));
    if (!font || text_.empty()) {
        texture_ = nullptr;
        setTextureRect(Rect{0, 0, 0, 0});
        return;
    }
    const SDL_Color white{255, 255, 255, 255};
    int wrap = boxWidth_ > 0 ? static_cast<int>(boxWidth_) : 0;
    TTF_SetFontWrappedAlign(font, alignment_ == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : alignment_ == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                       : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white, static_cast<Uint32>(wrap));
    if (!s) {
        log("Label: cannot render \"%s\": %s", text_, std::string(TTF_GetError()));
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    // In a box, the picture is the box's width with the text placed in it.
    Image img;
    img.width = wrap > 0 ? std::max(wrap, rgba->w) : rgba->w;
    img.height = rgba->h;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    int x0 = 0;
    if (alignment_ == TextAlignment::Center)
        x0 = (img.width - rgba->w) / 2;
    else if (alignment_ == TextAlignment::Right)
        x0 = img.width - rgba->w;
    for (int y = 0; y < rgba->h; ++y) {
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
