#pragma once
// The user-default store: typed values under string keys, kept in one XML
// file in the writable folder. flush() writes the file atomically (a
// temporary file renamed into place), so a crash never loses the old
// values.
//
// Bad files, each with one log line:
// - corrupt: set aside as "<file>.corrupt" (or ".corrupt-2", ".corrupt-3",
//   … when that name is taken; a copy is never overwritten) and the store
//   starts empty;
// - present but unreadable (no permission, a folder): left as it is; the
//   store runs on defaults in memory and flush() never overwrites it;
// - too big: the store keeps at most kMostKeys keys, with keys up to
//   kLongestKey and values up to kLongestValue bytes. The keys written
//   since the load are kept first, then the file's in their order, and the
//   next flush writes the bounded set.
#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault& instance();

    bool getBoolForKey(const std::string& key, bool def = false) const;
    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    double getDoubleForKey(const std::string& key, double def = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = {}) const;

    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    void setDoubleForKey(const std::string& key, double v);
    void setStringForKey(const std::string& key, const std::string& v);

    static constexpr size_t kMostKeys = 512;
    static constexpr size_t kLongestKey = 256;
    static constexpr size_t kLongestValue = 4096;

    // Writes the file; false (and a log line) when it cannot be written;
    // false without a line when the file was found unreadable at the load.
    // When the file already holds exactly these values nothing is written
    // (the start-up flushes the same two keys on every launch).
    bool flush();
    int flushCount() const { return flushes_; }
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }

    // Loads from `path` (tests and --data choose the folder).
    void load(const std::string& path);
    const std::string& path() const { return path_; }
    void clear() {
        values_.clear();
        written_.clear();
    }

private:
    UserDefault() = default;
    void ensureLoaded() const;
    bool readValues(const std::string& text);
    void setAside(const std::string& why);
    void trimToBound();
    std::map<std::string, std::string> values_;
    std::set<std::string> written_;              // keys set since the load
    std::map<std::string, std::string> onDisk_;  // what the file holds
    bool onDiskKnown_ = false;
    bool leaveFileAlone_ = false;
    bool overBound_ = false;
    std::string path_;
    mutable bool loaded_ = false;
    int flushes_ = 0;
};

}  // namespace engine
