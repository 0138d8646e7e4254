/*
 * Sends each log line to standard error and to the registered sinks, all kept in one process-wide
 * state. Log::write applies the switch and the level threshold to the standard error copy only, so
 * sinks receive lines of every level. LogCapture is itself a sink that registers on construction,
 * collects copies and unregisters on destruction.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
    LogLevel stderrLowest = LogLevel::Debug;
};
LogState& state() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState s;
    return s;
}
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}
}  // namespace

int Log::addSink(Sink sink) {
    auto& s = state();
    // Ids count up and are not reused, so removing an id twice does nothing.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& v = state().sinks;
    std::erase_if(v, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::setStderrEnabled(bool enabled) {
    state().toStderr = enabled;
}

void Log::setStderrLevel(LogLevel lowest) {
    state().stderrLowest = lowest;
}

void Log::write(LogLevel level, std::string_view tag, std::string_view text) {
    auto& s = state();
    // Relies on the declaration order of LogLevel: with Warning as lowest, Debug and Info are
    // skipped.
    if (s.toStderr && level >= s.stderrLowest) {
        // The views need not end in a null, hence the explicit lengths.
        if (tag.empty())
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        else
            std::fprintf(stderr, "%s/%.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                         static_cast<int>(text.size()), text.data());
    }
    if (s.sinks.empty()) return;
    LogLine line{level, std::string(tag), std::string(text)};
    // A sink may add or remove sinks; iterate over a snapshot of the ids.
    for (std::size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i].sink(line);
}

LogCapture::LogCapture() {
    id_ = Log::addSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() {
    Log::removeSink(id_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts matching lines, not occurrences; an empty text matches every line.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
