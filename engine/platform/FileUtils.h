#pragma once
// Where the game's files live: the read-only resource folder (pictures,
// particle files, sounds, the font) and the writable folder (user defaults,
// saved pictures). Writes go through writeFileAtomically so a crash never
// leaves a half-written file behind.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    void setResourceRoot(std::string dir);
    const std::string& resourceRoot() const { return resourceRoot_; }
    // Created when missing. Always ends with '/'. Temporary files that a
    // killed write left in it are removed.
    void setWritablePath(std::string dir);
    const std::string& writablePath() const { return writablePath_; }

    // The full path of a resource name ("Bg.ogg"); absolute paths are
    // returned unchanged. Returns the joined path even when the file does
    // not exist; use exists() to check.
    std::string fullPathForFilename(std::string_view name) const;
    static bool exists(const std::string& path);

    // Reads a resource by name or a file by absolute path. The game's
    // assets are read with readAsset, which checks what they are.
    std::optional<std::vector<uint8_t>> readFile(std::string_view nameOrPath) const;
    std::optional<std::string> readText(std::string_view nameOrPath) const;

    // Writes to a temporary file beside `path`, syncs it and renames it
    // over `path`. On failure the old file is untouched, `error` says why.
    // The temporary is the writer's own: "<path>.<pid>.tmp" (or, when that
    // name is taken, "<path>.<pid>-2.tmp", "-3", ...), created exclusively,
    // never through a symbolic link, and held under an exclusive lock
    // (flock) from its creation until it is renamed or removed. Two games
    // on one data folder therefore never write into, or remove, each
    // other's temporaries.
    static bool writeFileAtomically(const std::string& path, std::span<const uint8_t> data,
                                    std::string* error = nullptr);
    // Called with the path after every write that succeeded, where a
    // platform keeps its files in a store of its own (the browser's
    // IndexedDB) and must pass the write on. None by default.
    static void setWrittenObserver(std::function<void(const std::string& path)> observer);
    // Reads a regular file of at most `limit` bytes whole. A folder, a
    // device (/dev/zero never ends), a pipe (never waited on) or a larger
    // file is refused; `why` then says what it is.
    enum class ReadStatus { Read, Absent, Unreadable, TooBig, Outside };
    static ReadStatus readRegularFile(const std::string& path, size_t limit, std::string& text, std::string& why);

    // What an asset is, for the size it may have.
    enum class AssetKind { Picture, ParticleFile, Sound, Font, Table };
    // The largest file of each kind, far above every asset of the game
    // (its largest picture file is 135 KB, particle file 6 KB, sound 340 KB,
    // font 670 KB): pictures 8 MB, particle files 1 MB, sounds 16 MB,
    // fonts 8 MB, the resource folder's tables 1 MB.
    static size_t assetLimit(AssetKind kind);
    // Whether a resource name leads out of the resource folder: an
    // absolute name, or one that climbs out with "..".
    static bool leavesResources(std::string_view name);
    // Reads the asset `name` whole, only from inside the resource folder
    // (a name that leaves it is refused: Outside), only when it is a
    // regular file (a link is followed to one; a folder, pipe or device is
    // refused, and never waited on) and only up to the kind's limit.
    // `why` says what was refused; a refused asset is the same as a
    // missing one to the caller.
    ReadStatus readAsset(std::string_view name, AssetKind kind, std::string& bytes, std::string& why) const;
    // As readAsset for a resource name; an absolute path (one the engine or
    // a test chose, never a name taken from a file's content) is read as a
    // regular file of at most the kind's limit.
    ReadStatus readAssetOrFile(std::string_view nameOrPath, AssetKind kind, std::string& bytes, std::string& why) const;
    // The same checks without reading, for the libraries that open an
    // asset themselves (the font): Read when it may be opened at `path`.
    ReadStatus checkAsset(std::string_view name, AssetKind kind, std::string& path, std::string& why) const;

    // Removes the stale "*.tmp" files and links in `dir`, one log line
    // each: those no live writer holds locked (a write killed between
    // creating its temporary and renaming it). A temporary being written,
    // by this game or another one on the same folder, is left alone.
    static void removeStaleTemporaries(const std::string& dir);

    static constexpr const char* kTemporarySuffix = ".tmp";

private:
    // Creates and locks the writer's temporary for `path`; its name in
    // `tmp`. -1 (errno set) when none can be made.
    static int createTemporary(const std::string& path, std::string& tmp);

    std::string resourceRoot_ = "Resources/";
    // Picture loaders read the root on their own threads while a test may set it.
    mutable std::mutex rootMutex_;
    std::string writablePath_ = "./";
};

}  // namespace engine
