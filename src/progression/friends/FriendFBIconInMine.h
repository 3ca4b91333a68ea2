#pragma once

#include "data/UserInfoEntity.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class FriendAvatar;

// A friend's picture: beside the shaft the friend digs in now (a sprite in
// the mine) or on the world map's area of the friend's mine (an image).
class FriendFBIconInMine : public Behaviour {
public:
    static void Describe(PropertyTable<FriendFBIconInMine>& t);

    Handle<FriendAvatar> Avatar;

    void InitData(const UserInfoEntity::Param& info);
    const UserInfoEntity::Param& Info() const { return info; }

private:
    UserInfoEntity::Param info;
};

}  // namespace dv
