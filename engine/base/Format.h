#pragma once
// printf-style formatting into a std::string. The game's log texts are
// printf formats ("%d View Scale", "Scale : %f"), so they are kept as such;
// this is a type-checked variadic template, not a C varargs function.
#include <cstdio>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
template <class T>
auto formatArg(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return v.c_str();
    else if constexpr (std::is_same_v<T, float>)
        return static_cast<double>(v);
    else
        return v;
}
}  // namespace detail

template <class... Args>
std::string format(const char* fmt, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return fmt ? std::string(fmt) : std::string();
    } else {
        char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        int n = std::snprintf(buf, sizeof buf, fmt, detail::formatArg(args)...);
        if (n < 0) return {};
        if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
        std::string out(static_cast<size_t>(n), '\0');
        std::snprintf(out.data(), out.size() + 1, fmt, detail::formatArg(args)...);
#pragma GCC diagnostic pop
        return out;
    }
}

}  // namespace engine
