// Phase 2: the bandage tray. A fitted bandage opens it over the whole
// scene; the player picks one of ten designs or closes it, and ten seconds
// later the bandage comes off with the injury healed.
//
// While the tray is open it is the only thing a touch reaches: forks and
// germs under the overlay wait, and once it closes its shrunken pieces take
// no touch.
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/MenuItem.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;

namespace {

constexpr float kLossDelay = 10.0f;

// A menu and every item in it.
void enableMenu(engine::Menu* menu, bool on) {
    if (!menu) return;
    menu->setEnabled(on);
    for (engine::Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(on);
}

const engine::SEL_SCHEDULE kLoss[kInjuries] = {schedule_selector(Tongue_View::func_remove_injury_bandage1),
                                               schedule_selector(Tongue_View::func_remove_injury_bandage2),
                                               schedule_selector(Tongue_View::func_remove_injury_bandage3)};

}  // namespace

// The tool buttons, both bag buttons and the Next and Menu buttons, with
// their items.
void Tongue_View::enableTrayButtons(bool on) {
    if (on)
        func_ButtonEnabled();
    else
        func_ButtonDisabled();
    for (engine::Menu* menu : {static_cast<engine::Menu*>(bagMenu()), static_cast<engine::Menu*>(bagOpenMenu()),
                               static_cast<engine::Menu*>(nextButton()), static_cast<engine::Menu*>(menuButton())})
        enableMenu(menu, on);
}

void Tongue_View::func_bandage_tray() {
    trayOpen_ = true;
    park(bandagePicture_);
    enableTrayButtons(false);

    const engine::Vec2 centre = toPoints(kTrayCentre);
    overlay_->applyPosition(centre.x, centre.y);
    tray_->applyPosition(centre.x, centre.y);
    placeAt(close_, kTrayClose);
    reorderChild(close_, kTrayZ);
    for (int d = 1; d <= kDesigns; ++d) placeAt(designs_[d - 1], design(d));

    auto grow = [](QorImage* piece) {
        piece->applyScale(0);
        piece->runAction(
            QorSequence::applySequence(QorShow::create(), QorScaleTo::applyScale(0.5f, pictureScale()), nullptr));
    };
    grow(overlay_);
    grow(close_);
    grow(tray_);
    for (QorImage* d : designs_) grow(d);
    setTouchEnabled(true);
}

// A touch that begins on the open tray: the close button, else the first
// design under the finger.
bool Tongue_View::trayTouched() {
    if (!trayOpen()) return false;
    if (close_->boundingBox().containsPoint(touchPoint_)) {
        closeTrayByButton();
        return true;
    }
    for (int d = 1; d <= kDesigns; ++d) {
        if (!designs_[d - 1]->boundingBox().containsPoint(touchPoint_)) continue;
        chooseDesign(d);
        return true;
    }
    return false;
}

void Tongue_View::chooseDesign(int d) {
    QorSound::playEffect("btnpress.mp3");
    park(bandagePicture_);
    func_check_bandage_no(d);
    trayOpen_ = false;
    setSlotInUse(Bandage, 0);
    engine::log("BANDAGES TOUCHED, BANDAGE TAG:%d", bandageState());
    park(bandagePicture_);
    func_remove_bandage_layer();
    setSlotInUse(Bandage, 1);
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_normal_button_jelly), 0.1f);
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_empty_button_jelly), 0.1f);
}

void Tongue_View::func_check_bandage_no(int d) {
    // No bandage fitted yet: nothing to dress.
    if (currentInjury_ < 1 || currentInjury_ > kInjuries) return;
    QorImage* fitted = fitted_[currentInjury_ - 1];
    fitted->stopAllActions();
    fitted->imageChange(engine::format("bandage%d.png", d));
    fitted->applyHidden(false);
    QorTimer::QorScheduleOnce(this, kLoss[currentInjury_ - 1], kLossDelay);
    setSlotInUse(Bandage, 1);
}

void Tongue_View::closeTrayByButton() {
    QorSound::playEffect("btnpress.mp3");
    trayOpen_ = false;
    setSlotInUse(Bandage, 1);
    bandagePicture_->stopAllActions();
    bandagePicture_->applyHidden(true);
    park(bandagePicture_);
    close_->runAction(QorSequence::applySequence(QorScaleTo::applyScale(0.3f, pictureScale(0.5)),
                                                 QorScaleTo::applyScale(0.3f, pictureScale()), nullptr));
    func_remove_bandage_layer();
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_normal_button_jelly), 0.5f);
    // Only bandages still on the patient can come off.
    for (int i = 1; i <= kInjuries; ++i)
        if (bandaged_[i - 1] && bandageOn_[i - 1]) QorTimer::QorScheduleOnce(this, kLoss[i - 1], kLossDelay);
}

void Tongue_View::func_remove_bandage_layer() {
    enableTrayButtons(true);
    for (QorImage* d : designs_)
        d->runAction(QorSequence::applySequence(QorRotateBy::applyRotate(0.5f, -25), QorRotateBy::applyRotate(0.5f, 25),
                                                nullptr));
    auto shrink = [](QorImage* piece) {
        piece->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(1.0f), QorScaleTo::applyScale(0.5f, 0),
                                                    QorHide::create(), nullptr));
    };
    shrink(overlay_);
    shrink(close_);
    shrink(tray_);
    for (QorImage* d : designs_) shrink(d);
    func_ButtonEnabled();
    enableMenu(bagMenu(), true);
    enableMenu(bagOpenMenu(), true);
    for (QorImage* d : designs_) d->applyRotation(0);
    bandagePicture_->stopAllActions();
    park(bandagePicture_);
}

void Tongue_View::func_remove_injury_bandage1(float) {
    loseBandage(1);
}
void Tongue_View::func_remove_injury_bandage2(float) {
    loseBandage(2);
}
void Tongue_View::func_remove_injury_bandage3(float) {
    loseBandage(3);
}

void Tongue_View::loseBandage(int i) {
    if (!bandageOn_[i - 1]) return;
    bandageOn_[i - 1] = 0;
    QorSound::playEffect("Bandaid Removing.ogg");
    redInjury_[i - 1]->applyHidden(true);
    starBurst(fitted_[i - 1]->getPosition(), 2.2);
    fitted_[i - 1]->applyPosition(10000, 10000);
}

// Runs 0.1 s after a design is chosen, right after the button restore: the
// tray's buttons are all back, and the bandage stays in use, unseen, until
// the next touch ends.
void Tongue_View::func_empty_button_jelly() {
    enableTrayButtons(true);
    engine::log("EMPTY BUTTON JELLY, BANDAGE TAG:%d", bandageState());
    setSlotInUse(Bandage, 1);
    unseenBandage_ = true;
    bandagePicture_->stopAllActions();
    bandagePicture_->applyHidden(true);
    park(bandagePicture_);
}
