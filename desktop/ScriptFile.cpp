#include "ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

std::optional<std::string> readScriptFile(const std::string& path, std::string& error) {
    // Non-blocking, so that opening a pipe with no writer does not hang.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = "a folder, not a script";
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > kLargestScript) {
        error = "larger than " + std::to_string(kLargestScript >> 20) + " MB";
    } else {
        text.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;  // shrank while read
            done += static_cast<size_t>(n);
        }
        text.resize(done);
        ::close(fd);
        return text;
    }
    ::close(fd);
    return std::nullopt;
}

}  // namespace desktop
