#pragma once
// A clean director with the null renderer for every test, and helpers to
// run a scene and step frames of 1/60 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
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

// A resource folder of the test's own (`prefix` and the process id), the
// resource root while the test runs, with an empty texture cache.
class ResourceFolderTest : public EngineTest {
protected:
    explicit ResourceFolderTest(const char* prefix) : prefix_(prefix) {}
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = engine::FileUtils::instance().resourceRoot();
        dir_ = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::FileUtils::instance().setResourceRoot(dir_.string());
        engine::TextureCache::instance().removeAllTextures();
    }
    void TearDown() override {
        engine::TextureCache::instance().removeAllTextures();
        engine::FileUtils::instance().setResourceRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }
    std::filesystem::path dir_;

private:
    std::string prefix_;
    std::string oldRoot_;
};

}  // namespace enginetest
