/*
 * Resolves resource names against a root folder, reads whole files into memory and replaces files
 * by way of a temporary neighbour. Both folder setters store strings that end in a slash, so
 * joining is plain concatenation. The two readers share that joining step, so a new root redirects
 * every later lookup by relative name. A file that cannot be opened for reading gives an empty
 * optional, while a failed write gives false and a message built from errno.
 */
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {
// An empty folder becomes "./", "data" becomes "data/" and "data/" stays as it is.
std::string withSlash(std::string dir) {
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir.push_back('/');
    return dir;
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

void FileUtils::setResourceRoot(std::string dir) {
    // Absolute, so that a later change of the working directory (or a
    // loader on another thread) still finds the files.
    std::error_code ec;
    fs::path abs = fs::absolute(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    // Normalising removes dot parts, so "a/../res" under /home becomes "/home/res/". If no
    // absolute path can be formed, the folder is kept as given.
    resourceRoot_ = withSlash(ec ? std::move(dir) : abs.lexically_normal().string());
}

void FileUtils::setWritablePath(std::string dir) {
    writablePath_ = withSlash(std::move(dir));
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (!name.empty() && name.front() == '/') return std::string(name);
    return resourceRoot_ + std::string(name);
}

bool FileUtils::exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(std::string_view nameOrPath) const {
    std::ifstream in(fullPathForFilename(nameOrPath), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> FileUtils::readText(std::string_view nameOrPath) const {
    std::ifstream in(fullPathForFilename(nameOrPath), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool FileUtils::writeFileAtomically(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    std::string tmp = path + ".tmp";
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot create " + tmp + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // write may take fewer bytes than asked, so each round resumes at done. A call interrupted by
    // a signal before it wrote anything is simply repeated.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // Syncing comes before the rename so that the final name does not come to point at contents
    // that are not yet on disk.
    if (::fsync(fd) != 0) { ::close(fd); return fail("cannot sync"); }
    if (::close(fd) != 0) return fail("cannot close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    return true;
}

}  // namespace engine
