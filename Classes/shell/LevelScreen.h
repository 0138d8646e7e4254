#pragma once
// Patient selection: touching an animal makes it the patient (it pops and
// sparkles show) and phase 1 follows half a second later; the back picture
// leads to the main menu.
#include "engine/scene/Layer.h"
#include "toolkit/SceneConstruction.h"

class QorImage;
class QorParticle;

class LevelScreen : public engine::Layer {
public:
    QOR_SCENE_CREATORS(LevelScreen)
    bool init() override;

    void touchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    void func_create_particle();
    void func_char_create(float dt);
    void func_Select_Character();
    void func_play_game(float dt);

    // The picture of patient n (1..4); null before the animals appear.
    QorImage* animal(int n) const { return n >= 1 && n <= 4 ? animals_[n - 1] : nullptr; }
    QorImage* nosePicture() const { return nose_; }
    QorImage* backPicture() const { return back_; }
    QorImage* toolsFrame() const { return toolsFrame_; }
    QorParticle* sparkles() const { return sparkles_; }

private:
    void func_back();

    engine::Size winSize_{};
    QorImage* background_ = nullptr;
    QorImage* levelBackground_ = nullptr;
    QorParticle* sparkles_ = nullptr;
    QorImage* toolsFrame_ = nullptr;
    QorImage* animals_[4] = {nullptr, nullptr, nullptr, nullptr};
    QorImage* nose_ = nullptr;
    QorImage* back_ = nullptr;
    engine::Vec2 location_{};
};
