#pragma once
// The engine log and the platform log.
//
// log() writes one engine log line: the texts the game writes ("TEETH
// OPACITY 0", "Scale : %f"); logError() and logDebug() the same at another
// level. platformLog() writes a line of the platform
// log with a priority and a tag (the toolkit assertion's error lines, the
// analytics bridge's debug lines). Both go to every sink; by default lines
// go to standard error. Tests add a sink to read what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string tag;  // empty for engine log lines
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // Returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    // Standard error output can be silenced (tests keep their output short).
    static void setStderrEnabled(bool enabled);
    // Lines below this level are not written to standard error (default:
    // every line).
    static void setStderrLevel(LogLevel lowest);

    static void write(LogLevel level, std::string_view tag, std::string_view text);
};

template <class... Args>
void log(const char* fmt, const Args&... args) {
    Log::write(LogLevel::Info, {}, format(fmt, args...));
}

// An error line: an asset that cannot be loaded, a failed assertion, a
// file that cannot be written. Strict runs and the game tests stop on it.
template <class... Args>
void logError(const char* fmt, const Args&... args) {
    Log::write(LogLevel::Error, {}, format(fmt, args...));
}

// Something a player or a developer should see on the terminal although the
// game goes on: no audio device, a folder that cannot be used.
template <class... Args>
void logWarning(const char* fmt, const Args&... args) {
    Log::write(LogLevel::Warning, {}, format(fmt, args...));
}

// A line for diagnostics that scripts may expect (the sounds played).
template <class... Args>
void logDebug(const char* fmt, const Args&... args) {
    Log::write(LogLevel::Debug, {}, format(fmt, args...));
}

template <class... Args>
void platformLog(LogLevel level, const char* tag, const char* fmt, const Args&... args) {
    Log::write(level, tag ? tag : "", format(fmt, args...));
}

// Collects every line written while it lives; for tests and --log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
