#pragma once
// A line or box of TrueType text (SDL2_ttf), drawn as one picture. The
// text is rendered white and coloured by the node's colour (setColor), so
// recolouring costs nothing. With a box width the text wraps inside it and
// is aligned left, centred or right; the label is then the box's width.
//
// A font that cannot be opened gives one log line per font and an empty
// label (nothing drawn). The picture is made again when the text changes
// and after a lost GL context.
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Label : public Sprite {
public:
    // `font` is a resource name or a path of a .ttf file; size in points.
    static Label* create(const std::string& text, const std::string& font, float size);
    static Label* create(const std::string& text, const std::string& font, float size, float boxWidth,
                         TextAlignment alignment);
    bool init(const std::string& text, const std::string& font, float size, float boxWidth, TextAlignment alignment);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    float getFontSize() const { return size_; }
    float getBoxWidth() const { return boxWidth_; }

private:
    void render();
    std::string text_, font_;
    float size_ = 0, boxWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace engine
