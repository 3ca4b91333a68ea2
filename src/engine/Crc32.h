#pragma once

#include <cstdint>
#include <string_view>

namespace dv {

// CRC-32 (the zlib/PNG polynomial): tells a damaged stored file from a sound one.
uint32_t Crc32(std::string_view bytes);

}  // namespace dv
