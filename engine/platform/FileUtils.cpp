#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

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
    std::string root = withSlash(ec ? std::move(dir) : abs.lexically_normal().string());
    std::lock_guard lock(rootMutex_);
    resourceRoot_ = std::move(root);
}

void FileUtils::setWritablePath(std::string dir) {
    writablePath_ = withSlash(std::move(dir));
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    removeStaleTemporaries(writablePath_);
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the "*.tmp" entry at `p` is stale: a link or anything but a
// regular file (no writer makes those), or a regular file that no writer
// holds locked. A stale regular file is returned locked in `held`, so that
// no writer can take it up before it is removed.
bool staleTemporary(const char* p, int& held) {
    held = -1;
    struct stat named {};
    if (::lstat(p, &named) != 0) return false;
    if (!S_ISREG(named.st_mode)) return !S_ISDIR(named.st_mode);
    int fd = ::open(p, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP;  // it became a link meanwhile
    struct stat opened {};
    // A writer holds its temporary locked from creation to rename.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 || ::lstat(p, &named) != 0 ||
        !sameFile(opened, named)) {
        ::close(fd);
        return false;
    }
    held = fd;
    return true;
}

}  // namespace

void FileUtils::removeStaleTemporaries(const std::string& dir) {
    // A write killed between creating its temporary file and renaming it
    // leaves "<name>...tmp" behind, unlocked (the lock dies with its
    // process); nothing else in the folder ends that way.
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != kTemporarySuffix) continue;
        int held = -1;
        if (!staleTemporary(p.c_str(), held)) continue;
        if (::unlink(p.c_str()) == 0) log("FileUtils: removed the stale temporary file \"%s\"", p.string());
        if (held >= 0) ::close(held);
    }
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

size_t FileUtils::assetLimit(AssetKind kind) {
    switch (kind) {
        case AssetKind::Picture:
            return 8u << 20;
        case AssetKind::ParticleFile:
            return 1u << 20;
        case AssetKind::Sound:
            return 16u << 20;
        case AssetKind::Font:
            return 8u << 20;
        case AssetKind::Table:
            return 1u << 20;
    }
    return 1u << 20;
}

bool FileUtils::leavesResources(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return true;
    // Lexically: "a/../b.png" stays inside, "../x" and "a/../../x" do not.
    int depth = 0;
    size_t at = 0;
    while (at <= name.size()) {
        size_t slash = name.find('/', at);
        if (slash == std::string_view::npos) slash = name.size();
        std::string_view part = name.substr(at, slash - at);
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        at = slash + 1;
    }
    return false;
}

FileUtils::ReadStatus FileUtils::checkAsset(std::string_view name, AssetKind kind, std::string& path,
                                            std::string& why) const {
    if (leavesResources(name)) {
        why = "the name leads outside the resources folder";
        return ReadStatus::Outside;
    }
    path = resourceRoot_ + std::string(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return errno == ENOENT ? ReadStatus::Absent : ReadStatus::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
        return ReadStatus::Unreadable;
    }
    if (static_cast<unsigned long long>(st.st_size) > assetLimit(kind)) {
        why = std::to_string(static_cast<long long>(st.st_size)) + " bytes, more than " +
              std::to_string(assetLimit(kind)) + " for its kind";
        return ReadStatus::TooBig;
    }
    return ReadStatus::Read;
}

FileUtils::ReadStatus FileUtils::readAsset(std::string_view name, AssetKind kind, std::string& bytes,
                                           std::string& why) const {
    if (leavesResources(name)) {
        why = "the name leads outside the resources folder";
        return ReadStatus::Outside;
    }
    std::string root;
    {
        std::lock_guard lock(rootMutex_);
        root = resourceRoot_;
    }
    ReadStatus status = readRegularFile(root + std::string(name), assetLimit(kind), bytes, why);
    if (status == ReadStatus::TooBig) why += " for its kind";
    return status;
}

FileUtils::ReadStatus FileUtils::readAssetOrFile(std::string_view nameOrPath, AssetKind kind, std::string& bytes,
                                                 std::string& why) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/')
        return readRegularFile(std::string(nameOrPath), assetLimit(kind), bytes, why);
    return readAsset(nameOrPath, kind, bytes, why);
}

FileUtils::ReadStatus FileUtils::readRegularFile(const std::string& path, size_t limit, std::string& text,
                                                 std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return errno == ENOENT ? ReadStatus::Absent : ReadStatus::Unreadable;
    }
    struct stat st {};
    ReadStatus result = ReadStatus::Read;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        result = ReadStatus::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
        result = ReadStatus::Unreadable;
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        why = std::to_string(static_cast<long long>(st.st_size)) + " bytes, more than " + std::to_string(limit);
        result = ReadStatus::TooBig;
    } else {
        text.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                result = ReadStatus::Unreadable;
                break;
            }
            if (n == 0) break;  // shrank while read
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    return result;
}

int FileUtils::createTemporary(const std::string& path, std::string& tmp) {
    // Exclusively and never through a link: a planted temporary link must
    // not make the game write outside its folder, and a name that is taken
    // (another writer's, a leftover, a planted one) is never reused or
    // removed here; the next name is tried.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr int kNames = 16, kTries = 64;
    const std::string stem = path + "." + std::to_string(static_cast<long>(::getpid()));
    int index = 1;
    for (int tries = 0; tries < kTries && index <= kNames; ++tries) {
        tmp = stem + (index == 1 ? std::string() : "-" + std::to_string(index)) + kTemporarySuffix;
        int fd = ::open(tmp.c_str(), kFlags, 0644);
        if (fd < 0) {
            if (errno != EEXIST) return -1;
            ++index;
            continue;
        }
        // Locked before anything is written. A start that found the file
        // in the moment between its creation and the lock took it for stale
        // and removed it when the name no longer leads to this file: then
        // it is made again under the same name.
        struct stat opened {
        }, named{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(tmp.c_str(), &named) == 0 &&
            sameFile(opened, named))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

namespace {
std::function<void(const std::string&)>& writtenObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

void FileUtils::setWrittenObserver(std::function<void(const std::string& path)> observer) {
    writtenObserver() = std::move(observer);
}

bool FileUtils::writeFileAtomically(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    std::string tmp;
    int fd = createTemporary(path, tmp);
    if (fd < 0) {
        if (error) *error = "cannot create a temporary file for " + path + ": " + std::strerror(errno);
        return false;
    }
    // The lock is held until the descriptor closes, after the rename or
    // the removal: the temporary is never seen unlocked while it exists.
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        ::close(fd);
        return false;
    };
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot sync");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    // Written and synced before the rename: closing cannot lose the data.
    ::close(fd);
    if (writtenObserver()) writtenObserver()(path);
    return true;
}

}  // namespace engine
