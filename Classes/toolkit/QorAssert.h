#pragma once
// The toolkit assertion: a programming error inside the toolkit is logged
// ("Assert failed: <message>") and reported as an error line of the
// platform log with the source file, the operation and the line; then the
// operation goes on.
#include <string>

namespace QorAssert {

// The platform log tag of assertion lines.
inline constexpr const char* kTag = "engine assert";

void fail(const std::string& message, const char* sourceFile, const char* function, int line);

}  // namespace QorAssert

// `file` is the design's source path ("jni/../../Classes/QorImage").
#define QOR_ASSERT(cond, file, message)                                      \
    do {                                                                     \
        if (!(cond)) QorAssert::fail((message), (file), __func__, __LINE__); \
    } while (0)
