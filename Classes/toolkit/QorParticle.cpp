#include "toolkit/QorParticle.h"

#include "toolkit/QorAssert.h"

namespace {
constexpr const char* kSource = "jni/../../Classes/QorParticle";
}

QorParticle* QorParticle::particleAdd(engine::Node* parent, const std::string& plist, float x, float y) {
    // An unreadable file gives an empty system, logged once by the engine.
    QorParticle* p = engine::createAutoreleased<QorParticle>(plist);
    p->setPosition(x, y);
    if (parent) parent->addChild(p);
    return p;
}

void QorParticle::particleChange(const std::string&) {
    QOR_ASSERT(false, kSource, "QorParticle: particle change not implemented.");
}
