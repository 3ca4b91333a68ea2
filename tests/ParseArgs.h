#pragma once

// Reads a command line the way main() gets it, the program name put in front.
#include <string>
#include <vector>

#include "engine/AppOptions.h"

namespace dv::test {

inline OptionsResult ParseArgs(std::vector<std::string> args, const ExtraOptions& extra = {}) {
    args.insert(args.begin(), "deepvein");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), extra);
}

}  // namespace dv::test
