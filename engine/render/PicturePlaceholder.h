#pragma once
// Stand-ins for pictures that cannot be loaded. The asset build lists the
// size of every picture it makes in "picture-sizes.txt" in the resource
// folder ("name<TAB>width height" a line). A sprite whose picture is missing
// or broken but listed there shows a bright framed placeholder of that size
// instead of nothing, so a button keeps a hit area of its real size and
// every tool and target keeps its bounding box. Names that the table does
// not list stay empty pictures.
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Texture2D;

class PicturePlaceholder {
public:
    static constexpr const char* kSizesFile = "picture-sizes.txt";

    // The listed size of `name` in the current resource folder; the table
    // is read once per folder.
    static std::optional<Size> expectedSize(const std::string& name);
    // A placeholder texture of the listed size (one per size, held by the
    // texture cache), or nullptr when `name` is not listed.
    static Texture2D* textureFor(const std::string& name);
};

}  // namespace engine
