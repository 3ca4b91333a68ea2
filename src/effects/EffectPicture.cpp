/*
 * Builds a picture object and fades it, hiding from callers whether a sprite or an image draws it.
 * Add picks the component from the space; the alpha functions look for whichever one is there, so
 * they need no space argument. Fade drives those two functions from a tween.
 */
#include "effects/EffectPicture.h"

#include <string>

#include "engine/CameraView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace dv::EffectPicture {

GameObject& Add(GameObject& parent, std::string_view name, std::string_view sprite, Vector2 at, int order,
                Space space, Color tint) {
    GameObject* picture = parent.GetWorld().CreateObject(std::string(name), &parent);
    picture->GetTransform().SetLocalPosition({at.x, at.y, 0});
    if (space == Space::World) {
        auto* renderer = picture->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::string(sprite));
        renderer->SetSortingOrder(order);
        renderer->SetTint(tint);
    } else {
        auto* image = picture->AddComponent<Image>();
        image->SetSprite(std::string(sprite));
        image->SetSortingOrder(order);
        image->SetColor(tint);
        // The image takes no part in raycasts, so an effect lying over a button does not catch the
        // taps meant for it.
        image->SetRaycastTarget(false);
    }
    return *picture;
}

float Alpha(const GameObject& picture) {
    if (const auto* sprite = picture.GetComponent<SpriteRenderer>()) return sprite->Tint().a;
    if (const auto* image = picture.GetComponent<Image>()) return image->GetColor().a;
    return 0;
}

void SetAlpha(GameObject& picture, float alpha) {
    if (auto* sprite = picture.GetComponent<SpriteRenderer>()) {
        // The whole colour is read back and only its alpha replaced, which keeps the tint given to
        // Add.
        Color c = sprite->Tint();
        c.a = alpha;
        sprite->SetTint(c);
    } else if (auto* image = picture.GetComponent<Image>()) {
        Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

Tween Fade(Scheduler& scheduler, GameObject& picture, float alpha, double seconds) {
    // The tween's callbacks hold a handle and test it before use, since the picture may be
    // destroyed while they still exist.
    Handle<GameObject> target(&picture);
    return scheduler.To<float>(
        &picture, [target] { return target ? Alpha(*target) : 0.f; },
        [target](const float& a) {
            if (target) SetAlpha(*target, a);
        },
        alpha, seconds);
}

float Length(Space space, float pixels) {
    return space == Space::World ? pixels / CameraView::kPixelsPerUnit : pixels;
}

}  // namespace dv::EffectPicture
