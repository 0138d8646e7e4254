#include "AssetCheck.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"

namespace desktop {

namespace {

std::vector<std::string> readManifest(const std::string& root, std::string& where) {
    std::vector<std::string> names;
    for (std::string candidate : {root + "manifest.txt", std::string(AD_ASSET_MANIFEST)}) {
        std::ifstream in(candidate);
        if (!in) continue;
        where = candidate;
        std::string line;
        while (std::getline(in, line)) {
            if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
            size_t b = line.find_first_not_of(" \t\r");
            if (b == std::string::npos) continue;
            size_t e = line.find_last_not_of(" \t\r");
            names.push_back(line.substr(b, e - b + 1));
        }
        break;
    }
    return names;
}

std::string extension(const std::string& n) {
    auto dot = n.rfind('.');
    return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

}  // namespace

int checkAssets(const std::string& root) {
    std::string where;
    auto names = readManifest(root, where);
    if (names.empty()) {
        std::fprintf(stderr, "check-assets: no asset manifest found\n");
        return 1;
    }
    int pictures = 0, other = 0, bad = 0;
    auto& files = engine::FileUtils::instance();
    for (const auto& n : names) {
        std::string path = files.fullPathForFilename(n);
        if (!engine::FileUtils::exists(path)) {
            std::printf("missing: %s\n", n.c_str());
            ++bad;
            continue;
        }
        if (extension(n) == "png") {
            std::string error;
            if (!engine::Image::load(n, &error)) {
                std::printf("broken: %s (%s)\n", n.c_str(), error.c_str());
                ++bad;
                continue;
            }
            ++pictures;
        } else {
            ++other;
        }
    }
    std::printf("check-assets: %zu listed in %s: %d pictures, %d other files, %d missing or broken\n",
                names.size(), where.c_str(), pictures, other, bad);
    return bad == 0 ? 0 : 1;
}

}  // namespace desktop
