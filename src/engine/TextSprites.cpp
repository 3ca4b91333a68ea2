/*
 * Builds sprite resource paths; "resource" maps to the capitalised folder "Resource", which
 * matters on case-sensitive file systems.
 */
#include "engine/TextSprites.h"

namespace dv {

std::string TextSpritePath(std::string_view atlas, std::string_view name) {
    std::string path = "Images/UI/TextSprites/";
    if (atlas == "resource") {
        path += "Resource/";
    } else if (atlas != "sprites1") {
        path += atlas;
        path += '/';
    }
    path += name;
    return path;
}

}  // namespace dv
