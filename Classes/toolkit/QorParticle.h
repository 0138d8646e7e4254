#pragma once
// QorParticle: a quad particle system loaded from a property-list file. A
// missing or broken file gives an empty system (nothing emitted, logged
// once by name), never null.
#include <string>

#include "engine/scene/ParticleSystem.h"
#include "toolkit/QorNodeOps.h"

class QorParticle : public QorNodeOps<engine::ParticleSystem> {
public:
    static QorParticle* particleAdd(engine::Node* parent, const std::string& plist, float x, float y);
    // Not supported: asserted, nothing changes.
    void particleChange(const std::string& plist);
};
