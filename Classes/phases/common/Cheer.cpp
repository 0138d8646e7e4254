/*
 * Plays the celebrations as one-shot effects: a sound, particles added to the scene, changes to
 * the patient's face and a bouncing button. cheerPhase and cheerGame share the same helpers and
 * keep no state, so each call adds new pictures and particles. The scene must not be null; a null
 * button or face part is skipped.
 */
#include "phases/common/Cheer.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "phases/common/PhaseFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;

namespace kit {
namespace {

constexpr int kCheerZ = 900;
constexpr float kStarsScale = 2.6f;

void happyFace(const HappyFace& face) {
    const float k = pictureScale();
    for (engine::Node* lid : face.lids)
        if (lid) lid->setVisible(false);
    for (engine::Node* pupil : {face.leftPupil, face.rightPupil}) {
        if (!pupil) continue;
        const engine::Size size = pupil->getContentSize();
        // The glint is a child of the pupil, so it moves with it. For a pupil 50 wide and high it
        // sits at (31, 31), off the centre.
        QorImage* glint = QorImage::imageAdd(pupil, "happy_glint.png", size.width * 0.62f, size.height * 0.62f);
        // Starts at nothing, overshoots to 1.2 and settles at 1. The nullptr ends the argument
        // list of the sequence.
        glint->applyScale(0);
        glint->applyAction(QorSequence::applySequence(QorScaleTo::applyScale(0.25f, 1.2f),
                                                      QorScaleTo::applyScale(0.15f, 1.0f), nullptr));
    }
    // Without a mouth layer there is nowhere to put the smile marks; the glints are already in
    // place.
    if (!face.mouthLayer) return;
    const struct {
        const char* file;
        RefPoint at;
    } corners[] = {{"happy_smile_left.png", face.leftCorner}, {"happy_smile_right.png", face.rightCorner}};
    for (const auto& c : corners) {
        const engine::Vec2 at = refPoint(c.at.X, c.at.Y);
        QorImage* smile = QorImage::imageAdd(face.mouthLayer, c.file, at.x, at.y);
        smile->applyScale(0);
        smile->applyAction(QorScaleTo::applyScale(0.3f, k));
    }
}

void stars(engine::Node* scene, engine::Vec2 at) {
    // Created without a parent, so that addChild below can give it the cheer's drawing order.
    QorParticle* burst = QorParticle::particleAdd(nullptr, "Stars Explosion.plist", at.x, at.y);
    burst->applyScale(pictureScale(kStarsScale));
    scene->addChild(burst, kCheerZ);
}

}  // namespace

void startInvite(engine::Node* button) {
    if (!button) return;
    const float k = pictureScale();
    // Keeps a second call from running two bounces at once; it also ends whatever else the button
    // was doing.
    button->stopAllActions();
    // One round takes 0.12 + 0.12 + 0.1 + 0.1 + 0.7 = 1.14 s. It ends at scale k, so the next
    // round starts without a jump in size.
    button->runAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
        QorScaleTo::applyScale(0.12f, k * 1.25f, k * 0.85f), QorScaleTo::applyScale(0.12f, k * 0.9f, k * 1.2f),
        QorScaleTo::applyScale(0.1f, k * 1.08f, k * 0.95f), QorScaleTo::applyScale(0.1f, k),
        QorDelayTime::applyDelayTime(0.7f), nullptr)));
}

void cheerPhase(engine::Node* scene, int phase, engine::Vec2 burstAt, engine::Node* invite, const HappyFace& face) {
    engine::log("reward: phase %d", phase);
    QorSound::playEffect("Reward.ogg");
    stars(scene, burstAt);
    happyFace(face);
    startInvite(invite);
}

void cheerGame(engine::Node* scene, engine::Node* invite, const HappyFace& face) {
    engine::log("reward: game");
    QorSound::playEffect("Fanfare.ogg");
    const engine::Vec2 top = refPoint(512, 800);
    QorParticle* confetti = QorParticle::particleAdd(nullptr, "Confetti.plist", top.x, top.y);
    confetti->applyScale(pictureScale());
    scene->addChild(confetti, kCheerZ);
    stars(scene, refPoint(512, 384));
    happyFace(face);
    startInvite(invite);
}

}  // namespace kit
