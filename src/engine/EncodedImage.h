#pragma once

#include <optional>
#include <string_view>

namespace dv {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size a PNG or JPEG file says it has, read from its header without
// decoding it, so that a small download claiming a huge picture can be turned
// away before it takes the memory. Other formats and cut headers: nullopt.
std::optional<ImageSize> EncodedImageSize(std::string_view bytes);

}  // namespace dv
