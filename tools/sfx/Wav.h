#pragma once

#include <string>
#include <vector>

namespace dv::sfx {

// 16-bit PCM mono. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace dv::sfx
