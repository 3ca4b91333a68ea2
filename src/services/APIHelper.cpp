/*
 * Sends the game's requests to its web service and turns the answers into results for the caller.
 * A request is put together from Url() for the address, a set of form fields and Limits() for the
 * bounds, then handed to client_, whose Poll in Update moves it on; coupon and friend answers go
 * through JudgeCouponAnswer and ParseFriendsAnswer before the caller's callback runs. Pictures
 * take a side path: fetched by their full url, decoded into the shared TextureCache and found
 * again by DownloadedPicture under the same key.
 */
#include "services/APIHelper.h"

#include <functional>

#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "services/GameServices.h"

namespace dv {

DV_REGISTER_COMPONENT(APIHelper);

bool APIHelper::Configured() const {
    return !GameServices::Current().config.apiBaseUrl.empty();
}

// A base address without a closing slash gains one before the path is added; with no base address
// at all, COUPON comes out as plain "coupon.php".
std::string APIHelper::Url(std::string_view path) const {
    std::string url = GameServices::Current().config.apiBaseUrl;
    if (!url.empty() && url.back() != '/') url += '/';
    url += path;
    return url;
}

// Built anew for each request and returned by value, so a caller can set maxBodyBytes on its copy
// without touching any other request.
WebLimits APIHelper::Limits() const {
    const ServiceConfig& config = GameServices::Current().config;
    WebLimits limits;
    limits.timeoutSeconds = config.webTimeoutSeconds;
    limits.caFile = config.caFile;
    return limits;
}

void APIHelper::SubmitCouponCode(const std::string& coupon, std::function<void(const CouponReward&)> success,
                                 std::function<void()> failed) {
    // Without a base address the url is a bare path, which the client refuses
    // on its next poll: the caller hears back the same way as for any failure.
    client_.PostForm(Url(COUPON), {{"data[GiftCode]", coupon}}, Limits(),
                     [success = std::move(success), failed = std::move(failed)](const WebResponse& response) {
                         const auto reward =
                             response.ok ? JudgeCouponAnswer(response.status, response.body) : std::nullopt;
                         if (!response.ok) log::Info("coupon: not delivered ({})", response.error);
                         if (reward) {
                             // Tested inside the branch: joined to the condition above, an
                             // accepted code without a success callback would run failed instead.
                             if (success) success(*reward);
                         } else if (failed) {
                             failed();
                         }
                     });
}

FormFields APIHelper::InfoForm(const UserInfoEntity::Param& info) {
    const auto field = [](const char* name) { return std::string("data[") + name + "]"; };
    return {{field("Name"), info.Name},
            {field("UserId"), info.UserId},
            {field("UrlAvatar"), info.UrlAvatar},
            {field("Rank"), std::to_string(info.Rank)},
            {field("Score"), std::to_string(info.Score)},
            {field("CurrentMine"), std::to_string(info.CurrentMine)},
            {field("CurrentShaft"), std::to_string(info.CurrentShaft)},
            {field("CurrentContinent"), std::to_string(info.CurrentContinent)},
            {field("IsMe"), info.IsMe ? "1" : "0"}};
}

void APIHelper::UpdateInfo(const UserInfoEntity::Param& info) {
    // Neither the status nor the body is looked at, so an entry the service turns down leaves no
    // trace here.
    client_.PostForm(Url(INFO_UPDATE), InfoForm(info), Limits(), [](const WebResponse& response) {
        if (!response.ok) log::Info("player info: not delivered ({})", response.error);
    });
}

void APIHelper::getFriendInfo(const std::vector<std::string>& IDUsers,
                              std::function<void(std::optional<UserInfoEntity>)> callBack) {
    FormFields fields;
    // Ids are numbered by position, data[0], data[1] and so on; those past kMaxFriends are left
    // out, and an empty list still sends a request, without fields.
    for (size_t i = 0; i < IDUsers.size() && i < kMaxFriends; ++i)
        fields.emplace_back("data[" + std::to_string(i) + "]", IDUsers[i]);
    WebLimits limits = Limits();
    limits.maxBodyBytes = 256 * 1024;
    client_.PostForm(
        Url(INFO_GET_FRIEND), fields, limits, [callBack = std::move(callBack)](const WebResponse& response) {
            auto friends = response.ok ? ParseFriendsAnswer(response.status, response.body) : std::nullopt;
            if (!friends) log::Info("friends: no usable answer ({})", response.error);
            if (callBack) callBack(std::move(friends));
        });
}

namespace {

// std::hash promises equal results only within one run of the program, so these keys must not be
// saved.
std::string PictureKey(const std::string& url) {
    return "Downloaded/" + std::to_string(std::hash<std::string>{}(url));
}

}  // namespace

std::string APIHelper::DownloadedPicture(const std::string& url) const {
    TextureCache* pictures = GameServices::Current().pictures;
    const std::string key = PictureKey(url);
    return pictures && pictures->Has(key) ? key : std::string();
}

WebClient::RequestId APIHelper::FetchPicture(const std::string& url,
                                             std::function<void(const std::string&)> done) {
    WebLimits limits = Limits();
    limits.maxBodyBytes = kMaxPictureBytes;
    return client_.Get(url, limits, [url, done = std::move(done)](const WebResponse& response) {
        TextureCache* pictures = GameServices::Current().pictures;
        const std::string key = PictureKey(url);
        // An answer can arrive whole and still be an error page: the body of a 404 must not reach
        // the decoder.
        const bool fetched = response.ok && response.status >= 200 && response.status <= 299;
        // Two views may ask for the same picture at once: the second finds it decoded.
        const bool have = pictures && fetched &&
                          (pictures->AddEncoded(key, response.body, kMaxPictureSide) || pictures->Has(key));
        if (!have)
            log::Info("picture: {} not shown ({})", url,
                      fetched ? "not a picture we decode" : response.error);
        if (done) done(have ? key : std::string());
    });
}

}  // namespace dv
