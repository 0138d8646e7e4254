#pragma once
// The game's calls into its host, the same on every platform.
//
// The game names a static Java method by class path, method name and JNI
// signature and passes bool, int, 64-bit and text arguments. With a Java VM
// (Android, the JVM tests) the call goes through JNI; without one (desktop,
// headless, unit tests) a recorder logs "host: <method>" at debug level and
// keeps the calls in order for tests to read.
//
// A call reports Missing when the host does not offer the class or method
// and BadArguments when the arguments do not fit the signature: nothing is
// called then. Threw means the host method raised a Java exception (logged
// and cleared). The game goes on in every case. Results that come back
// from the host are discarded.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HostArg {
    enum class Kind { Bool, Int, Long, String };
    Kind kind;
    bool b = false;
    int32_t i = 0;
    int64_t j = 0;
    std::string s;

    HostArg(bool v) : kind(Kind::Bool), b(v) {}
    HostArg(int v) : kind(Kind::Int), i(v) {}
    HostArg(long v) : kind(Kind::Long), j(v) {}
    HostArg(long long v) : kind(Kind::Long), j(v) {}
    HostArg(std::string v) : kind(Kind::String), s(std::move(v)) {}
    HostArg(const char* v) : kind(Kind::String), s(v ? v : "") {}
    HostArg(double) = delete;
    HostArg(float) = delete;

    // The JNI type letter: 'Z', 'I', 'J' or 'L' (a java.lang.String).
    char jniType() const;
    std::string toString() const;
};

enum class HostResult { Called, Missing, BadArguments, Threw };

class HostCalls {
public:
    virtual ~HostCalls() = default;

    virtual HostResult callStaticVoid(const std::string& classPath, const std::string& method,
                                      const std::string& signature, std::span<const HostArg> args) = 0;
    // A static method returning an object; the object is not kept.
    virtual HostResult callStaticObject(const std::string& classPath, const std::string& method,
                                        const std::string& signature, std::span<const HostArg> args) = 0;

    HostResult callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                              std::initializer_list<HostArg> args = {}) {
        return callStaticVoid(classPath, method, signature, std::span<const HostArg>(args.begin(), args.size()));
    }
    HostResult callStaticObject(const std::string& classPath, const std::string& method, const std::string& signature,
                                std::initializer_list<HostArg> args = {}) {
        return callStaticObject(classPath, method, signature, std::span<const HostArg>(args.begin(), args.size()));
    }

    // The JNI host when a Java VM is present, otherwise the recorder.
    static HostCalls& instance();
    static class RecordingHostCalls& recorder();
};

// True when `args` fit the parameter list of `signature` ("(ZILjava/lang/String;J)V").
// Only the types the game passes are accepted.
bool hostArgsMatch(const std::string& signature, std::span<const HostArg> args);

struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostArg> args;
};

class RecordingHostCalls : public HostCalls {
public:
    using HostCalls::callStaticObject;
    using HostCalls::callStaticVoid;

    HostResult callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                              std::span<const HostArg> args) override;
    HostResult callStaticObject(const std::string& classPath, const std::string& method, const std::string& signature,
                                std::span<const HostArg> args) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    // The method names, in the order they were called.
    std::vector<std::string> methodNames() const;
    void clear() { calls_.clear(); }

    // Called after each recorded call: a platform without Java (the web)
    // answers the few calls it can serve itself there.
    void setObserver(std::function<void(const HostCall&)> observer) { observer_ = std::move(observer); }

    // Tests play a host that lacks a class (empty method) or one method.
    void setMissing(const std::string& classPath, const std::string& method = {});
    void clearMissing() { missing_.clear(); }

private:
    HostResult record(const std::string& classPath, const std::string& method, const std::string& signature,
                      std::span<const HostArg> args);
    std::vector<HostCall> calls_;
    std::set<std::pair<std::string, std::string>> missing_;
    std::function<void(const HostCall&)> observer_;
};

}  // namespace engine
