#pragma once
// QorImage: a picture (an engine sprite with the toolkit's operations).
// Creators never give null for a missing or broken file: the texture cache
// logs the name once and the picture is empty (zero size, draws nothing),
// so the scene goes on.
#include <string>

#include "engine/scene/Sprite.h"
#include "toolkit/QorNodeOps.h"

class QorImage : public QorNodeOps<engine::Sprite> {
public:
    static QorImage* imageAdd(engine::Node* parent, const std::string& file, float x, float y);
    static QorImage* imageAdd(engine::Node* parent, const std::string& file);
    static QorImage* imageAdd(const std::string& file);
    // Null for a null frame.
    static QorImage* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    // An unknown name is a programming error: asserted, and an empty
    // picture is returned.
    static QorImage* imageAddWithSpriteFrameName(const std::string& name);

    // Swaps the texture and keeps the texture rectangle (the new file is
    // expected to be the same size).
    void imageChange(const std::string& file);
    // Swaps the texture and shows all of it, for a picture that may differ
    // in size from the one it replaces. A file that cannot be loaded leaves
    // the picture as it was.
    void imageChangeWhole(const std::string& file);
    void applyFlipX(bool f) { setFlipX(f); }
    void applyFlipY(bool f) { setFlipY(f); }
    // Each component is taken as its low byte.
    void applyColor(int r, int g, int b);

private:
    static QorImage* createEmpty();
};
