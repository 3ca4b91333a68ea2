/*
 * Writes log lines to stderr, dropping those below a process-wide minimum level and putting the
 * program name, if set, before the rest.
 */
#include "engine/Log.h"

#include <cstdio>

namespace dv::log {
namespace {
Level g_minimum = Level::Info;
const char* Prefix(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "";
}
std::string g_program;

}  // namespace

void SetProgramName(std::string name) {
    // The separating space is stored with the name, so "game" gives "game info: ..." and an empty
    // name leaves no gap.
    g_program = name.empty() ? std::string() : std::move(name) + " ";
}

void SetMinimumLevel(Level level) {
    g_minimum = level;
}

void Write(Level level, std::string_view message) {
    if (level < g_minimum) return;
    // A string_view need not end in a zero, so its length goes along as the precision.
    std::fprintf(stderr, "%s%s: %.*s\n", g_program.c_str(), Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace dv::log
