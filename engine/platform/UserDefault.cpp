/*
 * Keeps settings as text in a sorted map, loads them from the XML file on first use and writes
 * them back only on flush(). The typed getters and setters convert to and from that text, and
 * every setter ends in setStringForKey(). load() decides what flush() may do later: onDisk_ lets
 * it skip a write that would change nothing, and leaveFileAlone_ forbids writing over a file that
 * could not be read or moved. The class does no locking of its own.
 */
#include "engine/platform/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr const char* kFileName = "UserDefault.xml";
}

UserDefault& UserDefault::instance() {
    static UserDefault u;
    return u;
}

void UserDefault::ensureLoaded() const {
    if (loaded_) return;
    // The getters are const but may trigger the first load, hence the cast. An explicit load()
    // beforehand sets loaded_, so the default path is then not used.
    const_cast<UserDefault*>(this)->load(FileUtils::instance().writablePath() + kFileName);
}

namespace {

constexpr size_t kLargestFile = 128u << 20;  // beyond this a file is set aside unread

// Links the file to the first free "<path>.corrupt[-N]" and unlinks it:
// link() fails on a name that exists, so an earlier copy is never replaced.
std::string linkAside(const std::string& path) {
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".corrupt" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        // Only a taken name is worth another try; any other error ends the search, and the empty
        // result tells setAside() that the file was not moved.
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

void UserDefault::load(const std::string& path) {
    loaded_ = true;
    path_ = path;
    values_.clear();
    written_.clear();
    leaveFileAlone_ = false;
    overBound_ = false;
    onDisk_.clear();
    // Stays false on every path except a complete read within the bounds. A missing, set aside or
    // trimmed file therefore gets written by the next flush, even if the values are unchanged
    // since the load.
    onDiskKnown_ = false;
    std::string text, why;
    switch (FileUtils::readRegularFile(path, kLargestFile, text, why)) {
        case FileUtils::ReadStatus::Absent:
            return;
        case FileUtils::ReadStatus::Unreadable:
        case FileUtils::ReadStatus::Outside:  // never: a path, not a resource name
            leaveFileAlone_ = true;
            log("UserDefault: cannot read \"%s\" (%s); running on defaults in memory and leaving the file as it is",
                path, why);
            return;
        case FileUtils::ReadStatus::TooBig:
            setAside("too big: " + why);
            return;
        case FileUtils::ReadStatus::Read:
            break;
    }
    // On failure setAside() has already logged and chosen whether flush() may write, and the map
    // is still empty.
    if (!readValues(text)) return;
    if (!overBound_) {
        onDisk_ = values_;
        onDiskKnown_ = true;
    }
    if (overBound_)
        log("UserDefault: \"%s\" holds more than %zu keys or over-long entries; keeping %zu", path, kMostKeys,
            values_.size());
}

bool UserDefault::readValues(const std::string& text) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
    pugi::xml_node root = doc.child("userDefaultRoot");
    if (!ok || !root) {
        setAside(ok ? "no root element" : ok.description());
        return false;
    }
    for (pugi::xml_node n : root.children("value")) {
        std::string_view key = n.attribute("key").value();
        std::string_view value = n.text().get();
        // Sizes are in bytes. An over-long entry is skipped alone and reading goes on, so later
        // entries that fit are still taken until the map is full.
        if (key.size() > kLongestKey || value.size() > kLongestValue || values_.size() >= kMostKeys) {
            overBound_ = true;
            continue;
        }
        // emplace() does not replace, so the first of two entries with the same key wins.
        values_.emplace(key, value);
    }
    return true;
}

void UserDefault::setAside(const std::string& why) {
    std::string aside = linkAside(path_);
    if (aside.empty()) {
        // It stays where it is; writing over it would lose it.
        leaveFileAlone_ = true;
        log("UserDefault: \"%s\" is corrupt (%s) and cannot be set aside (%s); running on defaults in memory", path_,
            why, std::strerror(errno));
        return;
    }
    log("UserDefault: \"%s\" is corrupt (%s); set aside as \"%s\", starting with defaults", path_, why, aside);
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) const {
    ensureLoaded();
    auto it = values_.find(key);
    // Only the exact text "true" counts as true; a stored "1" or "True" reads as false, not as the
    // default.
    return it == values_.end() ? def : it->second == "true";
}
int UserDefault::getIntegerForKey(const std::string& key, int def) const {
    ensureLoaded();
    auto it = values_.find(key);
    // The default covers a missing key only: text that is present but not numeric reads as 0.
    return it == values_.end() ? def : std::atoi(it->second.c_str());
}
float UserDefault::getFloatForKey(const std::string& key, float def) const {
    return static_cast<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const std::string& key, double def) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? def : std::strtod(it->second.c_str(), nullptr);
}
std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool v) {
    setStringForKey(key, v ? "true" : "false");
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
    setStringForKey(key, std::to_string(v));
}
void UserDefault::setFloatForKey(const std::string& key, float v) {
    // Nine significant digits bring any finite float back unchanged, and seventeen do the same for
    // a double below; 0.1f is stored as "0.100000001".
    setStringForKey(key, format("%.9g", v));
}
void UserDefault::setDoubleForKey(const std::string& key, double v) {
    setStringForKey(key, format("%.17g", v));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
    // Must come before the write: a lazy load afterwards would clear the map and lose the new
    // value.
    ensureLoaded();
    // Over the bound, a new key takes the place of one read from the file
    // at the next flush; the keys written in this run are kept first.
    if (values_.size() >= kMostKeys && !values_.count(key)) overBound_ = true;
    values_[key] = v;
    written_.insert(key);
}

// Rebuilds the map with this run's keys first and fills the rest from the old one, where emplace()
// ignores keys already kept. With 512 keys from the file and one new key, the new one stays and
// 511 others follow in sorted order, so the last of them drops out.
void UserDefault::trimToBound() {
    if (!overBound_ || values_.size() <= kMostKeys) return;
    std::map<std::string, std::string> kept;
    for (const std::string& k : written_)
        if (kept.size() < kMostKeys) kept.emplace(k, values_[k]);
    for (auto& [k, v] : values_)
        if (kept.size() < kMostKeys) kept.emplace(k, v);
    values_ = std::move(kept);
}

bool UserDefault::flush() {
    ensureLoaded();
    if (leaveFileAlone_) return false;
    trimToBound();
    // Compared after trimming, so the test is against exactly the set that would be written. The
    // flush still counts in flushes_.
    if (onDiskKnown_ && values_ == onDisk_) {
        ++flushes_;
        return true;
    }
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("userDefaultRoot");
    for (auto& [k, v] : values_) {
        pugi::xml_node n = root.append_child("value");
        n.append_attribute("key") = k.c_str();
        n.text().set(v.c_str());
    }
    std::ostringstream out;
    doc.save(out);
    std::string text = out.str();
    std::string error;
    ++flushes_;
    if (!FileUtils::writeFileAtomically(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error)) {
        log("UserDefault: cannot write \"%s\": %s", path_, error);
        return false;
    }
    // Updated only after a successful write; after a failed one the next flush() tries again
    // instead of taking the file as current.
    onDisk_ = values_;
    onDiskKnown_ = true;
    return true;
}

}  // namespace engine
