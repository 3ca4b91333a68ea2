/*
 * Builds the pictures of friends who are in the current mine and stacks them beside their shafts.
 * Start and each change reported by the friends controller lead to UpdateUI, which clears the
 * strip and adds the matching friends again, so inMines_ holds the result of the latest pass.
 */
#include "mine/friends/FriendIcon.h"

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/CorridorController.h"
#include "progression/friends/FriendFBIconInMine.h"
#include "progression/friends/FriendsController.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(FriendIcon);

namespace {

FriendsController* Friends() {
    GameController* game = GameController::Instance();
    return game ? game->FriendsController.Get() : nullptr;
}

}  // namespace

void FriendIcon::Awake() {
    // The strip stands at height 0, so a picture's local y can be taken straight from its shaft's
    // y.
    GetGameObject().GetTransform().SetLocalPosition({kStripX, 0});
    if (FriendsController* friends = Friends())
        friends->OnFriendsChangeCallback.Add(this, [this] { UpdateUI(); });
}

void FriendIcon::UpdateUI(std::string_view sceneName) {
    if (sceneName != "Mine") return;
    // Clearing comes before the controller check, so without a friends controller the strip ends
    // up empty rather than stale.
    CreateFriendIcon(sceneName);
    FriendsController* friends = Friends();
    if (!friends) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    // The places are keyed within one continent's mines: only this mine's friends belong here.
    for (const UserInfoEntity::Param& info : friends->Friends().Params)
        if (info.CurrentContinent == save.CurrentContinent() && info.CurrentMine == save.CurrentMineIndex())
            AddFrienIconInMine(info);
}

// A picture may already be gone, so its handle is tested before its object is destroyed. Emptying
// the map lets the places fill from zero again.
void FriendIcon::CreateFriendIcon(std::string_view) {
    for (auto& [place, pictures] : inMines_)
        for (const Handle<FriendFBIconInMine>& picture : pictures)
            if (picture) GetWorld().Destroy(&picture->GetGameObject());
    inMines_.clear();
}

void FriendIcon::AddFrienIconInMine(const UserInfoEntity::Param& info) {
    std::vector<Handle<FriendFBIconInMine>>& here = inMines_[info.ShaftTotalIndex()];
    if (here.size() >= kMaxPerPlace) return;
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::FRIEND_FB_ICON, &GetGameObject());
    auto* picture = object ? object->GetComponent<FriendFBIconInMine>() : nullptr;
    if (!picture) {
        if (object) GetWorld().Destroy(object);
        return;
    }
    const int before = static_cast<int>(here.size());
    // Each picture moves right by a fifth of its width, 0.9 / 5 = 0.18, so the sixth stands at
    // 0.9.
    object->GetTransform().SetLocalPosition({kPictureWidth / 5 * static_cast<float>(before),
                                             CorridorController::ShaftY(info.CurrentShaft) + kAboveShaft});
    // Behind the ones already there, so the first stays whole on top.
    object->SetAsFirstSibling();
    picture->InitData(info);
    here.emplace_back(picture);
}

}  // namespace dv
