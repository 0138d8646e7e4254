/*
 * Keeps settings as text in a map and converts them to and from bool, int, float and double at the
 * edges. The first get, set or flush loads the default file, unless load() was called with a path
 * before. Setters change only the map; nothing reaches the disk until flush() rewrites the whole
 * file from it.
 */
#include "engine/platform/UserDefault.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <sstream>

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

// Loading on first use from const getters is why the const is cast away; this works because the
// one instance is not itself a const object.
void UserDefault::ensureLoaded() const {
    if (loaded_) return;
    const_cast<UserDefault*>(this)->load(FileUtils::instance().writablePath() + kFileName);
}

void UserDefault::load(const std::string& path) {
    // Set before the file is read, so a missing or corrupt file also counts as loaded and is not
    // tried again by the next getter.
    loaded_ = true;
    path_ = path;
    values_.clear();
    if (!FileUtils::exists(path)) return;
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_file(path.c_str());
    pugi::xml_node root = doc.child("userDefaultRoot");
    if (!ok || !root) {
        std::string aside = path + ".corrupt";
        std::rename(path.c_str(), aside.c_str());
        log("UserDefault: \"%s\" is corrupt (%s); set aside as \"%s\", starting with defaults", path,
            ok ? "no root element" : ok.description(), aside);
        return;
    }
    for (pugi::xml_node n : root.children("value")) values_[n.attribute("key").value()] = n.text().get();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) const {
    ensureLoaded();
    auto it = values_.find(key);
    // Only the exact text "true" is true; a stored "1" reads as false, not as the default.
    return it == values_.end() ? def : it->second == "true";
}
int UserDefault::getIntegerForKey(const std::string& key, int def) const {
    ensureLoaded();
    auto it = values_.find(key);
    // The default covers a missing key only: text without a leading number reads as 0.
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

void UserDefault::setBoolForKey(const std::string& key, bool v) { setStringForKey(key, v ? "true" : "false"); }
void UserDefault::setIntegerForKey(const std::string& key, int v) { setStringForKey(key, std::to_string(v)); }
// Nine significant digits bring a float back unchanged (0.1f is stored as 0.100000001); a double
// needs seventeen.
void UserDefault::setFloatForKey(const std::string& key, float v) { setStringForKey(key, format("%.9g", v)); }
void UserDefault::setDoubleForKey(const std::string& key, double v) { setStringForKey(key, format("%.17g", v)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
    ensureLoaded();
    values_[key] = v;
}

bool UserDefault::flush() {
    ensureLoaded();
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
    // Counts attempts, so a write that fails is included.
    ++flushes_;
    if (!FileUtils::writeFileAtomically(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error)) {
        log("UserDefault: cannot write \"%s\": %s", path_, error);
        return false;
    }
    return true;
}

}  // namespace engine
