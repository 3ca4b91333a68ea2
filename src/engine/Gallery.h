#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dv {

class GameObject;

// One contact sheet of `deepvein --headless --gallery DIR`: a whole canvas of
// one kind of thing (a widget, a dialog, a rig) in its states, so the look can
// be reviewed without playing to it. `build` fills the canvas it is given;
// the frames of `settleSeconds` run before the picture is taken, so presses,
// taps and animations it starts have happened.
struct GallerySheet {
    std::string name;  // the PNG's name, without ".png"
    std::function<void(GameObject& canvas)> build;
    double settleSeconds = 0.25;
};

// Every sheet, in registration order. Sheets register from their own .cpp:
//   DV_GALLERY_SHEET(Buttons, {"Buttons", [](GameObject& canvas) { ... }});
class Gallery {
public:
    static Gallery& Global();
    // A second sheet of one name is a programming error: it throws.
    bool Add(GallerySheet sheet);
    const std::vector<GallerySheet>& Sheets() const { return sheets_; }

private:
    std::vector<GallerySheet> sheets_;
};

#define DV_GALLERY_SHEET(Id, ...) \
    [[maybe_unused]] static const bool dv_gallery_##Id = ::dv::Gallery::Global().Add(__VA_ARGS__)

}  // namespace dv
