#pragma once
// The top-level dictionary of an XML property list, flattened to text and
// numbers (what particle files hold): <real>, <integer>, <string>, <true/>,
// <false/>; nested containers are skipped.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PlistDict {
public:
    // nullopt with `error` set when the text is not a property list with a
    // dictionary at its top.
    static std::optional<PlistDict> parse(std::string_view xml, std::string* error = nullptr);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    float number(const std::string& key, float fallback = 0) const;
    std::string text(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

// Base64 to bytes; whitespace is skipped, anything else invalid gives nullopt.
std::optional<std::string> decodeBase64(std::string_view text);
// Inflates gzip or zlib data; nullopt when it is neither.
std::optional<std::string> inflateData(std::string_view data);

}  // namespace engine
