#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/UserInfoEntity.h"
#include "engine/ComponentRegistry.h"
#include "services/CouponAnswer.h"
#include "services/WebClient.h"
#include "shell/BaseController.h"

namespace dv {

// The client of the game's own web service, a component of the central game
// object. Requests are form posts to the configured base address; transfers
// move on once a frame and never hold a frame up. When the central object
// goes (a wipe), pending requests go with it and their callbacks never run.
class APIHelper : public BaseController {
public:
    static void Describe(PropertyTable<APIHelper>&) {}

    static constexpr std::string_view COUPON = "coupon.php";
    static constexpr std::string_view INFO_UPDATE = "update.php";
    static constexpr std::string_view INFO_GET_FRIEND = "getInfo.php";

    // False while no base address is configured: nothing can be sent.
    bool Configured() const;
    // The base address followed by `path`, with exactly one slash between.
    std::string Url(std::string_view path) const;
    WebLimits Limits() const;

    // Exactly one of the two runs for every call, a frame later at the
    // earliest: `success` only for an answer that accepts the code
    // (JudgeCouponAnswer), `failed` for anything else, the time-out included.
    void SubmitCouponCode(const std::string& coupon, std::function<void(const CouponReward&)> success,
                          std::function<void()> failed);

    // Posts the player's entry to "update.php"; the answer is not read. The
    // caller decides whether anything may be sent at all (SharePlayerInfo).
    void UpdateInfo(const UserInfoEntity::Param& info);
    // Asks "getInfo.php" for the players with these ids. `done` runs once, a
    // frame later at the earliest: the players the service knows among them,
    // or nullopt when there was no usable answer (ParseFriendsAnswer).
    void getFriendInfo(const std::vector<std::string>& IDUsers,
                       std::function<void(std::optional<UserInfoEntity>)> callBack);
    // The record as the service's form receives it: one "data[Field]" per
    // field in declaration order, an int in decimal, a bool as 1 or 0.
    static FormFields InfoForm(const UserInfoEntity::Param& info);

    // A downloaded picture's sprite key, once it has been downloaded and
    // decoded in this run; empty before.
    std::string DownloadedPicture(const std::string& url) const;
    // Downloads and decodes a picture (PNG or JPEG, http or https only, at
    // most kMaxPictureBytes and kMaxPictureSide on a side). `done` runs once
    // with its sprite key, or with an empty key when it could not be had.
    WebClient::RequestId FetchPicture(const std::string& url, std::function<void(const std::string&)> done);
    static constexpr size_t kMaxPictureBytes = 256 * 1024;
    static constexpr int kMaxPictureSide = 512;

    WebClient& Client() { return client_; }

protected:
    void Update() override { client_.Poll(); }
    // Frames only while a request is under way: a quiet client lets a headless run jump.
    double NextFrameNeeded(double now) override { return client_.Pending() ? now : kNoFrameNeeded; }

private:
    WebClient client_;
};

}  // namespace dv
