#pragma once
// HostCalls through JNI: looks the static method up, turns text arguments
// into new Java strings, calls, and deletes every local reference it made
// (the strings, the class and a returned object). A Java exception thrown
// by the host method is logged and cleared, so it never reaches the next
// JNI call.
#include "engine/platform/HostCalls.h"

namespace engine {

class JniHostCalls : public HostCalls {
public:
    using HostCalls::callStaticObject;
    using HostCalls::callStaticVoid;

    HostResult callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                              std::span<const HostArg> args) override;
    HostResult callStaticObject(const std::string& classPath, const std::string& method, const std::string& signature,
                                std::span<const HostArg> args) override;

private:
    HostResult call(const std::string& classPath, const std::string& method, const std::string& signature,
                    std::span<const HostArg> args, bool returnsObject);
};

}  // namespace engine
