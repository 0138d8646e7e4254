/*
 * Carries out host calls through JNI. Both public methods lead to call, which checks the
 * arguments, looks up the method, converts the values, makes the call and releases its local
 * references. The first two steps can return early because no reference is held by then; after
 * them, every path runs through the clean-up at the end.
 */
#include "engine/platform/JniHostCalls.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

namespace engine {

HostResult JniHostCalls::callStaticVoid(const std::string& c, const std::string& m, const std::string& s,
                                        std::span<const HostArg> a) {
    return call(c, m, s, a, false);
}

HostResult JniHostCalls::callStaticObject(const std::string& c, const std::string& m, const std::string& s,
                                          std::span<const HostArg> a) {
    return call(c, m, s, a, true);
}

HostResult JniHostCalls::call(const std::string& classPath, const std::string& method, const std::string& signature,
                              std::span<const HostArg> args, bool returnsObject) {
    if (!hostArgsMatch(signature, args)) {
        // A wrong jvalue list would crash the VM; refuse it instead.
        log("host: the arguments of %s do not fit %s", method, signature);
        return HostResult::BadArguments;
    }
    JniHelper::StaticMethod m;
    if (!JniHelper::getStaticMethodInfo(m, classPath.c_str(), method.c_str(), signature.c_str()))
        return HostResult::Missing;
    JNIEnv* env = m.env;

    // One slot per argument, in order. The check above has tied each kind to its parameter letter,
    // so the union member filled below is the one the VM reads.
    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    HostResult result = HostResult::Called;
    for (size_t k = 0; k < args.size(); ++k) {
        const HostArg& a = args[k];
        switch (a.kind) {
            case HostArg::Kind::Bool:
                values[k].z = a.b ? JNI_TRUE : JNI_FALSE;
                break;
            case HostArg::Kind::Int:
                values[k].i = a.i;
                break;
            case HostArg::Kind::Long:
                values[k].j = a.j;
                break;
            case HostArg::Kind::String: {
                jstring s = JniHelper::newString(env, a.s);
                // newString has already cleared the exception, so the remaining arguments can
                // still be converted. The changed result makes the call itself be skipped.
                if (!s) result = HostResult::Threw;
                values[k].l = s;
                locals.push_back(s);
                break;
            }
        }
    }
    if (result == HostResult::Called) {
        // The flag must agree with the return type in the signature, because JNI has a separate
        // call function for each kind of result.
        if (returnsObject) {
            jobject returned = env->CallStaticObjectMethodA(m.classID, m.methodID, values.data());
            if (returned) env->DeleteLocalRef(returned);
        } else {
            env->CallStaticVoidMethodA(m.classID, m.methodID, values.data());
        }
        if (JniHelper::clearException(env, "host: " + method)) result = HostResult::Threw;
    }
    // A thread attached from native code has no Java frame whose return would free these
    // references, so they would pile up from call to call.
    for (jobject o : locals)
        if (o) env->DeleteLocalRef(o);
    env->DeleteLocalRef(m.classID);
    return result;
}

}  // namespace engine
