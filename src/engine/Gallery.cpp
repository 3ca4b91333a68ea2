/*
 * Keeps the process-wide list of gallery sheets and refuses duplicate names.
 */
#include "engine/Gallery.h"

#include <stdexcept>

namespace dv {

Gallery& Gallery::Global() {
    // Built on first use, so sheets registering during static initialisation find it ready.
    static Gallery gallery;
    return gallery;
}

bool Gallery::Add(GallerySheet sheet) {
    for (const GallerySheet& s : sheets_)
        if (s.name == sheet.name) throw std::logic_error("two gallery sheets named " + sheet.name);
    sheets_.push_back(std::move(sheet));
    return true;
}

}  // namespace dv
