#pragma once

#include <string>
#include <vector>

namespace dv {

class GameObject;

// A contact sheet of a rig for the gallery: one labelled row per animation at
// `frames` moments spread over it (the first at its start, the last at its
// end), then every skin of the rig, each in its own animation at its start.
// Every skeleton is frozen at its moment. One rig pixel is one canvas pixel.
struct SkeletonSheet {
    struct Pose {
        std::string animation;
        std::string skin;
    };
    std::string rig;
    std::vector<Pose> rows;
    // One per skin in the rig's order; a skin left out stands in the first row's animation.
    std::vector<Pose> skins;
    int frames = 6;

    // Fills a 1080 × 1920 canvas.
    void Build(GameObject& canvas) const;
};

}  // namespace dv
