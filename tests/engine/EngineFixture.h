#pragma once
// A clean director with the null renderer for every test, and helpers to
// run a scene and step frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setStderrEnabled(false);
        auto& d = engine::Director::instance();
        d.reset();
        d.setRenderer(std::make_unique<engine::NullRenderer>());
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Log::setStderrEnabled(true);
    }
    engine::Director& director() { return engine::Director::instance(); }
    // Runs (or replaces with) a scene and steps one frame so it is entered.
    engine::Scene* runScene(engine::Scene* s = nullptr) {
        if (!s) s = engine::Scene::create();
        if (director().getRunningScene())
            director().replaceScene(s);
        else
            director().runWithScene(s);
        step();
        return s;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().mainLoop(kFrame);
    }
};

}  // namespace enginetest
