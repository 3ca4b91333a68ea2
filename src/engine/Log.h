#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace dv::log {

// Listed from least to most severe: Write compares levels with <, so a new one must go in at its
// rank.
enum class Level { Debug, Info, Warning, Error };

// One line to stderr, prefixed with the level. Tests can lower the noise.
void Write(Level level, std::string_view message);
void SetMinimumLevel(Level level);
// Put before the level on every line, so a line in a mixed log says whose it
// is; the running program's name (set at start-up), empty in tests.
void SetProgramName(std::string name);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace dv::log
