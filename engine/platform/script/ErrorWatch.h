#pragma once
// Remembers the first error line of the log (a picture, particle file or
// sound that cannot be loaded, a failed assertion, a script step that
// failed) while it lives. Strict runs stop on it.
#include <string>

namespace engine::script {

class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    bool tripped() const { return tripped_; }
    const std::string& firstError() const { return first_; }

private:
    int sink_ = 0;
    bool tripped_ = false;
    std::string first_;
};

}  // namespace engine::script
