/*
 * Keeps the followed friends' entries in step with the settings and the web service. The settings
 * own the list of ids; friends_ and unknown_ hold only what the last accepted answer said about
 * them. Refresh sends the player's entry and asks for the friends, and its callback filters the
 * answer, replaces both lists and tells the listeners. Adding a friend, a changed profile and
 * sharing being turned on all lead to Refresh, while removing a friend and turning sharing off
 * edit the lists directly.
 */
#include "progression/friends/FriendsController.h"

#include <algorithm>
#include <limits>
#include <random>

#include "data/DataManager.h"
#include "data/PlayerProfile.h"
#include "engine/Handle.h"
#include "services/APIHelper.h"
#include "shell/GameComponents.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(FriendsController);
DV_GAME_COMPONENT(FriendsController);

namespace {

SettingData& Settings() {
    return DataManager::Instance().SettingData();
}

APIHelper* Api() {
    GameController* game = GameController::Instance();
    return game ? game->APIHelper.Get() : nullptr;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The depth a player has dug: the shafts bought in every mine.
int ShaftsBought(const SavegameData& save) {
    long long shafts = 0;
    // Counts corridors with a level above zero: mines with levels 3, 1, 0 and 2, 0 give 3. The sum
    // is kept wide and capped, so it cannot overflow the int returned.
    for (const MineSavegame& mine : save.Mines)
        shafts +=
            std::count_if(mine.CorridorLevel.begin(), mine.CorridorLevel.end(), [](int l) { return l > 0; });
    return static_cast<int>(std::min<long long>(shafts, std::numeric_limits<int>::max()));
}

}  // namespace

void FriendsController::Awake() {
    BaseController::Awake();
    // Remembered so that OnSettingChange can tell a switch of sharing from a change to another
    // setting.
    sharing_ = Settings().SharePlayerInfo();
    DataManager::Instance().OnSettingChangeCallback.Add(this, [this] { OnSettingChange(); });
}

bool FriendsController::Connected() const {
    const APIHelper* api = Api();
    return api && api->Configured() && Settings().SharePlayerInfo();
}

const std::string& FriendsController::MyUserId() {
    if (Settings().UserId().empty()) {
        // Not the game's seeded random source: two players started with the
        // same seed must still get different ids.
        std::random_device device;
        // The alphabet has 32 signs, without l, o, 0 and 1, which are easily misread when an id is
        // typed by hand. As 32 divides the range of a 32-bit random value, the remainder favours
        // no sign.
        constexpr std::string_view kDigits = "abcdefghijkmnpqrstuvwxyz23456789";
        std::string id;
        for (int i = 0; i < 12; ++i) id += kDigits[device() % kDigits.size()];
        // Stored at once, so later calls return the same id.
        Settings().SetUserId(std::move(id));
    }
    return Settings().UserId();
}

UserInfoEntity::Param FriendsController::MyInfo() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    UserInfoEntity::Param me;
    me.UserId = MyUserId();
    me.Name =
        Settings().PlayerName().empty() ? PlayerProfile::DefaultName(me.UserId) : Settings().PlayerName();
    me.UrlAvatar = PlayerProfile::AvatarUrl(Settings().PlayerAvatar());
    me.Score = ShaftsBought(save);
    me.CurrentContinent = save.CurrentContinent();
    me.CurrentMine = save.CurrentMineIndex();
    const auto order = static_cast<size_t>(save.CurrentMine);
    // An index outside the saved mines counts no shafts; a negative one becomes huge in the cast
    // and fails the same test.
    const int shafts = order < save.Mines.size()
                           ? static_cast<int>(std::count_if(save.Mines[order].CorridorLevel.begin(),
                                                            save.Mines[order].CorridorLevel.end(),
                                                            [](int l) { return l > 0; }))
                           : 0;
    // A mine with no shaft bought yet still reports shaft 1.
    me.CurrentShaft = std::max(1, shafts);
    me.IsMe = true;
    return me;
}

UserInfoEntity FriendsController::Board() {
    UserInfoEntity board;
    board.Params.push_back(MyInfo());
    // Works on copies, so sorting the board leaves friends_ in the order of the answer.
    board.Params.insert(board.Params.end(), friends_.Params.begin(), friends_.Params.end());
    board.Sort();
    return board;
}

void FriendsController::Refresh() {
    APIHelper* api = Api();
    if (!api || !Connected()) return;
    // Sent before the check for friends, so a player who follows nobody is still known to the
    // service.
    api->UpdateInfo(MyInfo());
    const std::vector<std::string>& ids = Settings().FriendIds();
    if (ids.empty()) return;
    Handle<FriendsController> self(this);
    api->getFriendInfo(
        ids, [self, generation = generation_, asked = ids](std::optional<UserInfoEntity> answer) {
            FriendsController* friends = self.Get();
            // A failed request leaves the last known friends in place, and an answer from before a
            // switch of sharing is ignored.
            if (!friends || generation != friends->generation_ || !answer) return;
            const std::string& me = friends->MyUserId();
            const std::vector<std::string>& following = Settings().FriendIds();
            // An answer can come after a friend was removed: only ids still followed count.
            const auto followed = [&following](const std::string& id) {
                return std::find(following.begin(), following.end(), id) != following.end();
            };
            std::erase_if(answer->Params, [&](const UserInfoEntity::Param& p) {
                return p.UserId == me || !followed(p.UserId);
            });
            friends->unknown_.clear();
            // Goes through the ids asked for, not those followed now, so a friend added since is
            // not taken for unknown. If a, b and c were asked for, only a was answered and b has
            // been removed meanwhile, just c is listed.
            for (const std::string& id : asked)
                if (followed(id) &&
                    std::none_of(answer->Params.begin(), answer->Params.end(),
                                 [&id](const UserInfoEntity::Param& p) { return p.UserId == id; }))
                    friends->unknown_.push_back(id);
            // Moved only after the unknown ids are worked out, as that search reads the answer.
            friends->friends_ = std::move(*answer);
            friends->OnFriendsChangeCallback.Invoke();
        });
}

FriendsController::AddResult FriendsController::AddFriend(std::string_view typed) {
    const std::string id(Trim(typed));
    if (!ValidUserId(id)) return AddResult::NotAnId;
    if (id == MyUserId()) return AddResult::OwnId;
    std::vector<std::string> ids = Settings().FriendIds();
    // Tested before the limit, so an id already followed is reported as such even when the list is
    // full.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return AddResult::AlreadyThere;
    if (ids.size() >= kMaxFriends) return AddResult::ListFull;
    ids.push_back(id);
    Settings().SetFriendIds(std::move(ids));
    // Added means the id was saved; whether the service knows it shows only when the answer to
    // this request arrives.
    Refresh();
    return AddResult::Added;
}

void FriendsController::ProfileChanged() {
    Refresh();
    // Invoked without waiting for the service, so views redraw the player's own entry even when
    // not connected.
    OnFriendsChangeCallback.Invoke();
}

bool FriendsController::RemoveFriend(std::string_view id) {
    std::vector<std::string> ids = Settings().FriendIds();
    if (std::erase(ids, id) == 0) return false;
    Settings().SetFriendIds(std::move(ids));
    // Removes the entry and the unknown mark here, with no need of the service. An answer still
    // under way cannot bring the friend back, since Refresh keeps only ids still in the settings.
    std::erase_if(friends_.Params, [id](const UserInfoEntity::Param& p) { return p.UserId == id; });
    std::erase(unknown_, id);
    OnFriendsChangeCallback.Invoke();
    return true;
}

void FriendsController::OnSettingChange() {
    const bool sharing = Settings().SharePlayerInfo();
    if (sharing == sharing_) return;
    sharing_ = sharing;
    // Raised on both switches: a query sent at generation 0 finds 2 after sharing goes off and on
    // again, and its answer is dropped.
    ++generation_;
    if (sharing) {
        Refresh();
        return;
    }
    // Only the entries in memory are cleared; the followed ids stay in the settings, so turning
    // sharing on again asks for the same friends.
    friends_.Params.clear();
    unknown_.clear();
    OnFriendsChangeCallback.Invoke();
}

}  // namespace dv
