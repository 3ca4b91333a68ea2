/*
 * Lays out a still sheet from the top down: a background, the rows of animation moments, then the
 * skins, ten to a row. Build first settles the skin poses and the number of rows, because row
 * height and character scale depend on that count. Fill, Label and Character then create children
 * of the canvas, each cell's background before the character that stands on it.
 */
#include "engine/skeleton/SkeletonSheet.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Letterbox.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBox.h"

namespace dv {
namespace {

constexpr Color kCream = Color::FromBytes(0xFF, 0xF4, 0xDC);
constexpr Color kCreamShade = Color::FromBytes(0xF0, 0xDD, 0xB4);
constexpr Color kTextDark = Color::FromBytes(0x3A, 0x2A, 0x1E);

void Fill(GameObject& parent, Vector2 centre, Vector2 size, Color color) {
    auto* image = CreateUiBox(parent, "Cell", centre, size)->AddComponent<Image>();
    image->SetSprite("Images/UI/Blank");
    image->SetType(Image::Type::Simple);
    image->SetColor(color);
}

void Label(GameObject& parent, const std::string& text, Vector2 topLeft) {
    const Vector2 size{520, 28};
    // CreateUiBox takes a centre, so the top left corner moves half a size right and down: {12,
    // 100} becomes {272, 86}.
    auto* label = CreateUiBox(parent, "Label", {topLeft.x + size.x / 2, topLeft.y - size.y / 2}, size)
                      ->AddComponent<RichTextLabel>();
    label->SetText(text);
    label->SetFontSize(24);
    label->SetColor(kTextDark);
    label->SetSize(size);
    label->SetAlignment(TextAlign::Left);
}

// A skeleton with its feet at `feet`, frozen `seconds` into the animation.
void Character(GameObject& parent, const std::string& rig, const SkeletonSheet::Pose& pose, double seconds,
               Vector2 feet, float scale) {
    GameObject* o = parent.GetWorld().CreateObject(pose.animation, &parent);
    o->GetTransform().SetLocalPosition({feet.x, feet.y, 0});
    o->GetTransform().SetLocalScale(scale);
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->SetSkeleton(rig);
    s->SetSkin(pose.skin);
    // Advance goes to the wanted moment in one step, and the zero time scale then holds it there.
    if (s->SetAnimation(pose.animation, false)) s->Advance(seconds);
    s->SetTimeScale(0);
}

}  // namespace

void SkeletonSheet::Build(GameObject& canvas) const {
    const auto data = LoadSkeleton(rig);
    std::vector<Pose> skinPoses;
    // Starts at 1, so the rig's first skin, the one a new SkeletonPose wears, gets no cell here.
    for (size_t i = 1; i < data->skins.size(); ++i) {
        const std::string& name = data->skins[i].name;
        const auto given =
            std::find_if(skins.begin(), skins.end(), [&](const Pose& p) { return p.skin == name; });
        skinPoses.push_back(given != skins.end() ? *given
                                                 : Pose{rows.empty() ? "" : rows.front().animation, name});
    }
    const int perSkinRow = 10;
    // Rounds up: 23 skins give (23 + 9) / 10 = 3 rows, none give 0.
    const int skinRows = static_cast<int>((skinPoses.size() + perSkinRow - 1) / perSkinRow);
    const int rowCount = static_cast<int>(rows.size()) + skinRows;
    const float w = kCanvasWidth, h = kCanvasHeight;
    // Up to 8 rows are 240 high on a 1920 canvas; 10 rows get 192 each, which makes the scale 162
    // / 170, about 0.95. The max keeps an empty sheet from dividing by zero.
    const float rowHeight = std::min(240.f, h / static_cast<float>(std::max(rowCount, 1)));
    // Characters stand up to about 170 px; crowded sheets shrink them to fit their rows.
    const float scale = std::min(1.f, (rowHeight - 30) / 170);

    Fill(canvas, {w / 2, h / 2}, {w, h}, kCreamShade);
    const auto rowTop = [&](int r) { return h - r * rowHeight; };
    for (size_t r = 0; r < rows.size(); ++r) {
        const float top = rowTop(static_cast<int>(r));
        const float cell = w / static_cast<float>(frames);
        const AnimationData* a = data->FindAnimation(rows[r].animation);
        for (int f = 0; f < frames; ++f) {
            if ((f + r) % 2 == 0)
                Fill(canvas, {(f + 0.5f) * cell, top - rowHeight / 2}, {cell, rowHeight}, kCream);
            // Dividing by frames - 1 puts the last cell on the end: 2 seconds over 6 frames gives
            // 0, 0.4, 0.8 and so on to 2. A single frame would divide by zero, so it takes 0, as
            // does an unknown animation.
            const double t = a && frames > 1 ? a->duration * f / (frames - 1) : 0;
            Character(canvas, rig, rows[r], t, {(f + 0.5f) * cell, top - rowHeight + 8}, scale);
        }
        Label(canvas, rows[r].animation + "  ·  " + rows[r].skin, {12, top - 4});
    }
    for (size_t i = 0; i < skinPoses.size(); ++i) {
        // With 4 animation rows, skin entry 12 lands in row 5, column 2.
        const int r = static_cast<int>(rows.size() + i / perSkinRow);
        const int column = static_cast<int>(i % perSkinRow);
        const float cell = w / perSkinRow, top = rowTop(r);
        if ((column + r) % 2 == 0)
            Fill(canvas, {(column + 0.5f) * cell, top - rowHeight / 2}, {cell, rowHeight}, kCream);
        Character(canvas, rig, skinPoses[i], 0, {(column + 0.5f) * cell, top - rowHeight + 8}, scale);
    }
    if (skinRows > 0) Label(canvas, "skins", {12, rowTop(static_cast<int>(rows.size())) - 4});
}

}  // namespace dv
