#pragma once
// Phase 2, tongue care: the patient sticks out a hurt tongue with three
// forks in it and four germs on it; the face shows a pain mark and three red
// injuries. The player pulls the forks out by hand, taps the germs away and
// uses the five tools of the bag: the ice cools the pain away, the spray
// turns injuries white, the water wets the tongue and the dryer dries it,
// and the bandage covers an injury with one of ten designs from a tray.
//
// One feature per file: Tongue_View.cpp builds the scene and runs the three
// touch handlers, TongueForks.cpp, TongueGerms.cpp and TongueTray.cpp the
// forks, the germs and the bandage tray, and one file per tool (TongueIce,
// TongueSpray, TongueWater, TongueDryer, TongueBandage) its pick-up, its
// step per move and its release. The layout is in TongueCareTables.
#include <array>

#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"
#include "phases/common/FigureLayer.h"
#include "phases/tongue_care/TongueCareTables.h"
#include "toolkit/QorParticle.h"
#include "toolkit/SceneConstruction.h"

class QorImage;
class QorLayer;

class Tongue_View : public FigureLayer {
public:
    QOR_SCENE_CREATORS(Tongue_View)
    Tongue_View();
    bool init() override;

    // Pick-ups, the bag buttons' callbacks (they fire on touch-down).
    void func_icebtn_Action(engine::Ref* sender = nullptr);
    void func_spraybtn_Action(engine::Ref* sender = nullptr);
    void func_waterbtn_Action(engine::Ref* sender = nullptr);
    void func_waterdryerbtn_Action(engine::Ref* sender = nullptr);
    void func_bandagebtn_Action(engine::Ref* sender = nullptr);

    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // Treatment steps, once per move of the tool in use.
    void func_pain_fadeOut();
    void func_spray_on_injury();
    void func_PlaySound();
    void func_waterdryer_done(float dt = 0);
    // The tray.
    void func_bandage_tray();
    void func_check_bandage_no(int design);
    void func_remove_bandage_layer();
    void func_remove_injury_bandage1(float dt = 0);
    void func_remove_injury_bandage2(float dt = 0);
    void func_remove_injury_bandage3(float dt = 0);
    void func_empty_button_jelly() override;
    using PhaseLayer<XTLayer>::func_empty_button_jelly;
    // Germs and forks.
    void func_germs_animate();
    void func_germs_blast(float dt = 0);
    void func_forkAnimation(int fork);
    void func_forkRotate(float dt = 0);

    // Read access for tests and benchmarks.
    QorImage* mouth(int piece) const { return mouth_[piece]; }
    QorImage* puddle() const { return mouth_[tongue::kPuddlePiece]; }
    QorImage* tonguePicture() const { return tongue_; }
    QorImage* lowerTeethPicture() const { return lowerTeeth_; }
    QorImage* pain() const { return pain_; }
    QorImage* redInjury(int i) const { return redInjury_[i - 1]; }
    QorImage* fittedBandage(int i) const { return fitted_[i - 1]; }
    QorImage* germPicture(int g) const { return germs_[g - 1]; }
    QorImage* germBurst() const { return burst_; }
    QorImage* forkPicture(int i) const { return forks_[i - 1]; }
    QorImage* forkSkin(int i) const { return skins_[i - 1]; }
    QorImage* trayOverlay() const { return overlay_; }
    QorImage* trayClose() const { return close_; }
    QorImage* tray() const { return tray_; }
    QorImage* designPicture(int d) const { return designs_[d - 1]; }
    QorImage* toolPicture(int t) const { return t == tongue::Bandage ? bandagePicture_ : tools_[t - 1]; }
    QorImage* toolIcon(int t) const { return icons_[t - 1]; }
    QorImage* iceProbe() const { return iceProbe_; }
    QorImage* waterProbe() const { return waterProbe_; }
    QorImage* tongueTargetPicture() const { return tongueTarget_; }
    QorImage* sprayMist() const { return mist_; }
    QorParticle* sprayParticle() const { return sprayParticle_.get(); }
    QorParticle* showerParticle() const { return showerParticle_.get(); }
    int germState(int g) const { return germState_[g - 1]; }
    int forkState(int i) const { return forkState_[i - 1]; }
    int holdStage() const { return holdStage_; }
    int heldFork() const { return heldFork_; }
    int puddleFlag() const { return puddleFlag_; }
    // The bandage's state: 0 in the bag, 1 in use, 2 while the tray is
    // open (the tray's own state; the slot's flag says only in use).
    int bandageState() const { return trayOpen_ ? 2 : slotInUse(tongue::Bandage); }
    int currentInjury() const { return currentInjury_; }
    int bandaged(int i) const { return bandaged_[i - 1]; }
    bool sprayedWhite(int i) const { return white_[i - 1]; }
    bool idle() const { return idle_ != 0; }
    unsigned germSound() const { return germSoundId_; }
    unsigned iceSound() const { return iceSoundId_; }
    engine::Vec2 touchPoint() const { return touchPoint_; }

protected:
    void restoreSlotExtras(int slot) override;

private:
    // Build steps (Tongue_View.cpp).
    void buildMouth();
    void buildFaceMarks();
    void buildGerms();
    void buildForks();
    void buildTools();
    void buildTray();
    void startIdleMotion();
    void restartIdleMotion();

    // What every pick-up and release shares (Tongue_View.cpp).
    void pickUp(int tool);
    bool trayOpen() const { return trayOpen_; }
    void starBurst(engine::Vec2 at, double scale);
    void eyesShut(bool shut);

    // Per tool, for the move and the end of a touch (one file each).
    // Each tool's steps for its finger (the frame calls them, Tongue_View's
    // registerTools binds them); false: the rest of the move is ignored.
    void registerTools();
    bool iceMoved();
    void iceReleased();
    bool sprayMoved();
    void sprayReleased();
    bool waterMoved();  // false: the move is outside the water's reach
    void waterReleased();
    void waterStep();
    bool dryerMoved();
    void dryerReleased();
    void dryerStep();
    bool bandageMoved();
    void bandageReleased();
    void fitBandage();

    // Forks (TongueForks.cpp).
    bool grabFork();
    void pullFork();
    void letGoFork();

    // Germs (TongueGerms.cpp).
    bool tapGerm();

    // Tray (TongueTray.cpp).
    void enableTrayButtons(bool on);
    void chooseDesign(int design);
    void closeTrayByButton();
    void loseBandage(int i);
    bool trayTouched();

    std::array<QorImage*, tongue::kMouthPieces> mouth_{};
    QorImage* tongue_ = nullptr;
    QorImage* lowerTeeth_ = nullptr;
    QorImage* pain_ = nullptr;
    std::array<QorImage*, tongue::kInjuries> redInjury_{};
    std::array<QorImage*, tongue::kInjuries> fitted_{};
    std::array<QorImage*, tongue::kGerms> germs_{};
    QorImage* firstBurst_ = nullptr;
    QorImage* burst_ = nullptr;
    std::array<QorImage*, tongue::kForks> skins_{};
    std::array<QorImage*, tongue::kForks> forks_{};
    QorImage* overlay_ = nullptr;
    QorImage* close_ = nullptr;
    QorImage* tray_ = nullptr;
    std::array<QorImage*, tongue::kDesigns> designs_{};
    std::array<QorImage*, tongue::kTools> icons_{};
    std::array<QorImage*, 4> tools_{};
    QorImage* mist_ = nullptr;
    QorImage* bandagePicture_ = nullptr;
    QorImage* iceProbe_ = nullptr;
    QorImage* waterProbe_ = nullptr;
    QorImage* tongueTarget_ = nullptr;
    // Made at the tool's first pick-up and reused from then on.
    engine::RefPtr<QorParticle> sprayParticle_;
    engine::RefPtr<QorParticle> showerParticle_;
    engine::RefPtr<engine::Animation> blast_;

    std::array<int, tongue::kGerms> germState_{};
    std::array<int, tongue::kForks> forkState_{};
    std::array<engine::Vec2, tongue::kForks> grabPoint_{};
    int heldFork_ = 0;
    int holdStage_ = 0;
    int grab_ = 0;
    int puddleFlag_ = 0;
    int currentInjury_ = 0;
    std::array<int, tongue::kInjuries> bandaged_{};
    std::array<bool, tongue::kInjuries> white_{};
    // A bandage still on the patient (fitted and not yet lost).
    std::array<int, tongue::kInjuries> bandageOn_{};
    int idle_ = 0;
    // The tray of designs is open (a fitted bandage opened it).
    bool trayOpen_ = false;
    // After a design was chosen the bandage stays in use, unseen and held
    // by no finger, until the next lift sends it back.
    bool unseenBandage_ = false;
    engine::Vec2 touchPoint_;
    bool waterStart_ = false, dryerStart_ = false, sprayStart_ = false;
    unsigned waterSoundId_ = 0, dryerSoundId_ = 0, spraySoundId_ = 0;
    unsigned germSoundId_ = 0, iceSoundId_ = 0;
};
