// The plaster drawing view: picking a colour, painting with the brush, and
// Eraser. A stroke stamps the brush once per point of finger travel, all in
// one pass into the canvas; the mask above the canvas hides what falls
// outside the plaster.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/PlasterViewTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace plasterview;

namespace {

// One stamp per whole point of the distance from p to c; a move of one
// point or less paints nothing. No finger travels further than the
// window's diagonal in one event: a longer move (a bad touch, or a script
// from far outside) stamps only that far from p, which is all of it that
// can show, and a distance that is not a number paints nothing.
int strokeStamps(engine::Vec2 p, engine::Vec2 c) {
    const double d = std::hypot(static_cast<double>(c.x) - p.x, static_cast<double>(c.y) - p.y);
    if (!std::isfinite(d) || d <= 1) return 0;
    const engine::Size w = window();
    const double reach = std::floor(std::hypot(static_cast<double>(w.width), static_cast<double>(w.height)));
    return static_cast<int>(std::min(std::floor(d), reach));
}

}  // namespace

void Toungue_Treatment::func_PencilThumbAction(engine::Ref* sender) {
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

void Toungue_Treatment::viewMoveSteps(const engine::TouchSet& touches) {
    knifeStep();
    if (!drawingEnabled_) return;
    // Nothing to paint on once the plaster has been cut away.
    const bool canPaint = !plasterCut_ && canvas_ && plasterBase_;
    if (!canPaint || !brush_->boundingBox().intersectsRect(plasterBase_->boundingBox())) {
        brush_->setPosition(touchPoint_);
        return;
    }
    brush_->setPosition(touchPoint_);
    designBlank_ = 0;
    engine::Touch* touch = touches.anyObject();
    if (!touch) return;
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 c = director.convertToGL(touch->getLocationInView());
    const engine::Vec2 p = director.convertToGL(touch->getPreviousLocationInView());
    const int stamps = strokeStamps(p, c);
    if (stamps == 0) return;
    // Stamp j lies j points (and the fraction of the distance that is left
    // over) from p towards c, so the last one of a whole stroke lands on c.
    const double dx = static_cast<double>(c.x) - p.x, dy = static_cast<double>(c.y) - p.y;
    const double d = std::hypot(dx, dy);
    const double rest = d - std::floor(d);
    canvas_->begin();
    for (int j = 1; j <= stamps; ++j) {
        const double t = (rest + j) / d;
        brush_->setPosition(static_cast<float>(p.x + dx * t), static_cast<float>(p.y + dy * t));
        canvas_->drawNode(brush_);
    }
    canvas_->end();
}

void Toungue_Treatment::func_eraserbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    drawingEnabled_ = 0;
    eraser_->stopAllActions();
    buttonJelly(eraser_);
    designBlank_ = 1;
    if (!plasterCut_) func_Create_Plaster_View();
}
