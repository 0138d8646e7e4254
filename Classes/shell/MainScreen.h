#pragma once
// The main menu: the title and two animals come down with a wobble of
// liquid, the play button breathes, the sound button bounces up and wobbles
// now and then. Play leads to patient selection, the sound button switches
// all sound on or off, and the share button hands a picture of the menu to
// the host.
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "shell/ParentsGate.h"
#include "toolkit/QorArray.h"
#include "toolkit/SceneConstruction.h"

class QorImage;

class MainScreen : public engine::Layer {
public:
    QOR_SCENE_CREATORS(MainScreen)
    bool init() override;

    void touchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    void func_play();
    void func_sound();

    // The file the share writes into the writable folder and names to the
    // host.
    static constexpr const char* kShareFile = "Image_Save.png";

    QorImage* playPicture() const { return play_; }
    QorImage* soundPicture() const { return sound_; }
    QorImage* sharePicture() const { return share_; }
    QorImage* titlePicture() const { return title_; }
    QorImage* hippoPicture() const { return hippo_; }
    QorImage* giraffePicture() const { return giraffe_; }
    // The grown-up's gate of the share while it is open, else null.
    ParentsGate* shareGate() const;

private:
    void createPictures();
    void startSound();
    // The share press (MainScreenShare.cpp): opens the parents' gate; the
    // capture and the host call come once it is passed.
    void func_share();
    void func_share_passed();
    // Draws the menu without its buttons into Image_Save.png; false when the
    // picture could not be saved.
    bool captureMenu();

    engine::Size winSize_{};
    QorImage* background_ = nullptr;
    QorImage* play_ = nullptr;
    QorImage* title_ = nullptr;
    QorImage* sound_ = nullptr;
    QorImage* hippo_ = nullptr;
    QorImage* giraffe_ = nullptr;
    QorImage* share_ = nullptr;
    // The animals' frame lists, held for the scene's lifetime.
    engine::RefPtr<QorArray> hippoFrames_;
    engine::RefPtr<QorArray> giraffeFrames_;
    engine::Vec2 location_{};
    // The last gate opened (closed ones stay until the next share).
    engine::RefPtr<ParentsGate> gate_;
};
