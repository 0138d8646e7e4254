#pragma once
// A running scene on the null-renderer director, stepped in 1/60 s frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine::test {

inline constexpr double kFrame = 1.0 / 60.0;

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_.get());
        Director::instance().mainLoop(kFrame);  // the scene enters
        node_ = addNode();
    }
    void TearDown() override {
        node_ = nullptr;
        scene_ = nullptr;
        Director::instance().reset();
    }

    // A node in the running scene at the origin.
    Node* addNode() {
        Node* n = Node::create();
        scene_->addChild(n);
        return n;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(kFrame);
    }
    // Runs `action` on `node` and steps until it is done; returns the
    // number of frames, or -1 when it is still running after `limit`.
    static int framesUntilDone(Node* node, Action* action, int limit = 10000) {
        node->runAction(action);
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (node->numberOfRunningActions() == 0) return i;
        }
        return -1;
    }
    // A call-function that appends `name` to the record.
    CallFunc* mark(const std::string& name) {
        return CallFunc::create([this, name] { record_.push_back(name); });
    }

    RefPtr<Scene> scene_;
    RefPtr<Node> node_;
    std::vector<std::string> record_;
};

}  // namespace engine::test
