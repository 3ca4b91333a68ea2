// Player info, friends and their pictures through the web client, against the
// real service and stand-ins on local ports.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "LocalServers.h"
#include "engine/RenderTarget.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "services/APIHelper.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

using namespace std::chrono_literals;

// The file's raw bytes, or an empty string when there is no such picture; the caller checks for
// that, as an empty body would make its cases meaningless.
std::string ShippedPng(std::string_view path) {
    const auto file = Resources::Find(path, {".png"});
    if (!file) return {};
    std::ifstream in(*file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FriendsWebTest : public ::testing::Test {
protected:
    FriendsWebTest() {
        stage.services.config.webTimeoutSeconds = 1;
        // The services keep a plain pointer to the cache, so the cache must outlive the stage. The
        // order of the members sees to it: the stage is declared last and destroyed first, then
        // the cache, its render target and SDL.
        stage.services.pictures = &textures;
    }
    void Boot(const std::string& base) {
        stage.services.config.apiBaseUrl = base;
        stage.Boot();
        stage.Frame();
    }
    APIHelper& Api() { return *stage.Game().APIHelper; }
    // The sprite key FetchPicture hands back ("" for none), and how often it called back.
    std::pair<std::string, int> Fetch(const std::string& url) {
        // Starts as something other than "", so that a callback that reports no picture differs
        // from no callback at all.
        std::string picture = "unset";
        int calls = 0;
        Api().FetchPicture(url, [&](const std::string& key) { picture = key, ++calls; });
        stage.RunUntilAnswered([&] { return calls > 0; });
        // Ten more frames after the first answer give a second callback the chance to show itself
        // in the count.
        for (int i = 0; i < 10; ++i) stage.Frame();
        return {picture, calls};
    }

    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view) { return std::string(); }};
    test::ShellStage stage;
};

TEST_F(FriendsWebTest, APlayersInfoGoesInAndComesBackAsAFriendsEntry) {
    test::RealService service;
    Boot(service.Base());
    UserInfoEntity::Param me;
    me.UserId = "ruby-digger";
    // The &, the = and the spaces would break the form apart if sent raw, and 金 tests bytes beyond
    // ASCII; the address below does the same with its own & and =.
    me.Name = "Ruby & Ana = 金";
    me.UrlAvatar = "https://pictures.example/a.png?size=2&x=1";
    me.Score = 42;
    me.CurrentContinent = 1;
    me.CurrentMine = 3;
    me.CurrentShaft = 17;
    me.IsMe = true;
    Api().UpdateInfo(me);
    // UpdateInfo is given no callback, so an empty list of pending requests is the sign that it is
    // done. Asking for the friend earlier could overtake the update.
    stage.RunUntilAnswered([&] { return Api().Client().Pending() == 0; });

    std::optional<UserInfoEntity> answer;
    int calls = 0;
    // An unknown id is left out of the answer without failing it: two ids asked for, one entry
    // back.
    Api().getFriendInfo({"nobody", "ruby-digger"},
                        [&](std::optional<UserInfoEntity> a) { answer = std::move(a), ++calls; });
    stage.RunUntilAnswered([&] { return calls > 0; });
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->Params.size(), 1u);
    UserInfoEntity::Param expected = me;
    expected.IsMe = false;  // the service keeps no such thing; the game decides it
    EXPECT_EQ(answer->Params[0], expected);
}

TEST_F(FriendsWebTest, TheRecordIsSentFieldByFieldInItsOrder) {
    UserInfoEntity::Param p;
    p.Name = "";
    p.UserId = "u";
    p.CurrentShaft = 7;
    p.IsMe = true;
    // Empty strings and zeros are sent as well, not skipped, and a bool goes as "1". The list is
    // compared in order, so a new or moved field in the record needs the same change here.
    const FormFields expected = {{"data[Name]", ""},          {"data[UserId]", "u"},
                                 {"data[UrlAvatar]", ""},     {"data[Rank]", "0"},
                                 {"data[Score]", "0"},        {"data[CurrentMine]", "0"},
                                 {"data[CurrentShaft]", "7"}, {"data[CurrentContinent]", "0"},
                                 {"data[IsMe]", "1"}};
    EXPECT_EQ(APIHelper::InfoForm(p), expected);
}

TEST_F(FriendsWebTest, AFriendsAnswerThatIsNoAnswerComesBackEmptyOnce) {
    test::StandIn standIn([](const httplib::Request&, httplib::Response& res, const test::StandIn&) {
        res.set_content("<html>Sign in to the hotel wifi</html>", "text/html");
    });
    Boot(standIn.Base());
    int calls = 0;
    // Starts as true, so the false expected below can only come from the callback.
    bool answered = true;
    Api().getFriendInfo({"a"}, [&](std::optional<UserInfoEntity> a) { answered = a.has_value(), ++calls; });
    stage.RunUntilAnswered([&] { return calls > 0; });
    for (int i = 0; i < 10; ++i) stage.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(answered);
}

TEST_F(FriendsWebTest, APictureIsShownOnlyFromTheWebAndOnlyWhenItIsASmallPictureThatDecodes) {
    const std::string png = ShippedPng("Images/UI/Friends/placeholder");
    ASSERT_FALSE(png.empty());
    test::StandIn standIn([&png](const httplib::Request& req, httplib::Response& res, const test::StandIn&) {
        if (req.path == "/ok.png") return res.set_content(png, "image/png");
        // The real picture followed by as many zero bytes as the limit allows, and so over it by
        // the picture's own length. Its start is still a proper picture, which leaves the size as
        // the reason to refuse it.
        if (req.path == "/huge.png")
            return res.set_content(png + std::string(APIHelper::kMaxPictureBytes, '\0'), "image/png");
        if (req.path == "/missing.png") {
            res.status = 404;
            return res.set_content(png, "image/png");  // a 404 page that happens to be a picture
        }
        res.set_content("<html>not a picture</html>", "text/html");
    });
    Boot(standIn.Base());
    const std::string base = standIn.Base();
    const test::fs::path local = test::ScratchDir("picture") / "local.png";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the fetch. It holds a picture that would decode, so the file address is what has to be
    // refused.
    std::ofstream(local, std::ios::binary) << png;

    struct Case {
        const char* name;
        std::string url;
        bool shown;
    };
    const Case cases[] = {
        {"a picture over http", base + "ok.png", true},
        {"larger than allowed", base + "huge.png", false},
        {"a 404", base + "missing.png", false},
        {"a page that is not a picture", base + "page.png", false},
        {"a file on this machine", "file://" + local.string(), false},
        {"another scheme", "ftp://127.0.0.1/ok.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [picture, calls] = Fetch(c.url);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(!picture.empty(), c.shown) << picture;
        // The later lookup by address must agree with the callback: the same key for a picture
        // that was shown, and nothing for a refused one.
        EXPECT_EQ(Api().DownloadedPicture(c.url), c.shown ? picture : std::string());
    }
    test::fs::remove_all(local.parent_path());
}

}  // namespace
}  // namespace dv
