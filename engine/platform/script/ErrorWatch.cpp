/*
 * Registers a log sink for the object's lifetime that latches the first Error line, as "tag: text"
 * when it has a tag, and ignores later ones.
 */
#include "engine/platform/script/ErrorWatch.h"

#include "engine/base/Log.h"

namespace engine::script {

ErrorWatch::ErrorWatch() {
    sink_ = engine::Log::addSink([this](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Error || tripped_) return;
        tripped_ = true;
        first_ = line.tag.empty() ? line.text : line.tag + ": " + line.text;
    });
}

ErrorWatch::~ErrorWatch() {
    engine::Log::removeSink(sink_);
}

}  // namespace engine::script
