/*
 * Places friends' pictures on the world map's areas. UpdateUI destroys the pictures and adds one
 * for each friend in the controller's list; it runs at Start, for friends already known, and again
 * on each change. inWorldmap_ groups the handles by mine order, and the size of a group decides
 * where the next picture stands, how it is layered and whether there is room for it.
 */
#include "progression/friends/FriendIconInWorldmap.h"

#include "data/names/DataResources.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "progression/friends/FriendFBIconInMine.h"
#include "progression/friends/FriendsController.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(FriendIconInWorldmap);

namespace {

FriendsController* Friends() {
    GameController* game = GameController::Instance();
    return game ? game->FriendsController.Get() : nullptr;
}

}  // namespace

void FriendIconInWorldmap::Describe(PropertyTable<FriendIconInWorldmap>& t) {
    t.Add("WorldMap", &FriendIconInWorldmap::WorldMap);
}

void FriendIconInWorldmap::Awake() {
    // Bound to this component: the map's unloading takes the callback with it.
    if (FriendsController* friends = Friends())
        friends->OnFriendsChangeCallback.Add(this, [this] { UpdateUI(); });
}

void FriendIconInWorldmap::UpdateUI() {
    Clear();
    if (FriendsController* friends = Friends())
        for (const UserInfoEntity::Param& info : friends->Friends().Params) AddFriendIconInMap(info);
}

void FriendIconInWorldmap::Clear() {
    for (auto& [place, pictures] : inWorldmap_)
        for (const Handle<FriendFBIconInMine>& picture : pictures)
            if (picture) GetWorld().Destroy(&picture->GetGameObject());
    inWorldmap_.clear();
}

void FriendIconInWorldmap::AddFriendIconInMap(const UserInfoEntity::Param& info) {
    // With five mines per continent, continent 2 and mine 3 give 13.
    const int order = info.CurrentContinent * MINES_PER_CONTINENT + info.CurrentMine;
    AreaInMap* area = WorldMap ? WorldMap->GetAreaById(order) : nullptr;
    GameObject* place = area ? area->GetGameObject().FindChild("FBFriend") : nullptr;
    // Leaves before inWorldmap_ is indexed, so a mine without an area on the map gets no empty
    // group.
    if (!place) return;
    std::vector<Handle<FriendFBIconInMine>>& here = inWorldmap_[order];
    // Friends beyond the limit are dropped in list order; the earlier ones keep their places.
    if (here.size() >= kMaxPerPlace) return;
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::FRIEND_FB_ICON_UI, place);
    auto* picture = object ? object->GetComponent<FriendFBIconInMine>() : nullptr;
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!picture || !rect) {
        if (object) GetWorld().Destroy(object);
        return;
    }
    // The size is still the count before this picture, so the first stands at 0, the second at 40
    // and the third at 80.
    rect->SetAnchoredPosition({kShift * static_cast<float>(here.size()), 0});
    object->GetTransform().SetLocalScale(kScale);
    // Behind the ones already there, so the first stays whole on top: each picture's frame and
    // avatar draw together, a pair of orders under those of the picture before.
    const int lift = 2 * static_cast<int>(kMaxPerPlace - 1 - here.size());
    for (Drawable* part : object->GetComponentsInChildren<Drawable>())
        part->SetSortingOrder(part->SortingOrder() + lift);
    picture->InitData(info);
    // Added last, since the shift and the lift above both count only the pictures already there.
    here.emplace_back(picture);
}

}  // namespace dv
