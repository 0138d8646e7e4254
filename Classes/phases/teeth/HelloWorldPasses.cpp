// Phase 1: the cleaning passes. Each runs once per move event of its tool
// and checks every item of its row once; nothing is allocated unless the
// pass throws debris or sets off a star burst.
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/teeth/HelloWorld.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace teeth;

namespace {
constexpr float kCoatStep = 5;     // 51 passes from 255 to 0
constexpr float kYellowStep = 15;  // 17 passes
// A bubble starts at alpha 0 on pick-up, so it takes 51 contacts to reach 255.
constexpr float kBubbleStep = 5;
}  // namespace

// Takes one step of alpha off every item of the row that the tool's probe overlaps. The steps in
// use divide 255 evenly, so a coat that starts opaque lands on exactly 0, the value that the
// all-clear test compares with.
void HelloWorld::fade(const FadePass& pass) {
    // The debris motion of this pass: every piece thrown in it shares it.
    uint32_t r1 = 0, r2 = 0;
    if (pass.debris) {
        r1 = engine::Random::next();
        r2 = engine::Random::next();
    }
    const engine::Rect probe = pass.probe->boundingBox();
    bool touched = false;
    for (int j = 0; j < pass.count; ++j) {
        QorImage* item = pass.items[j];
        if (!probe.intersectsRect(item->boundingBox())) continue;
        const float alpha = item->fetchAlpha();
        // An item already gone does not count as touched: it throws no debris, lets the sound
        // pause, and cannot set off the star burst a second time.
        if (alpha <= 1) {
            item->applyAlpha(0);
            continue;
        }
        touched = true;
        if (pass.sound != PassSound::None) func_PlaySound();
        item->applyAlpha(alpha - pass.step);
        if (pass.debris) spawnDebris(pass.debris, item->getPosition(), r1, r2);
        // Checked only after an item has just lost alpha, and given up at the first item still
        // visible. Clearing the last item is therefore what fires the burst.
        bool allClear = true;
        for (int i = 0; i < pass.count && allClear; ++i) allClear = pass.items[i]->fetchAlpha() == 0;
        if (allClear) {
            if (pass.clearedLog) engine::log("%s", pass.clearedLog);
            starBurst(pass.stars);
        }
    }
    // Read after the loop, because func_PlaySound may only just have started the sound and stored
    // its id.
    const unsigned id = pass.sound == PassSound::Polish ? polishId_ : pass.sound == PassSound::Brush ? brushId_ : 0;
    if (pass.sound == PassSound::None) return;
    if (touched)
        QorSound::resumeEffect(id);
    else
        QorSound::pauseEffect(id);
}

// Throws one piece from the cleaned item to below the screen while it fades in. The remainders
// bound the random numbers: x lands in 0..767 and the jump height in 0..299, so r1 = 1000 gives x
// = 232.
void HelloWorld::spawnDebris(const char* file, engine::Vec2 at, uint32_t r1, uint32_t r2) {
    QorImage* piece = QorImage::imageAdd(file);
    addChild(piece, kDebrisZ);
    piece->applyScale(pictureScale(1.5));
    piece->applyAlpha(0);
    piece->applyPosition(at.x, at.y);
    piece->applyAction(QorSpawn::applySpawn(
        QorFadeIn::applyFadeIn(0.2f),
        QorJumpTo::applyJump(1.5f, static_cast<float>(r1 % 768), -200, static_cast<float>(r2 % 300), 1), nullptr));
}

void HelloWorld::starBurst(RefPoint at) {
    const engine::Vec2 p = refPoint(at.X, at.Y);
    QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", p.x, p.y);
    stars->applyScale(pictureScale(2.2));
}

void HelloWorld::func_green_teeth_fadeOut() {
    fade({green_.data(), kCoats, kCoatStep, removerProbe_, "green particle.png", greenStars(patient()),
          "TEETH OPACITY 0", PassSound::Polish});
}

void HelloWorld::func_yellow_teeth_fadeOut() {
    fade(
        {yellow_.data(), kCoats, kYellowStep, brushProbe_, nullptr, yellowStars(patient()), nullptr, PassSound::Brush});
}

// Has no pass sound, since the drill's loop already starts when the tool is picked up.
void HelloWorld::func_drill_fadeOut() {
    fade({spots_.data(), kSpots, kCoatStep, drillProbe_, "black_partical.png", drillStars(patient()), nullptr,
          PassSound::None});
}

// The reverse of a fade: bubbles under the brush gain alpha until they are opaque. The foam
// picture follows the finger whether or not a bubble is hit.
void HelloWorld::func_show_brush_bubbles() {
    foam_->applyPosition(touchPoint_.x + refX(40), touchPoint_.y + refY(80));
    const engine::Rect probe = brushProbe_->boundingBox();
    for (QorImage* b : bubbles_) {
        if (!probe.intersectsRect(b->boundingBox())) continue;
        const float alpha = b->fetchAlpha();
        if (alpha < 255) {
            func_PlaySound();
            QorSound::resumeEffect(brushId_);
            b->applyAlpha(alpha + kBubbleStep);
        } else {
            b->applyAlpha(255);
        }
    }
}

// Starts a tool's loop on its first contact instead of at pick-up. takeOut raises the flag and
// this lowers it, so later contacts only resume or pause the stored id.
void HelloWorld::func_PlaySound() {
    if (polishStart_) {
        polishId_ = heldTool(Remover).loopSound("teeth polish machine.mp3");
        polishStart_ = false;
    }
    if (brushStart_) {
        brushId_ = heldTool(Brush).loopSound("Tooth Brush.ogg");
        brushStart_ = false;
    }
}

void HelloWorld::func_green_liquid_fadeOut() {
    QorImage* tissue = tools_[Tissue - 1];
    if (!tissue->boundingBox().intersectsRect(drop_->boundingBox())) return;
    // The growth cycle is the drop's only action: while it runs it is
    // restarted where it is, which costs nothing; otherwise it is run anew.
    const bool cycleRunning = drop_->numberOfRunningActions() == 1 && growth_->getTarget() == drop_;
    // Leaves the growth cycle as the single action on the drop, which the count of 1 in the test
    // above relies on at the next contact.
    if (!cycleRunning) drop_->stopAllActions();
    // Only a drop that has some size lowers the flag, so the sneeze and the sparkle come together,
    // once per wipe. The scale of 0 set below keeps the following moves quiet until the drop has
    // begun to grow again.
    if (sneeze_ && drop_->fetchScaleX() != 0) {
        sneeze_ = false;
        QorSound::playEffect("Sneeze.ogg");
    }
    drop_->setScale(0, 0);
    if (!sneeze_) {
        sneeze_ = true;
        const RefPoint at = wipeSparkle(patient());
        const engine::Vec2 p = refPoint(at.X, at.Y);
        QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", p.x, p.y);
        stars->applyScale(pictureScale(2.2));
        // Hidden at first, shown after 0.5 s and hidden again 0.5 s later, so the sparkle trails
        // the sneeze.
        stars->applyHidden(true);
        stars->applyAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(0.5f), QorShow::create(),
                                                      QorDelayTime::applyDelayTime(0.5f), QorHide::create(), nullptr));
    }
    // The same cycle from its beginning: the drop is back 6 s after the
    // last contact.
    if (cycleRunning)
        growth_->startWithTarget(drop_);
    else
        drop_->runAction(growth_.get());
}
