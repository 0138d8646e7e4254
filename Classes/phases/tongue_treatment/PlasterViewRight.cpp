// The plaster drawing view: Right closes the view and gives the tongue
// plaster the painted design, cut to the plaster's outline; the design is
// also written to "Save_Temp.png".
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorMemoryManagement.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

namespace {
constexpr const char* kImageKey = "Image_Key";
constexpr const char* kSaveFile = "Save_Temp.png";
}  // namespace

void Toungue_Treatment::func_correctbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    func_ButtonEnabled();
    // The plaster tool is free again only once its plaster has been cut away.
    const bool plasterFree = plasterCut_ != 0;
    slotMenu(treatment::Plaster)->applyEnabled(plasterFree);
    slotItem(treatment::Plaster)->applyEnabled(plasterFree);

    for (QorButton* menu : {eraser_, right_}) menu->applyEnabled(false);
    scissors_->applyEnabled(false);
    drawingEnabled_ = 0;
    if (plasterBase_) plasterBase_->setOpacity(255);
    right_->stopAllActions();
    buttonJelly(right_);

    if (!plasterCut_) giveDesignToPlaster();
    removeViewNodes();
    func_Hide_Menu();
    if (plasterCut_) {
        QorImage* icon = toolIcon(treatment::Plaster);
        icon->stopAllActions();
        icon->runAction(QorMoveTo::applyMove(1.0f, toPoints(treatment::kIconOut).x, toPoints(treatment::kIconOut).y));
    }
    designOpen_ = 0;
    const engine::Vec2 away = toPoints(kOffScreen);
    boardBackground_->stopAllActions();
    boardBackground_->setPosition(away);
    brush_->setPosition(away);
    for (QorButton* menu : {nextButton(), menuButton()})
        if (menu) menu->applyEnabled(true);
    cutCompleted_ = 0;
}

// The plaster base and the canvas drawn together make the design picture;
// it is cut to the plaster's outline for the tongue.
void Toungue_Treatment::giveDesignToPlaster() {
    const engine::Size w = window();
    engine::RefPtr<engine::RenderTexture> whole(
        engine::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height)));
    if (!whole) {
        engine::log("Plaster design: no room for the design picture; the plaster keeps its look");
        return;
    }
    whole->setPosition(w.width / 2, w.height / 2);
    // The plaster base is copied with sharp (nearest) sampling, and the cut
    // samples the same texels back: a design that is not painted over
    // comes out of a visit unchanged, where smooth sampling would blur it
    // a little at every visit.
    engine::Texture2D* baseTexture = plasterBase_ ? plasterBase_->getTexture() : nullptr;
    const bool smooth = baseTexture && baseTexture->isLinear();
    if (smooth) baseTexture->setAliasTexParameters();
    whole->beginWithClear(0, 0, 0, 0);
    if (plasterBase_) whole->drawNode(plasterBase_.get());
    if (canvas_) whole->drawNode(canvas_.get());
    whole->end();
    if (smooth) baseTexture->setAntiAliasTexParameters();
    std::optional<engine::Image> content = whole->newImage();
    if (!content) {
        engine::log("Plaster design: the design cannot be read back; the plaster keeps its look");
        return;
    }
    // A new design replaces the old one under the key.
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(*content, kImageKey);
    if (texture) texture->setAliasTexParameters();
    engine::RefPtr<QorImage> design(QorImage::imageAdd(this, "plaster1.png"));
    design->setTexture(texture);
    design->setTextureRect({{0, 0}, texture ? texture->contentSize() : engine::Size{}});
    design->setPosition(w.width * 384 / 768, w.height * 512 / 1024);

    engine::RefPtr<QorImage> shape(QorImage::imageAdd(this, "plaster1.png"));
    shape->setPosition(w.width * 384 / 768, w.height * 350 / 1024);
    shape->applyScale(pictureScale(1.01));
    // The cut is centred where the plaster base lay in the view (the design
    // picture's centre), so that the design comes back to the view at the
    // next opening exactly where it was painted.
    maskedSpriteWithSprite(design.get(), shape.get(), 0, shape->getPositionY() - design->getPositionY());
    shape->removeFromParent();
    design->removeFromParent();
    // The tongue plaster holds its own copy now: the big picture can go.
    QorMemoryManagement::releaseImageCatchForName(kImageKey);
}

void Toungue_Treatment::maskedSpriteWithSprite(QorImage* image, QorImage* shape, float dx, float dy) {
    const engine::Size ss = shape->getContentSize();
    if (ss.width < 1 || ss.height < 1) {
        engine::log("Plaster design: \"plaster1.png\" is missing; no design is cut or saved");
        return;
    }
    engine::RefPtr<engine::RenderTexture> cut(
        engine::RenderTexture::create(static_cast<int>(ss.width), static_cast<int>(ss.height)));
    if (!cut) {
        engine::log("Plaster design: no room to cut the design; the plaster keeps its look");
        return;
    }
    // The cut has the plaster picture's own size and holds the shape at its
    // own size. The image, whose plaster was drawn at the shape's scale, is
    // drawn shrunk by that scale about the point (shape + (dx, -dy)), which
    // lands on the cut's centre. So the whole outline fits, and the design
    // keeps the plaster picture's size however often it is cut again.
    const engine::Vec2 imageAt = image->getPosition(), shapeAt = shape->getPosition();
    const engine::Vec2 imageScale{image->getScaleX(), image->getScaleY()};
    const engine::Vec2 shapeScale{shape->getScaleX() != 0 ? shape->getScaleX() : 1,
                                  shape->getScaleY() != 0 ? shape->getScaleY() : 1};
    const engine::Vec2 centre{shapeAt.x + dx, shapeAt.y - dy};
    image->setScaleX(imageScale.x / shapeScale.x);
    image->setScaleY(imageScale.y / shapeScale.y);
    image->setPosition(ss.width / 2 - (centre.x - imageAt.x) / shapeScale.x,
                       ss.height / 2 - (centre.y - imageAt.y) / shapeScale.y);
    shape->setScale(1);
    shape->setPosition(ss.width / 2, ss.height / 2);

    // The outline comes from a private copy of the plaster picture, so that
    // the sharp sampling used here never reaches the shared one.
    engine::Texture2D* outline = privatePlasterTexture();
    if (outline) {
        shape->setTexture(outline);
        shape->setTextureRect({{0, 0}, outline->contentSize()});
    }
    shape->setBlendFunc({engine::blend::kOne, engine::blend::kZero});
    image->setBlendFunc({engine::blend::kDstAlpha, engine::blend::kZero});
    // The cut's alpha is the shape's alone: the design's own alpha already
    // carries the plaster's soft rim, and multiplying the two would wear
    // the rim away a little at every visit.
    engine::Renderer& renderer = engine::Director::instance().renderer();
    cut->beginWithClear(0, 0, 0, 0);
    cut->drawNode(shape);
    renderer.setColorMask(true, true, true, false);
    cut->drawNode(image);
    renderer.setColorMask(true, true, true, true);
    cut->end();
    image->setPosition(imageAt);
    image->setScaleX(imageScale.x);
    image->setScaleY(imageScale.y);
    shape->setPosition(shapeAt);
    shape->setScaleX(shapeScale.x);
    shape->setScaleY(shapeScale.y);

    std::optional<engine::Image> result = cut->newImage();
    if (!result) {
        engine::log("Plaster design: the cut design cannot be read back; the plaster keeps its look");
        return;
    }
    std::string error;
    if (!result->savePng(engine::FileUtils::instance().writablePath() + kSaveFile, true, &error))
        engine::log("Plaster design: \"%s\" could not be written (%s); the design shows on the tongue only", kSaveFile,
                    error);
    // The tongue plaster shows the design from a texture that keeps its
    // picture, so it comes back after the graphics context is lost.
    auto designTexture = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
    if (!designTexture->initWithImage(*result, true)) return;
    tonguePlaster_->setTexture(designTexture.get());
    tonguePlaster_->setTextureRect({{0, 0}, designTexture->contentSize()});
    tonguePlaster_->applyFlipY(false);
}

engine::Texture2D* Toungue_Treatment::privatePlasterTexture() {
    if (sharpPlaster_) return sharpPlaster_.get();
    std::optional<engine::Image> picture = engine::Image::load("plaster1.png");
    if (!picture) return nullptr;
    auto texture = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
    if (!texture->initWithImage(*picture, true)) return nullptr;
    texture->setAliasTexParameters();
    sharpPlaster_ = texture;
    return sharpPlaster_.get();
}
