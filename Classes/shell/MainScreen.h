#pragma once
// The main menu: play leads to patient selection.
#include "engine/scene/Layer.h"
#include "shell/SceneConstruction.h"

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

private:
    void storeLocation(const engine::TouchSet& touches);

    engine::Size winSize_{};
    QorImage* background_ = nullptr;
    QorImage* play_ = nullptr;
    engine::Vec2 location_{};
};
