/*
 * Counts live scenes in the constructor and destructor, so a scene whose init never ran counts
 * too, and gives a scene the window's size once, in init.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {
namespace {
int g_liveScenes = 0;  // the main thread's, as every scene is
}  // namespace

Scene::Scene() {
    ++g_liveScenes;
}

Scene::~Scene() {
    --g_liveScenes;
}

int Scene::liveCount() {
    return g_liveScenes;
}

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace engine
