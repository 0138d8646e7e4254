// The plaster drawing view: Right closes the view and gives the tongue
// plaster the painted design, cut to the plaster's outline; the design is
// also written to "Save_Temp.png".
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterView.h"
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

void PlasterView::func_correctbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    phase_.func_ButtonEnabled();
    // The plaster tool is free again only once its plaster has been cut away.
    const bool plasterFree = plasterCut_ != 0;
    phase_.slotMenu(treatment::Plaster)->applyEnabled(plasterFree);
    phase_.slotItem(treatment::Plaster)->applyEnabled(plasterFree);

    for (QorButton* menu : {eraser_, right_}) menu->applyEnabled(false);
    scissors_->applyEnabled(false);
    drawingEnabled_ = 0;
    if (plasterBase_) plasterBase_->setOpacity(255);
    right_->stopAllActions();
    Toungue_Treatment::buttonJelly(right_);

    if (!plasterCut_) giveDesignToPlaster();
    removeViewNodes();
    func_Hide_Menu();
    if (plasterCut_) {
        QorImage* icon = phase_.toolIcon(treatment::Plaster);
        icon->stopAllActions();
        icon->runAction(QorMoveTo::applyMove(1.0f, toPoints(treatment::kIconOut).x, toPoints(treatment::kIconOut).y));
    }
    designOpen_ = 0;
    const engine::Vec2 away = toPoints(kOffScreen);
    boardBackground_->stopAllActions();
    boardBackground_->setPosition(away);
    brush_->setPosition(away);
    for (QorButton* menu : {phase_.nextButton(), phase_.menuButton()})
        if (menu) menu->applyEnabled(true);
}

// The plaster base and the canvas drawn together make the design picture;
// it is cut to the plaster's outline for the tongue.
void PlasterView::giveDesignToPlaster() {
    const engine::Size w = window();
    engine::RefPtr<engine::RenderTexture> whole(
        engine::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height)));
    if (!whole) {
        engine::log("Plaster design: no room for the design picture; the plaster keeps its look");
        return;
    }
    whole->setPosition(w.width / 2, w.height / 2);
    whole->beginWithClear(0, 0, 0, 0);
    if (plasterBase_) whole->drawNode(plasterBase_.get());
    if (canvas_) whole->drawNode(canvas_.get());
    whole->end();
    std::optional<engine::Image> content = whole->newImage();
    if (!content) {
        engine::log("Plaster design: the design cannot be read back; the plaster keeps its look");
        return;
    }
    // A new design replaces the old one under the key.
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(*content, kImageKey);
    engine::RefPtr<QorImage> design(QorImage::imageAdd(&phase_, "plaster1.png"));
    design->setTexture(texture);
    design->setTextureRect({{0, 0}, texture ? texture->contentSize() : engine::Size{}});
    design->setPosition(w.width * 384 / 768, w.height * 512 / 1024);

    engine::RefPtr<QorImage> shape(QorImage::imageAdd(&phase_, "plaster1.png"));
    shape->setPosition(w.width * 384 / 768, w.height * 350 / 1024);
    shape->applyScale(pictureScale(1.01));
    maskedSpriteWithSprite(design.get(), shape.get(), 0, -160);
    shape->removeFromParent();
    design->removeFromParent();
    // The tongue plaster holds its own copy now: the big picture can go.
    QorMemoryManagement::releaseImageCatchForName(kImageKey);
}

void PlasterView::maskedSpriteWithSprite(QorImage* image, QorImage* shape, float dx, float dy) {
    const engine::Vec2 imageAt = image->getPosition(), shapeAt = shape->getPosition();
    const engine::Size is = image->getContentSize(), ss = shape->getContentSize();
    if (ss.width < 1 || ss.height < 1) {
        engine::log("Plaster design: \"plaster1.png\" is missing; no design is cut or saved");
        return;
    }
    image->setPosition(is.width / 2 - shapeAt.x + ss.width / 2 - dx, is.height / 2 - shapeAt.y + ss.height / 2 + dy);
    shape->setPosition(ss.width / 2, ss.height / 2);

    engine::RefPtr<engine::RenderTexture> cut(
        engine::RenderTexture::create(static_cast<int>(ss.width), static_cast<int>(ss.height)));
    if (!cut) {
        engine::log("Plaster design: no room to cut the design; the plaster keeps its look");
        image->setPosition(imageAt);
        shape->setPosition(shapeAt);
        return;
    }
    // The outline comes from a private copy of the plaster picture, so that
    // the sharp sampling used here never reaches the shared one.
    engine::Texture2D* outline = privatePlasterTexture();
    if (outline) {
        shape->setTexture(outline);
        shape->setTextureRect({{0, 0}, outline->contentSize()});
    }
    shape->setBlendFunc({engine::blend::kOne, engine::blend::kZero});
    image->setBlendFunc({engine::blend::kDstAlpha, engine::blend::kZero});
    cut->beginWithClear(0, 0, 0, 0);
    cut->drawNode(shape);
    cut->drawNode(image);
    cut->end();
    image->setPosition(imageAt);
    shape->setPosition(shapeAt);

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
    phase_.tonguePlaster()->setTexture(designTexture.get());
    phase_.tonguePlaster()->setTextureRect({{0, 0}, designTexture->contentSize()});
    phase_.tonguePlaster()->applyFlipY(false);
}

engine::Texture2D* PlasterView::privatePlasterTexture() {
    if (sharpPlaster_) return sharpPlaster_.get();
    std::optional<engine::Image> picture = engine::Image::load("plaster1.png");
    if (!picture) return nullptr;
    auto texture = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
    if (!texture->initWithImage(*picture, true)) return nullptr;
    texture->setAliasTexParameters();
    sharpPlaster_ = texture;
    return sharpPlaster_.get();
}
