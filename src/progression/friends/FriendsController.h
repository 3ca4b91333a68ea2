#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/UserInfoEntity.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "shell/BaseController.h"

namespace dv {

// The friends the player follows, as the game's web service last told them,
// and the player's own entry beside them. A component of the central game
// object. Nothing is sent or asked for unless a service is set up and the
// player has turned sharing on in the settings: then the player's entry goes
// to the service and the friends' entries are asked for by id, at start, when
// sharing is turned on, when a friend is added and when the friends are shown.
class FriendsController : public BaseController {
public:
    static void Describe(PropertyTable<FriendsController>&) {}

    enum class AddResult { Added, NotAnId, OwnId, AlreadyThere, ListFull };

    // Whether friends can be asked for at all.
    bool Connected() const;
    // The player as the service is told (and as the views show the player).
    UserInfoEntity::Param MyInfo();
    // The player's id at the service, made on the device the first time it is asked for.
    const std::string& MyUserId();
    // The friends of the last answer, without the player; empty while not Connected.
    const UserInfoEntity& Friends() const { return friends_; }
    // The player and the friends, highest score first, ranked.
    UserInfoEntity Board();

    void Refresh();
    // The player's name or portrait changed: the service is told, the views redraw.
    void ProfileChanged();
    AddResult AddFriend(std::string_view id);
    // Stops following that friend: the id leaves the settings, and the friend the
    // views at once; false for an id that is not a friend's.
    bool RemoveFriend(std::string_view id);
    // The friends' ids the service was last asked for and did not know (mistyped, or
    // never shared): listed so that they can be removed too.
    const std::vector<std::string>& UnknownIds() const { return unknown_; }

    // The friends changed (an answer came, or sharing was turned off).
    CallbackList<> OnFriendsChangeCallback;

protected:
    void Awake() override;
    void Start() override { Refresh(); }

private:
    void OnSettingChange();

    UserInfoEntity friends_;
    std::vector<std::string> unknown_;
    bool sharing_ = false;
    // Answers to queries sent before sharing was turned off are dropped.
    int generation_ = 0;
};

}  // namespace dv
