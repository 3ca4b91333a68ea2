/*
 * Keeps a copy of a friend's entry for later lookup through Info and passes its picture address to
 * the avatar, if one is set.
 */
#include "progression/friends/FriendFBIconInMine.h"

#include "engine/GameObject.h"
#include "progression/friends/FriendAvatar.h"

namespace dv {

DV_REGISTER_COMPONENT(FriendFBIconInMine);

void FriendFBIconInMine::Describe(PropertyTable<FriendFBIconInMine>& t) {
    t.Add("Avatar", &FriendFBIconInMine::Avatar);
}

void FriendFBIconInMine::InitData(const UserInfoEntity::Param& entry) {
    info = entry;
    if (Avatar) Avatar->Show(entry.UrlAvatar);
}

}  // namespace dv
