/*
 * Supplies the rig that the skeleton tests share and writes it to a temporary asset folder with
 * its pictures. WriteTestRig has to run before the rig is loaded, because the loader refuses a rig
 * whose pictures are missing. The tests work out frames and positions from the numbers here: a
 * lasts 0.5 s, b 0.25 s, c 1 s, and swing 0.5 s with a hit half way. The loader tests also reach
 * bones, slots and keys by index, so a change of value or order here has to be followed there.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "TempAssets.h"

namespace dv::test {

// A small rig for the skeleton tests: root → body → arm → hand, a tool on the
// hand that an animation swaps, and a helmet that the "gold" skin replaces.
inline const char* const kTestRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 50},
    {"name": "arm", "parent": "body", "x": 20, "y": 10},
    {"name": "hand", "parent": "arm", "x": 30}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "tool", "bone": "hand", "attachment": "pick", "color": "#FFFFFF80"},
    {"name": "helmet", "bone": "body", "attachment": "helmet"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"sprite": "Images/Red"}},
      "tool": {"pick": {"sprite": "Images/Red", "x": 5}, "drill": {"sprite": "Images/Red", "rotation": 90}},
      "helmet": {"helmet": {"sprite": "Images/Red", "y": 20}}
    },
    "gold": {
      "helmet": {"helmet": {"sprite": "Images/Gold", "y": 22}},
      "tool": {"pick": {"sprite": "Images/Gold"}}
    }
  },
  "animations": {
    "a": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}},
    "b": {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 0.25, "x": 10}]}}},
    "c": {"duration": 1, "bones": {"hand": {"scale": [{"time": 0, "x": 1}, {"time": 1, "x": 2}]}}},
    "swing": {"duration": 0.5,
              "bones": {"arm": {"rotate": [{"time": 0, "angle": -30, "curve": "sineInOut"},
                                           {"time": 0.25, "angle": 30, "curve": "sineInOut"},
                                           {"time": 0.5, "angle": -30}]}},
              "events": [{"time": 0.25, "name": "hit"}]},
    "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}},
              "slots": {"tool": {"attachment": [{"time": 0, "name": "pick"}, {"time": 0.25, "name": "drill"},
                                                {"time": 0.4, "name": null}],
                                 "color": [{"time": 0, "color": "#FF0000"}, {"time": 0.5, "color": "#0000FF"}]}}}
  }
})";

// Writes a PNG of one colour under the asset root; relative includes the folder and the extension.
inline void WritePicture(const TempAssets& assets, const std::string& relative, SDL_Color colour, int w,
                         int h) {
    const auto file = assets.Root() / relative;
    // SDL_image does not create folders, so the picture's own has to exist before saving.
    std::filesystem::create_directories(file.parent_path());
    // RGBA32 keeps the bytes in the order red, green, blue, alpha on any machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A null rectangle fills the whole surface.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// The test rig as "Skeletons/Test", with its two 10 × 10 pictures.
inline void WriteTestRig(const TempAssets& assets) {
    // The rig names both pictures by path without ".png", so the file names below have to match
    // its sprites.
    assets.Write("Skeletons/Test.json", kTestRig);
    WritePicture(assets, "Images/Red.png", {255, 0, 0, 255}, 10, 10);
    WritePicture(assets, "Images/Gold.png", {255, 200, 0, 255}, 10, 10);
}

}  // namespace dv::test
