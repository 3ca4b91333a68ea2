// Friends and ranking in the running game: nothing leaves the device until
// the player turns sharing on; then the friends come from the real service on
// a local port and fill the dialogs and the mine's strip.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "mine/friends/FriendFBIconInMine.h"
#include "mine/friends/FriendIcon.h"
#include "progression/friends/DialogFriend.h"
#include "progression/friends/DialogFriendItem.h"
#include "progression/friends/DialogRanking.h"
#include "progression/friends/FriendsController.h"
#include "services/APIHelper.h"
#include "services/LocalServers.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

using namespace std::chrono_literals;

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
    void Boot(const std::string& base) {
        stage.services.config.apiBaseUrl = base;
        stage.services.config.webTimeoutSeconds = 2;
        stage.BootIntoMine();
        ASSERT_EQ(stage.ActiveScene(), "Mine");
    }
    FriendsController& Friends() { return *stage.Game().FriendsController; }
    SettingData& Settings() { return stage.Data().SettingData(); }
    FriendIcon& Strip() { return *stage.GetWorld().FindObjectOfType<FriendIcon>(); }
    size_t StripPictures() {
        size_t n = 0;
        for (const auto& [place, pictures] : Strip().FriendFBIconInMines()) n += pictures.size();
        return n;
    }
    template <class T>
    T& Dialog(DialogId id) {
        return *stage.Game().DialogController->Get<T>(id);
    }
    void Settle() {
        stage.RunUntilAnswered([&] { return stage.Game().APIHelper->Client().Pending() == 0; });
    }

    test::ShellStage stage;
};

TEST_F(FriendsTest, WhileSharingIsOffNothingIsSentAndThePlayerIsAlone) {
    std::atomic<int> requests{0};
    test::StandIn standIn([&](const httplib::Request&, httplib::Response& res, const test::StandIn&) {
        ++requests;
        res.set_content(
            R"({"Params": [{"UserId": "x", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1}]})",
            "application/json");
    });
    Boot(standIn.Base());
    Settings().SetFriendIds({"x"});
    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    dialog.InputFriendId->SetText("someone");
    dialog.ClickInvite();
    Dialog<DialogRanking>(DialogId::DialogRanking).OnShow();
    Friends().Refresh();
    stage.Run(1);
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
    Settings().SetSharePlayerInfo(true);
    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    stage.Run(0.5);
    EXPECT_FALSE(Friends().Connected());
    EXPECT_EQ(dialog.FriendItems().size(), 1u);
    EXPECT_TRUE(dialog.LoginGroup->ActiveSelf());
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
    ASSERT_EQ(Friends().Friends().Params.size(), 9u);
    // The player's own entry reached the service.
    EXPECT_EQ(service.Store().Players({Friends().MyUserId()}).size(), 1u);

    const auto& strip = Strip().FriendFBIconInMines();
    const UserInfoEntity::Param shaft2 = {"", "", "", 0, 0, 0, 2, 0, false};
    const UserInfoEntity::Param shaft1 = {"", "", "", 0, 0, 0, 1, 0, false};
    ASSERT_TRUE(strip.count(shaft2.ShaftTotalIndex()));
    EXPECT_EQ(strip.at(shaft2.ShaftTotalIndex()).size(), FriendIcon::kMaxPerPlace);
    EXPECT_EQ(strip.at(shaft1.ShaftTotalIndex()).size(), 1u);
    EXPECT_EQ(StripPictures(), 7u) << "the Sakura friend's shaft 2 is another mine's";

    auto& dialog = Dialog<DialogFriend>(DialogId::DialogFriend);
    dialog.OnShow();
    Settle();
    EXPECT_TRUE(dialog.InviteGroup->ActiveSelf());
    ASSERT_EQ(dialog.FriendItems().size(), 10u);  // the player and nine friends
    EXPECT_EQ(dialog.FriendItems()[0]->TextName->Text(), "Friend sakura");

    auto& ranking = Dialog<DialogRanking>(DialogId::DialogRanking);
    ranking.OnShow();
    ASSERT_EQ(ranking.ScoreItems().size(), 10u);
    int marked = 0;
    for (const auto& row : ranking.ScoreItems()) marked += row->IsMe->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(ranking.ScoreItems()[0]->TextRank->Text(), "1.");

    // Off again: the friends and their pictures go, and nothing more is asked.
    Settings().SetSharePlayerInfo(false);
    stage.Frame();
    EXPECT_TRUE(Friends().Friends().Params.empty());
    EXPECT_EQ(StripPictures(), 0u);
    EXPECT_EQ(dialog.FriendItems().size(), 1u);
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
    const Case cases[] = {
        {"  ruby-digger ", R::Added},
        {"ruby-digger", R::AlreadyThere},
        {"a&b=c", R::NotAnId},
        {"", R::NotAnId},
        {Friends().MyUserId(), R::OwnId},
    };
    for (const Case& c : cases) EXPECT_EQ(Friends().AddFriend(c.typed), c.result) << "'" << c.typed << "'";
    EXPECT_EQ(Settings().FriendIds(), std::vector<std::string>{"ruby-digger"});
    EXPECT_TRUE(ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA)).FriendIds() ==
                std::vector<std::string>{"ruby-digger"})
        << "written at once";
}

}  // namespace
}  // namespace dv
