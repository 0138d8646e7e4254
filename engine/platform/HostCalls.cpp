/*
 * Sends the game's static Java calls to one of two hosts: JNI once a Java VM is set, otherwise an
 * in-memory recorder. The recorder looks first for the class or method among the names marked
 * missing, then checks the arguments against the signature. Only a call that passes both is
 * logged, stored and handed to the observer, in that order.
 */
#include "engine/platform/HostCalls.h"

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/JniHostCalls.h"

namespace engine {

char HostArg::jniType() const {
    switch (kind) {
        case Kind::Bool:
            return 'Z';
        case Kind::Int:
            return 'I';
        case Kind::Long:
            return 'J';
        case Kind::String:
            return 'L';
    }
    // Reached only when kind holds none of the four values; '?' is not a JNI type letter.
    return '?';
}

std::string HostArg::toString() const {
    switch (kind) {
        case Kind::Bool:
            return b ? "true" : "false";
        case Kind::Int:
            return std::to_string(i);
        case Kind::Long:
            return std::to_string(j);
        case Kind::String:
            return s;
    }
    return {};
}

// Walks the signature and the arguments in step; the return type after ')' is not looked at. For
// "(ZI)V" with true and 5, pos goes 1, 2, 3 and stops at ')' with n = 2, a match.
bool hostArgsMatch(const std::string& sig, std::span<const HostArg> args) {
    if (sig.empty() || sig[0] != '(') return false;
    static constexpr std::string_view kString = "Ljava/lang/String;";
    size_t pos = 1, n = 0;
    while (pos < sig.size() && sig[pos] != ')') {
        if (n >= args.size()) return false;
        char want = args[n].jniType();
        if (want == 'L') {
            if (sig.compare(pos, kString.size(), kString) != 0) return false;
            pos += kString.size();
        } else {
            if (sig[pos] != want) return false;
            ++pos;
        }
        ++n;
    }
    // The first test refuses a signature without ')', the second one with fewer parameters than
    // arguments.
    return pos < sig.size() && n == args.size();
}

HostCalls& HostCalls::instance() {
    // Asked on every call, so a VM set later takes over from the recorder.
    if (JniHelper::getJavaVM()) {
        static JniHostCalls jni;
        return jni;
    }
    return recorder();
}

RecordingHostCalls& HostCalls::recorder() {
    static RecordingHostCalls r;
    return r;
}

HostResult RecordingHostCalls::callStaticVoid(const std::string& c, const std::string& m, const std::string& s,
                                              std::span<const HostArg> a) {
    return record(c, m, s, a);
}

HostResult RecordingHostCalls::callStaticObject(const std::string& c, const std::string& m, const std::string& s,
                                                std::span<const HostArg> a) {
    return record(c, m, s, a);
}

HostResult RecordingHostCalls::record(const std::string& classPath, const std::string& method,
                                      const std::string& signature, std::span<const HostArg> args) {
    // An entry with an empty method name stands for the whole class.
    if (missing_.count({classPath, {}}) || missing_.count({classPath, method})) {
        log("JniHelper: static method %s.%s%s not found", classPath, method, signature);
        return HostResult::Missing;
    }
    if (!hostArgsMatch(signature, args)) {
        log("host: the arguments of %s do not fit %s", method, signature);
        return HostResult::BadArguments;
    }
    std::string line = "host: " + method;
    for (const HostArg& a : args) line += " " + a.toString();
    Log::write(LogLevel::Debug, {}, line);
    // A long interactive session keeps only the recent calls.
    if (calls_.size() >= 4096) calls_.erase(calls_.begin(), calls_.begin() + 2048);
    calls_.push_back({classPath, method, signature, {args.begin(), args.end()}});
    // The observer gets a reference into calls_, which another recorded call or clear() can
    // invalidate.
    if (observer_) observer_(calls_.back());
    return HostResult::Called;
}

std::vector<std::string> RecordingHostCalls::methodNames() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const HostCall& c : calls_) names.push_back(c.method);
    return names;
}

void RecordingHostCalls::setMissing(const std::string& classPath, const std::string& method) {
    missing_.insert({classPath, method});
}

}  // namespace engine
