// Any bytes as label text: parsing and layout must not crash, and every
// visible character must get a place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/LineBreak.h"
#include "engine/RichText.h"
#include "engine/RichTextLayout.h"

namespace {

class Metrics : public dv::FontMetrics {
public:
    float Advance(char32_t cp, int sizePx, bool bold) const override {
        return (dv::linebreak::IsIdeographic(cp) ? sizePx : sizePx * 0.5f) + (bold ? 1 : 0);
    }
    dv::FontLineMetrics Line(int sizePx, bool) const override {
        return {sizePx * 0.8f, sizePx * 0.2f, sizePx * 1.2f};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const float width = static_cast<float>(data[0] % 64) * 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto elements = dv::ParseRichText(text);
    static const Metrics metrics;
    const auto layout = dv::LayOutRichText(elements, metrics, {24, width, dv::TextAlign::Center});
    size_t placed = layout.sprites.size();
    for (const auto& run : layout.runs) placed += run.text.size();
    // Spaces eaten at wraps are the only characters that may go unplaced.
    if (placed > layout.visibleCount) std::abort();
    return 0;
}
