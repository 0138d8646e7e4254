// The plaster drawing view: picking a colour, painting with the brush, and
// Eraser. A stroke stamps the brush once per point of finger travel, all in
// one pass into the canvas; the mask above the canvas hides what falls
// outside the plaster.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterView.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

void PlasterView::func_PencilThumbAction(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A bottle on its way out after Right paints nothing.
    if (!item || !designOpen_) return;
    QorSound::playEffect("Click.ogg");
    const int tag = item->getTag();
    engine::log("TAG :%d", tag);
    if (engine::Node* menu = item->getParent())
        menu->runAction(QorSequence::applySequence(QorScaleTo::applyScale(0.1f, pictureScale(0.8)),
                                                   QorScaleTo::applyScale(0.1f, pictureScale()), nullptr));
    if (tag >= 0 && tag < kBottles) {
        const Colour c = kBottleColours[static_cast<size_t>(tag)];
        brush_->applyColor(c.r, c.g, c.b);
    }
    drawingEnabled_ = 1;
    brush_->setBlendFunc({engine::blend::kOne, engine::blend::kOneMinusSrcAlpha});
    brush_->setOpacity(255);
}

void PlasterView::viewMoveSteps(const engine::TouchSet& touches) {
    knifeStep();
    if (!drawingEnabled_) return;
    // Nothing to paint on once the plaster has been cut away.
    const bool canPaint = !plasterCut_ && canvas_ && plasterBase_;
    if (!canPaint || !brush_->boundingBox().intersectsRect(plasterBase_->boundingBox())) {
        brush_->setPosition(phase_.touchPoint());
        return;
    }
    brush_->setPosition(phase_.touchPoint());
    designBlank_ = 0;
    engine::Touch* touch = touches.anyObject();
    if (!touch) return;
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 c = director.convertToGL(touch->getLocationInView());
    const engine::Vec2 p = director.convertToGL(touch->getPreviousLocationInView());
    const float d = std::hypot(c.x - p.x, c.y - p.y);
    if (d <= 1) return;
    canvas_->begin();
    for (int n = static_cast<int>(std::floor(d)) - 1; n >= 0; --n) {
        const float t = static_cast<float>(n) / d;
        brush_->setPosition(c.x + (p.x - c.x) * t, c.y + (p.y - c.y) * t);
        canvas_->drawNode(brush_);
    }
    canvas_->end();
}

void PlasterView::func_eraserbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    drawingEnabled_ = 0;
    eraser_->stopAllActions();
    Toungue_Treatment::buttonJelly(eraser_);
    designBlank_ = 1;
    if (!plasterCut_) func_Create_Plaster_View();
}
