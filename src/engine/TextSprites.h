#pragma once

#include <string>
#include <string_view>

namespace dv {

// The picture behind an inline sprite tag <sprite="atlas" name="x">. Every
// atlas keeps its icons in one folder, so the art for a new tag is one file:
//   "sprites1"  → Images/UI/TextSprites/<name>
//   "resource"  → Images/UI/TextSprites/Resource/<name>
//   other atlas → Images/UI/TextSprites/<atlas>/<name>
std::string TextSpritePath(std::string_view atlas, std::string_view name);

}  // namespace dv
