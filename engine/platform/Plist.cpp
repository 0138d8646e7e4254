/*
 * Turns the top level of an XML property list into a map of text values, and offers two
 * independent decoders: Base64 to bytes, and gzip or zlib to plain data. Numbers stay text until
 * number() converts them, so a malformed one surfaces as the caller's fallback and not as a parse
 * error. The decoders report bad input as nullopt and share no state with the dictionary.
 */
#include "engine/platform/Plist.h"

#include <zlib.h>

#include <cstdlib>
#include <pugixml.hpp>

namespace engine {

std::optional<PlistDict> PlistDict::parse(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        if (error) *error = res.description();
        return std::nullopt;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        if (error) *error = "no <plist><dict>";
        return std::nullopt;
    }
    PlistDict out;
    std::string key;
    for (pugi::xml_node n : dict.children()) {
        std::string_view name = n.name();
        if (name == "key") {
            key = n.child_value();
            continue;
        }
        if (key.empty()) continue;
        if (name == "true")
            out.values_[key] = "1";
        else if (name == "false")
            out.values_[key] = "0";
        else if (name == "real" || name == "integer" || name == "string")
            out.values_[key] = n.child_value();
        // The key is spent by whatever element follows it, a skipped container included, so a
        // nested dict cannot pass its key on to the next value.
        key.clear();
    }
    return out;
}

// strtof takes the longest numeric prefix, so "12px" reads as 12, while text that does not start
// with a number gives the fallback.
float PlistDict::number(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : v;
}

std::string PlistDict::text(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

std::optional<std::string> decodeBase64(std::string_view in) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(in.size() * 3 / 4);
    unsigned acc = 0;
    int bits = 0;
    for (char c : in) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') break;
        int v = value(c);
        if (v < 0) return std::nullopt;
        // New bits enter at the low end and the oldest eight leave first. For "TWFu", T (19) and W
        // (22) make 1238 with 12 bits held; 1238 >> 4 is 77, the byte M, and 4 bits wait for the
        // next character.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xffu));
        }
    }
    return out;
}

std::optional<std::string> inflateData(std::string_view data) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return std::nullopt;  // gzip or zlib header
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        // Truncated input ends in Z_BUF_ERROR once no progress is possible, which stops the loop
        // and gives nullopt below.
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
        if (out.size() > (64u << 20)) rc = Z_DATA_ERROR;  // no picture is that big
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace engine
