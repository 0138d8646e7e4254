#include "toolkit/QorParticle.h"

#include "toolkit/QorAssert.h"

namespace {
constexpr const char* kSource = "jni/../../Classes/QorParticle";
}

QorParticle* QorParticle::particleAdd(engine::Node* parent, const std::string& plist, float x, float y) {
#if QOR_HAS_PARTICLES
    auto* p = new QorParticle();
    p->initWithFile(plist);  // stays empty when the file cannot be read
    p->autorelease();
#else
    (void)plist;
    QorParticle* p = engine::createAutoreleased<QorParticle>();
#endif
    p->setPosition(x, y);
    if (parent) parent->addChild(p);
    return p;
}

void QorParticle::particleChange(const std::string&) {
    QOR_ASSERT(false, kSource, "QorParticle: particle change not implemented.");
}
