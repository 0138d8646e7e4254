#pragma once
// QorParticle: a quad particle system loaded from a property-list file. A
// missing or broken file gives an empty system (nothing emitted, logged
// once by name), never null.
#include <string>

#include "toolkit/QorAvailability.h"
#include "toolkit/QorNodeOps.h"

#if QOR_HAS_PARTICLES
#include "engine/scene/ParticleSystem.h"
using QorParticleBase = engine::ParticleSystem;
#else
// TODO: the particle system is not on main yet; until it is, particles are
// empty nodes at their position.
using QorParticleBase = engine::Node;
#endif

class QorParticle : public QorNodeOps<QorParticleBase> {
public:
    static QorParticle* particleAdd(engine::Node* parent, const std::string& plist, float x, float y);
    // Not supported: asserted, nothing changes.
    void particleChange(const std::string& plist);
};
