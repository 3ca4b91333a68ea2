#pragma once

#include <string>
#include <vector>

namespace dv {

// A contact sheet of a rig, for looking at its art: one row per animation,
// `frames` moments spread over it (the first at 0, the last just before the
// end of a loop or at the end of a one-shot), then a row of every skin in the
// first row's animation at its start. Rig pixels are sheet pixels.
struct SkeletonSheet {
    struct Row {
        std::string animation;
        std::string skin;
    };
    std::string rig;
    std::vector<Row> rows;
    int frames = 6;
    int cellWidth = 190;
    int cellHeight = 210;

    // Every animation of the rig with `skin`, in the file's order.
    static SkeletonSheet AllAnimations(const std::string& rig, const std::string& skin);

    // Renders the sheet headless and writes it as a PNG; false (logged) when it cannot.
    bool Write(const std::string& pngPath) const;
};

}  // namespace dv
