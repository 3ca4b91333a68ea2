// Gallery sheets of the desktop's advert break.
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "services/AdvertBreak.h"

namespace dv {

// The break just opened, counting down, and once it may be closed.
DV_GALLERY_SHEET(AdvertBreakCountdown, {"AdvertBreakCountdown",
                                        [](GameObject& canvas) { AdvertBreak::Build(canvas, nullptr, 1); }});
DV_GALLERY_SHEET(AdvertBreakClose,
                 {"AdvertBreakClose", [](GameObject& canvas) { AdvertBreak::Build(canvas, nullptr, 2); },
                  AdvertBreak::kSeconds + 0.5});

}  // namespace dv
