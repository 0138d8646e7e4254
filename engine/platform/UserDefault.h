#pragma once
// The user-default store: typed values under string keys, kept in one XML
// file in the writable folder. flush() writes the file atomically (a
// temporary file renamed into place), so a crash never loses the old
// values. A corrupt file is set aside (renamed with ".corrupt") with a log
// line and the store starts empty.
#include <map>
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

    // Writes the file; false (and a log line) when it cannot be written.
    bool flush();
    int flushCount() const { return flushes_; }
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }

    // Loads from `path` (tests and --data choose the folder).
    void load(const std::string& path);
    const std::string& path() const { return path_; }
    void clear() { values_.clear(); }

private:
    UserDefault() = default;
    void ensureLoaded() const;
    std::map<std::string, std::string> values_;
    std::string path_;
    mutable bool loaded_ = false;
    int flushes_ = 0;
};

}  // namespace engine
