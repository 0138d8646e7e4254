#pragma once
// SDL_ttf, loaded when the first label needs a font instead of at start-up.
// It brings FreeType, HarfBuzz and GLib with it, whose loading and
// constructors the first frame does not need to wait for (it shows no
// text). Labels and the asset check call it only through the table below.
#include <SDL_ttf.h>

#include <string>

#define AD_TRUETYPE_FUNCTIONS(X) \
    X(TTF_Init)                  \
    X(TTF_WasInit)               \
    X(TTF_Quit)                  \
    X(TTF_OpenFont)              \
    X(TTF_CloseFont)             \
    X(TTF_SetFontWrappedAlign)   \
    X(TTF_RenderUTF8_Blended_Wrapped)

namespace engine {

struct TrueTypeLibrary {
#define AD_TRUETYPE_POINTER(name) decltype(&::name) name = nullptr;
    AD_TRUETYPE_FUNCTIONS(AD_TRUETYPE_POINTER)
#undef AD_TRUETYPE_POINTER

    // Loads the library on the first call (from any thread, once); null
    // with `error` set when it or one of its functions is missing.
    static const TrueTypeLibrary* load(std::string* error = nullptr);
};

}  // namespace engine
