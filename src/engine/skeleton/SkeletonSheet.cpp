#include "engine/skeleton/SkeletonSheet.h"

#include <algorithm>

#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/TextureCache.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace dv {

SkeletonSheet SkeletonSheet::AllAnimations(const std::string& rig, const std::string& skin) {
    SkeletonSheet sheet;
    sheet.rig = rig;
    for (const AnimationData& a : LoadSkeleton(rig)->animations) sheet.rows.push_back({a.name, skin});
    return sheet;
}

bool SkeletonSheet::Write(const std::string& pngPath) const {
    const auto data = LoadSkeleton(rig);
    const size_t skins = data->skins.size() - 1;  // the default skin is only shared parts
    const int columns = std::max<int>(frames, static_cast<int>(std::min<size_t>(skins, 10)));
    const int skinRows = static_cast<int>((skins + columns - 1) / columns);
    const int width = columns * cellWidth;
    const int height = static_cast<int>(rows.size() + skinRows) * cellHeight;

    auto target = RenderTarget::CreateHeadless(width, height);
    TextureCache textures(target->Renderer(), [](std::string_view path) {
        const auto file = Resources::Find(path, {".png"});
        return file ? file->string() : std::string{};
    });
    const Painter painter(target->Renderer(), Letterbox::Fit(width, height, width, height));
    painter.FillRect(0, 0, static_cast<float>(width), static_cast<float>(height),
                     Color::FromBytes(0xF0, 0xDD, 0xB4));

    World world;
    world.CreateScene("Sheet");
    auto* skeleton = world.CreateObject("Character")->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(rig);
    const auto* renderer = skeleton->GetGameObject().GetComponent<SkeletonRenderer>();
    const DrawContext context{textures, 1.f};

    // Cells alternate in tone so each one's extent shows; feet sit 24 px above a cell's bottom.
    const auto drawCell = [&](int column, int row) {
        const float x = static_cast<float>(column * cellWidth), y = static_cast<float>(row * cellHeight);
        if ((column + row) % 2 == 0)
            painter.FillRect(x, y, static_cast<float>(cellWidth), static_cast<float>(cellHeight),
                             Color::FromBytes(0xFF, 0xF4, 0xDC));
        const Affine2 place{1, 0, 0, -1, x + cellWidth / 2.f, y + cellHeight - 24.f};
        renderer->Draw(const_cast<Painter&>(painter), context, place);
    };

    for (size_t r = 0; r < rows.size(); ++r) {
        const AnimationData* a = data->FindAnimation(rows[r].animation);
        if (!a) continue;
        skeleton->SetSkin(rows[r].skin);
        for (int f = 0; f < frames; ++f) {
            skeleton->SetAnimation(a->name, false);
            skeleton->Advance(frames > 1 ? a->duration * f / (frames - 1) * (f == frames - 1 ? 0.999 : 1.0)
                                         : 0);
            drawCell(f, static_cast<int>(r));
        }
    }
    const std::string first = rows.empty() ? std::string() : rows.front().animation;
    for (size_t s = 0; s < skins; ++s) {
        skeleton->SetSkin(data->skins[s + 1].name);
        if (!first.empty()) skeleton->SetAnimation(first, false);
        drawCell(static_cast<int>(s % columns), static_cast<int>(rows.size() + s / columns));
    }
    return target->SavePng(pngPath);
}

}  // namespace dv
