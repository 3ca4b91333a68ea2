#pragma once

// The bot's progress lines, as the binary writes them to standard error.
#include <sstream>
#include <string>
#include <vector>

namespace dv::test {

struct ProgressLine {
    double play = 0;  // seconds of game time in that run
    int mine = 0;     // mine order of the mine in play
    double cash = 0;
    double earned = 0;
    double income = 0;
    int shafts = 0;
    int managers = 0;
    int rocks = 0;
};

inline std::vector<ProgressLine> ProgressLines(const std::string& log) {
    std::vector<ProgressLine> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        // Event lines ("autoplay event play=…") carry no figures.
        if (line.find("autoplay ") == std::string::npos || line.find(" play=") == std::string::npos ||
            line.find(" earned=") == std::string::npos)
            continue;
        ProgressLine p;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            const size_t eq = word.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = word.substr(0, eq);
            const std::string value = word.substr(eq + 1);
            const double number = std::strtod(value.c_str(), nullptr);
            if (key == "play") p.play = number;
            if (key == "mine") p.mine = static_cast<int>(number);
            if (key == "cash") p.cash = number;
            if (key == "earned") p.earned = number;
            if (key == "income") p.income = number;
            if (key == "shafts") p.shafts = static_cast<int>(number);
            if (key == "managers") p.managers = static_cast<int>(number);
            if (key == "rocks") p.rocks = static_cast<int>(number);
        }
        lines.push_back(p);
    }
    return lines;
}

}  // namespace dv::test
