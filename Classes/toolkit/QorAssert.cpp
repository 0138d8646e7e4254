/*
 * Writes a failed check to the log as two error lines and returns, so the caller carries on.
 */
#include "toolkit/QorAssert.h"

#include "engine/base/Log.h"

namespace QorAssert {

void fail(const std::string& message, const char* sourceFile, const char* function, int line) {
    engine::logError("Assert failed: %s", message);
    engine::platformLog(engine::LogLevel::Error, kTag, "%s function:%s line:%d", sourceFile, function, line);
}

}  // namespace QorAssert
