#pragma once
// How every scene of the game is built: the layer class's scene() makes an
// engine scene holding one fresh layer of the class; create() makes that
// layer zero-filled (every member starts null, false or 0 by its
// initialiser), runs init() and autoreleases it, or yields null when init
// fails.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

template <class LayerClass>
LayerClass* createSceneLayer() {
    return engine::createAutoreleased<LayerClass>();
}

// Null when the layer cannot be built, so that no empty scene is shown.
template <class LayerClass>
engine::Scene* makeLayerScene(const char* name) {
    LayerClass* layer = LayerClass::create();
    if (!layer) {
        engine::log("Cannot build the scene %s", name);
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// The class-level creators of one scene class.
#define QOR_SCENE_CREATORS(ClassName)                 \
    static engine::Scene* scene() {                   \
        return makeLayerScene<ClassName>(#ClassName); \
    }                                                 \
    static ClassName* create() {                      \
        return createSceneLayer<ClassName>();         \
    }
