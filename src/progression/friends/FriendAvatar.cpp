/*
 * Shows a picture by its address on an Image or a SpriteRenderer. Show tries the cheapest source
 * first: a built-in portrait, then a picture already downloaded, then a fetch, with the
 * placeholder up in the meantime. At most one request is tracked, in request_, where 0 means none.
 */
#include "progression/friends/FriendAvatar.h"

#include "data/PlayerProfile.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureCache.h"
#include "engine/ui/Image.h"
#include "services/APIHelper.h"
#include "services/GameServices.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(FriendAvatar);

namespace {

APIHelper* Api() {
    GameController* game = GameController::Instance();
    return game ? game->APIHelper.Get() : nullptr;
}

const Texture* TextureOf(const std::string& sprite) {
    TextureCache* pictures = GameServices::Installed() ? GameServices::Current().pictures : nullptr;
    return pictures && !sprite.empty() ? pictures->Get(sprite) : nullptr;
}

}  // namespace

void FriendAvatar::Awake() {
    if (auto* image = GetGameObject().GetComponent<Image>()) placeholder_ = image->Sprite();
    if (auto* sprite = GetGameObject().GetComponent<SpriteRenderer>()) {
        // The placeholder and its width are taken before Show replaces the sprite; Apply scales
        // later pictures to that width.
        placeholder_ = sprite->Sprite();
        if (const Texture* shown = TextureOf(placeholder_))
            placeholderWidth_ = static_cast<float>(shown->width);
    }
}

void FriendAvatar::Show(const std::string& url) {
    // Dropping the earlier request first keeps a late answer for the old address from replacing
    // the new picture.
    Cancel();
    // One of the portraits every game carries: shown from here, nothing is fetched.
    if (const std::string portrait = PlayerProfile::AvatarSprite(url); !portrait.empty()) {
        Apply(portrait);
        return;
    }
    Apply({});
    APIHelper* api = Api();
    // An address with the portrait scheme that gets this far matched no portrait, so it keeps the
    // placeholder instead of being fetched.
    if (url.empty() || !api || url.starts_with(PlayerProfile::kAvatarScheme)) return;
    if (std::string known = api->DownloadedPicture(url); !known.empty()) {
        Apply(known);
        return;
    }
    // The callback holds a handle rather than this, so an answer arriving after the component is
    // gone does nothing.
    Handle<FriendAvatar> self(this);
    request_ = api->FetchPicture(url, [self](const std::string& picture) {
        FriendAvatar* avatar = self.Get();
        if (!avatar) return;
        avatar->request_ = 0;
        if (!picture.empty()) avatar->Apply(picture);
    });
}

void FriendAvatar::Apply(const std::string& picture) {
    picture_ = picture;
    const std::string& shown = picture.empty() ? placeholder_ : picture;
    if (auto* image = GetGameObject().GetComponent<Image>()) image->SetSprite(shown);
    if (auto* sprite = GetGameObject().GetComponent<SpriteRenderer>()) {
        sprite->SetSprite(shown);
        const Texture* texture = TextureOf(shown);
        // A placeholder 64 wide and a picture 128 wide give a scale of 0.5. If either width is
        // unknown or zero the scale is 1, which also avoids dividing by zero.
        const float scale = texture && texture->width > 0 && placeholderWidth_ > 0
                                ? placeholderWidth_ / static_cast<float>(texture->width)
                                : 1.f;
        GetGameObject().GetTransform().SetLocalScale(scale);
    }
}

void FriendAvatar::Cancel() {
    if (request_ == 0) return;
    if (APIHelper* api = Api()) api->Client().Cancel(request_);
    request_ = 0;
}

}  // namespace dv
