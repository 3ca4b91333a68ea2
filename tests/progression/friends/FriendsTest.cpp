// Friends and ranking in the running game: nothing leaves the device until
// the player turns sharing on; then the friends come from the real service on
// a local port and fill the dialogs, the mine's strip and the world map's
// areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <thread>

#include "data/PlayerProfile.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "mine/friends/FriendIcon.h"
#include "progression/friends/DialogFriend.h"
#include "progression/friends/DialogFriendItem.h"
#include "progression/friends/DialogProfile.h"
#include "progression/friends/DialogRanking.h"
#include "progression/friends/FriendAvatar.h"
#include "progression/friends/FriendFBIconInMine.h"
#include "progression/friends/FriendIconInWorldmap.h"
#include "progression/friends/FriendsController.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/WorldMapController.h"
#include "services/APIHelper.h"
#include "services/LocalServers.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

using namespace std::chrono_literals;

// The name is made from the id, so "sakura" is shown as "Friend sakura". The avatar is left unset;
// a test that needs one fills it in afterwards.
dvservice::PlayerInfo Friend(std::string id, int score, int continent, int mine, int shaft) {
    dvservice::PlayerInfo p;
    p.UserId = id;
    p.Name = "Friend " + id;
    p.Score = score;
    p.CurrentContinent = continent;
    p.CurrentMine = mine;
    p.CurrentShaft = shaft;
    return p;
}

class FriendsTest : public ::testing::Test {
protected:
    // The address and the timeout have to be in the config before the boot, which is why each test
    // passes its service here. An empty base stands for no service at all. The ASSERT leaves only
    // this helper, not the test that called it.
    void Boot(const std::string& base) {
        stage.services.config.apiBaseUrl = base;
        stage.services.config.webTimeoutSeconds = 2;
        stage.BootIntoMine();
        ASSERT_EQ(stage.ActiveScene(), "Mine");
    }
    FriendsController& Friends() { return *stage.Game().FriendsController; }
    SettingData& Settings() { return stage.Data().SettingData(); }
    // Looked up in the world at each call and dereferenced unchecked, so it needs the mine scene
    // that Boot loads.
    FriendIcon& Strip() { return *stage.GetWorld().FindObjectOfType<FriendIcon>(); }
    // Counts the pictures over all places of the strip, so one standing at a wrong shaft still
    // shows up in the total.
    size_t StripPictures() {
        size_t n = 0;
        for (const auto& [place, pictures] : Strip().FriendFBIconInMines()) n += pictures.size();
        return n;
    }
    template <class T>
    T& Dialog(DialogId id) {
        return *stage.Game().DialogController->Get<T>(id);
    }
    // Plays the game until the client has no request waiting. Requests finish outside the frame
    // loop, so checks on what the service answered come after this call.
    void Settle() {
        stage.RunUntilAnswered([&] { return stage.Game().APIHelper->Client().Pending() == 0; });
    }

    // GoogleTest builds a new fixture for each test, so no settings, friends or stored preferences
    // carry over.
    test::ShellStage stage;
};

TEST_F(FriendsTest, WhileSharingIsOffNothingIsSentAndThePlayerIsAlone) {
    // Atomic because the handler runs on the server's thread while the test reads the count on its
    // own.
    std::atomic<int> requests{0};
    // Answers with a friend that would be visible in the views, so a request sent by mistake would
    // show in the rows as well as in the count.
    test::StandIn standIn([&](const httplib::Request&, httplib::Response& res, const test::StandIn&) {
        ++requests;
        res.set_content(
            R"({"Params": [{"UserId": "x", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1}]})",
            "application/json");
    });
    Boot(standIn.Base());
    // With an id in the list there is something to ask for, so the silence below comes from the
    // sharing setting and not from an empty list.
    Settings().SetFriendIds({"x"});
    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    dialog.InputFriendId->SetText("someone");
    dialog.ClickInvite();
    Dialog<DialogRanking>(DialogId::DialogRanking).OnShow();
    Friends().Refresh();
    stage.Run(1);
    // A real pause, since a stray request would travel on another thread and the game's clock does
    // not wait for it. The run afterwards gives the game the chance to take in an answer.
    std::this_thread::sleep_for(100ms);
    stage.Run(0.5);

    EXPECT_EQ(requests.load(), 0);
    EXPECT_FALSE(Friends().Connected());
    ASSERT_EQ(dialog.FriendItems().size(), 1u);
    EXPECT_TRUE(dialog.LoginGroup->ActiveSelf());
    EXPECT_FALSE(dialog.InviteGroup->ActiveSelf());
    ASSERT_EQ(Dialog<DialogRanking>(DialogId::DialogRanking).ScoreItems().size(), 1u);
    EXPECT_TRUE(Dialog<DialogRanking>(DialogId::DialogRanking).ScoreItems()[0]->IsMe->ActiveSelf());
    EXPECT_EQ(StripPictures(), 0u);
}

TEST_F(FriendsTest, WithNoServiceTheViewsShowThePlayerAloneAndSayWhy) {
    Boot("");
    // Sharing is on here, so the missing address is the one thing left that keeps the player
    // alone.
    Settings().SetSharePlayerInfo(true);
    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    stage.Run(0.5);
    EXPECT_FALSE(Friends().Connected());
    EXPECT_EQ(dialog.FriendItems().size(), 1u);
    EXPECT_TRUE(dialog.LoginGroup->ActiveSelf());
    // The group stays up to explain the state while its button goes, so the button is checked by
    // its own flag.
    EXPECT_FALSE(dialog.buttonLogin->GetGameObject().ActiveSelf()) << "no settings can fix a missing service";
    EXPECT_EQ(StripPictures(), 0u);
}

TEST_F(FriendsTest, SharedFriendsFillTheDialogsAndAtMostSixPicturesAShaftOfThisMineOnly) {
    test::RealService service;
    std::vector<std::string> ids;
    // Seven on the first mine's shaft 2, one on shaft 1, one on another continent's first mine.
    for (int i = 0; i < 7; ++i) {
        service.Store().SavePlayer(Friend("same-" + std::to_string(i), 10 + i, 0, 0, 2));
        ids.push_back("same-" + std::to_string(i));
    }
    service.Store().SavePlayer(Friend("upper", 3, 0, 0, 1));
    service.Store().SavePlayer(Friend("sakura", 99, 2, 0, 2));
    ids.insert(ids.end(), {"upper", "sakura", "unknown-id"});
    Boot(service.Base());
    Settings().SetFriendIds(ids);

    // The player turns sharing on in the settings.
    Settings().SetSharePlayerInfo(true);
    Settle();
    // Seven, one and one: the id the service does not know is not counted among the friends.
    ASSERT_EQ(Friends().Friends().Params.size(), 9u);
    // The player's own entry reached the service.
    EXPECT_EQ(service.Store().Players({Friends().MyUserId()}).size(), 1u);

    const auto& strip = Strip().FriendFBIconInMines();
    // Two bare entries that differ only in the shaft. They take the strip's keys from
    // ShaftTotalIndex, so the test does not write down how an index is computed.
    const UserInfoEntity::Param shaft2 = {"", "", "", 0, 0, 0, 2, 0, false};
    const UserInfoEntity::Param shaft1 = {"", "", "", 0, 0, 0, 1, 0, false};
    ASSERT_TRUE(strip.count(shaft2.ShaftTotalIndex()));
    // Seven friends play this shaft, and the seventh is left out. With the single one on shaft 1
    // that makes the 7 pictures counted below.
    EXPECT_EQ(strip.at(shaft2.ShaftTotalIndex()).size(), FriendIcon::kMaxPerPlace);
    EXPECT_EQ(strip.at(shaft1.ShaftTotalIndex()).size(), 1u);
    EXPECT_EQ(StripPictures(), 7u) << "the Sakura friend's shaft 2 is another mine's";

    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    Settle();
    EXPECT_TRUE(dialog.InviteGroup->ActiveSelf());
    // The player, nine friends, and last the id the service did not know.
    ASSERT_EQ(dialog.FriendItems().size(), 11u);
    // The rows run by score from the top: sakura's 99 stands before the 10 to 16 of the others.
    EXPECT_EQ(dialog.FriendItems()[0]->TextName->Text(), "Friend sakura");
    EXPECT_EQ(dialog.FriendItems()[10]->TextName->Text(), "unknown-id");
    EXPECT_EQ(dialog.FriendItems()[10]->TextArea->Text(), std::string(Text(DATA_TEXT::FRIENDS::NOT_FOUND)));

    auto& ranking = Dialog<DialogRanking>(DialogId::DialogRanking);
    ranking.OnShow();
    // One fewer than in the friends dialog: the ranking has the player and nine friends, but no
    // row for the unknown id, which has no score.
    ASSERT_EQ(ranking.ScoreItems().size(), 10u);
    // Counts the marks over all rows, because the player's place depends on the score and a second
    // marked row would be wrong too.
    int marked = 0;
    for (const auto& row : ranking.ScoreItems()) marked += row->IsMe->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(ranking.ScoreItems()[0]->TextRank->Text(), "1.");

    // Off again: the friends and their pictures go, and nothing more is asked.
    Settings().SetSharePlayerInfo(false);
    // One frame is enough, with no Settle and no new OnShow: turning sharing off clears the
    // friends locally and the open dialog falls back to the player's row.
    stage.Frame();
    EXPECT_TRUE(Friends().Friends().Params.empty());
    EXPECT_EQ(StripPictures(), 0u);
    EXPECT_EQ(dialog.FriendItems().size(), 1u);
}

// A friend's row, and the row of an id the service does not know, each remove their id: from the
// settings as written, from the views at once, and from answers still on their way.
TEST_F(FriendsTest, AFriendIsRemovedFromItsRow) {
    test::RealService service;
    service.Store().SavePlayer(Friend("ruby-digger", 5, 0, 0, 2));
    service.Store().SavePlayer(Friend("opal-digger", 7, 0, 0, 1));
    Boot(service.Base());
    Settings().SetFriendIds({"ruby-digger", "opal-digger", "mistyped"});
    Settings().SetSharePlayerInfo(true);
    Settle();
    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    Settle();
    // Searches anew at each use and gives null when the id has no row, which is what the checks
    // after a removal look for. A pointer kept across a removal could outlive its row.
    const auto row = [&](const std::string& id) -> DialogFriendItem* {
        for (const auto& item : dialog.FriendItems())
            if (item && item->Info().UserId == id) return item.Get();
        return nullptr;
    };
    // The player, two friends and the id nobody has.
    ASSERT_EQ(dialog.FriendItems().size(), 4u);
    ASSERT_NE(row(Friends().MyUserId()), nullptr);
    EXPECT_FALSE(row(Friends().MyUserId())->ButtonRemove->GetGameObject().ActiveSelf())
        << "the player's own row";
    ASSERT_NE(row("mistyped"), nullptr);
    // One picture each for the two friends; the mistyped id has a row in the dialog but no
    // picture.
    EXPECT_EQ(StripPictures(), 2u);

    // The checks that follow run without a frame or an answer in between, so the settings, the
    // toast, the rows and the strip all have to change within the click.
    row("ruby-digger")->ButtonRemove->Click();
    EXPECT_EQ(Settings().FriendIds(), (std::vector<std::string>{"opal-digger", "mistyped"}));
    EXPECT_EQ(stage.Game().ToastController->Text(), std::string(Text(DATA_TEXT::FRIENDS::REMOVED)));
    EXPECT_EQ(row("ruby-digger"), nullptr);
    EXPECT_EQ(StripPictures(), 1u);

    // An answer asked for before the removal brings nobody back.
    Friends().Refresh();
    // The refresh has already gone out with this id in its list, and Settle lets the answer in
    // only after the removal. The answer must not list the id as unknown again.
    row("mistyped")->ButtonRemove->Click();
    Settle();
    EXPECT_EQ(Settings().FriendIds(), std::vector<std::string>{"opal-digger"});
    EXPECT_TRUE(ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA)).FriendIds() ==
                std::vector<std::string>{"opal-digger"})
        << "written at once";
    ASSERT_EQ(dialog.FriendItems().size(), 2u);
    EXPECT_NE(row("opal-digger"), nullptr);
    EXPECT_TRUE(Friends().UnknownIds().empty());
    // The return value tells whether there was something to remove, so a repeated removal gives
    // false.
    EXPECT_FALSE(Friends().RemoveFriend("ruby-digger")) << "already gone";
}

// The profile's name and portrait reach the service and come back to a friend's game, which shows
// its own copy of the portrait; a name that cannot be shown is refused and nothing changes.
TEST_F(FriendsTest, TheProfileGoesToTheServiceAndFriendsSeeIt) {
    test::RealService service;
    dvservice::PlayerInfo other = Friend("opal-digger", 7, 0, 0, 1);
    // Goes straight into the service's store, standing for what a friend's own game would have
    // sent.
    other.UrlAvatar = PlayerProfile::AvatarUrl("elevator_senior");
    service.Store().SavePlayer(other);
    Boot(service.Base());
    Settings().SetFriendIds({"opal-digger"});
    Settings().SetSharePlayerInfo(true);
    Settle();

    auto& friends = Dialog<DialogFriend>(DialogId::DialogFriend);
    friends.OnShow();
    Settle();
    friends.ButtonProfile->Click();
    auto& profile = Dialog<DialogProfile>(DialogId::DialogProfile);
    ASSERT_TRUE(profile.isShowing());

    // The field keeps out what the keyboard should not type, but not every control character.
    profile.InputName->SetText("Ruby\u0085Ana");
    profile.Choose(1);
    profile.ButtonSave->Click();
    EXPECT_EQ(stage.Game().ToastController->Text(), std::string(Text(DATA_TEXT::PROFILE::BAD_NAME)));
    EXPECT_TRUE(profile.isShowing());
    EXPECT_TRUE(Settings().PlayerName().empty());
    // The portrait was chosen before the refused save. Name and portrait are taken together or not
    // at all, so neither reaches the settings.
    EXPECT_TRUE(Settings().PlayerAvatar().empty());

    // The spaces at the ends are cut and the one inside stays. The portrait is not chosen again:
    // the choice made before the refusal still holds in the open dialog.
    profile.InputName->SetText("  Ruby Ana ");
    profile.ButtonSave->Click();
    EXPECT_FALSE(profile.isShowing());
    Settle();
    EXPECT_EQ(Settings().PlayerName(), "Ruby Ana");
    EXPECT_EQ(Settings().PlayerAvatar(), "corridor_senior");
    const SettingData written = ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA));
    EXPECT_EQ(written.PlayerName(), "Ruby Ana") << "written at once";
    const std::vector<dvservice::PlayerInfo> mine = service.Store().Players({Friends().MyUserId()});
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].Name, "Ruby Ana");
    // The service gets the portrait's key behind a prefix, while the settings keep the bare key.
    EXPECT_EQ(mine[0].UrlAvatar, "deepvein:avatar/corridor_senior");

    // The friend's portrait is the game's own picture, not a download.
    DialogFriendItem* row = nullptr;
    for (const auto& item : friends.FriendItems())
        if (item && item->Info().UserId == "opal-digger") row = item.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Avatar->Picture(), "Images/UI/avatar/elevator_senior");
    // A picture fetched over the network would leave a request waiting here.
    EXPECT_EQ(stage.Game().APIHelper->Client().Pending(), 0);

    // Opened again, it shows what was saved; an empty name goes back to the default.
    profile.OnShow();
    EXPECT_EQ(profile.InputName->Text(), "Ruby Ana");
    EXPECT_EQ(profile.ChosenAvatar(), "corridor_senior");
    profile.InputName->SetText("");
    profile.OnClickSave();
    Settle();
    // The service is sent the default made from the user's id, not an empty name.
    EXPECT_EQ(service.Store().Players({Friends().MyUserId()})[0].Name,
              PlayerProfile::DefaultName(Friends().MyUserId()));
}

// The map over the mine: on each area the friends who play that mine, at most
// six, fanned to the right; none once sharing is off, and the map's unloading
// takes its listener with it.
TEST_F(FriendsTest, TheMapShowsAtMostSixPicturesOnEachAreaAFriendPlays) {
    test::RealService service;
    std::vector<std::string> ids;
    for (int i = 0; i < 7; ++i) {
        service.Store().SavePlayer(Friend("grass-" + std::to_string(i), 10 + i, 0, 0, 2));
        ids.push_back("grass-" + std::to_string(i));
    }
    service.Store().SavePlayer(Friend("sand", 3, 1, 1, 4));
    ids.push_back("sand");
    Boot(service.Base());
    Settings().SetFriendIds(ids);
    Settings().SetSharePlayerInfo(true);
    Settle();
    ASSERT_EQ(Friends().Friends().Params.size(), 8u);

    // Counted before the map loads, so the comparison after unloading does not depend on how many
    // other listeners the game has.
    const size_t listeners = Friends().OnFriendsChangeCallback.LiveCount();
    stage.GetWorld().LoadSceneAdditive(SCENE::WORLDMAP);
    stage.Frame();
    auto* icons = stage.GetWorld().FindObjectOfType<FriendIconInWorldmap>();
    ASSERT_NE(icons, nullptr);
    const auto& places = icons->FriendFBIconInWorldmap();
    // The grass friends, on continent 0 and mine 0, belong under key 0; sand, on continent 1 and
    // mine 1, under key 6. Both keys are checked first because at() throws on a missing one.
    ASSERT_TRUE(places.count(0) && places.count(6));
    EXPECT_EQ(places.at(0).size(), FriendIconInWorldmap::kMaxPerPlace) << "seven on the first mine";
    ASSERT_EQ(places.at(6).size(), 1u) << "Sand's second mine";
    auto* map = stage.GetWorld().FindObjectOfType<WorldMapController>();
    GameObject& second = places.at(0)[1]->GetGameObject();
    EXPECT_EQ(second.Parent(), map->GetAreaById(0)->GetGameObject().FindChild("FBFriend"));
    // The picture at index 1 stands one kShift to the right, which gives the step of the fan.
    EXPECT_FLOAT_EQ(second.GetComponent<RectTransform>()->AnchoredPosition().x, FriendIconInWorldmap::kShift);
    EXPECT_EQ(places.at(6)[0]->Info().UserId, "sand");
    // Each picture draws whole over the next one: its lowest part above the next one's highest.
    const auto orders = [](const FriendFBIconInMine& picture) {
        std::pair<int, int> lowHigh{INT_MAX, INT_MIN};
        for (const Drawable* part : picture.GetGameObject().GetComponentsInChildren<Drawable>())
            lowHigh = {std::min(lowHigh.first, part->SortingOrder()), std::max(lowHigh.second, part->SortingOrder())};
        return lowHigh;
    };
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Comparing
    // neighbours is enough, as the order then holds along the whole fan.
    for (size_t i = 0; i + 1 < places.at(0).size(); ++i)
        EXPECT_GT(orders(*places.at(0)[i]).first, orders(*places.at(0)[i + 1]).second) << i;

    Settings().SetSharePlayerInfo(false);
    stage.Frame();
    size_t shown = 0;
    // The icons object is still alive here, since the scene is unloaded only afterwards; the
    // pointer must not be used past that point.
    for (const auto& [place, pictures] : icons->FriendFBIconInWorldmap()) shown += pictures.size();
    EXPECT_EQ(shown, 0u);

    stage.GetWorld().UnloadScene(SCENE::WORLDMAP);
    stage.Frame();
    EXPECT_EQ(Friends().OnFriendsChangeCallback.LiveCount(), listeners);
}

TEST_F(FriendsTest, AFriendsIdIsAddedOnceAndOnlyWhenItIsOne) {
    test::RealService service;
    Boot(service.Base());
    Settings().SetSharePlayerInfo(true);
    using R = FriendsController::AddResult;
    struct Case {
        std::string typed;
        R result;
    };
    // The order matters: the second id is already there only because the first case added it, with
    // its spaces cut. The player's own id is read after the boot.
    const Case cases[] = {
        {"  ruby-digger ", R::Added},
        {"ruby-digger", R::AlreadyThere},
        {"a&b=c", R::NotAnId},
        {"", R::NotAnId},
        {Friends().MyUserId(), R::OwnId},
    };
    for (const Case& c : cases) EXPECT_EQ(Friends().AddFriend(c.typed), c.result) << "'" << c.typed << "'";
    // One entry after five attempts: the refused and repeated ones left no trace, and the id is
    // kept in its trimmed form.
    EXPECT_EQ(Settings().FriendIds(), std::vector<std::string>{"ruby-digger"});
    EXPECT_TRUE(ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA)).FriendIds() ==
                std::vector<std::string>{"ruby-digger"})
        << "written at once";
}

}  // namespace
}  // namespace dv
