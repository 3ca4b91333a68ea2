#pragma once

#include <string>
#include <string_view>

#include "data/ManagerArea.h"
#include "data/TableRows.h"
#include "engine/Color.h"

namespace dv {

class Image;
class RichTextLabel;

// How a manager shows wherever it is listed: its avatar in a frame of its
// rarity's colour (the art's rarity colours: junior grey-blue, senior blue,
// executive violet) with the rarity's mark at the frame's corner (a child
// named "RarityMark": a pip, a diamond, a star), and its rarity name in the
// rarity text colour.
Color ManagerFrameColor(int rarityID);
// The rarity name ("初级", "高级", "领导"); empty for a rarity the tables lack.
std::string_view ManagerRarityText(int rarityID);
// A manager picture (a skill or filter icon) only where it exists; a button
// under it stays tappable without one.
void ShowManagerPicture(Image* image, std::string_view sprite);
// Avatar, frame and rarity label of a manager of `area`; a null row shows the empty seat.
void ShowManagerLook(ManagerArea area, const ManagerEntity::Param* row, Image* frame, Image* avatar,
                     RichTextLabel* rarity);

}  // namespace dv
