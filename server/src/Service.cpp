/*
 * Answers the game's form posts with JSON, keeping what it is told in a Store that the caller
 * owns. The constructor picks plain http or https, caps the body size and installs the handlers
 * through Route(); the caller must then Bind() before Serve(), which holds its thread until
 * Stop(). The handlers read and check their form fields first and share one mutex, taken just for
 * the store call and the answer. A coupon post without a code or a player post with bad fields
 * gets status 400, while a refused coupon is still a 200 whose "ok" is false.
 */
#include "Service.h"

#include <httplib.h>

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>

namespace dvservice {
namespace {

using nlohmann::json;

// The most ids one friends query may ask for.
constexpr int kMaxIds = 200;
// 64 KiB, that is 65536 bytes; httplib turns down a longer body with status 413.
constexpr size_t kMaxBody = 64 * 1024;

void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// An absent field and an empty one look the same to the callers: both come back as an empty
// string.
std::string Field(const httplib::Request& req, const std::string& name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// An int field; absent means 0, anything else that is not a whole number fails.
bool IntField(const httplib::Request& req, const std::string& name, int& out) {
    const std::string text = Field(req, name);
    if (text.empty()) {
        out = 0;
        return true;
    }
    // from_chars accepts no leading space or plus sign and reports a value too big for an int. The
    // end check refuses leftovers: "12abc" stops at 'a', so it fails although 12 was read.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

json ToJson(const PlayerInfo& p) {
    return {{"Name", p.Name},
            {"UserId", p.UserId},
            {"UrlAvatar", p.UrlAvatar},
            {"Score", p.Score},
            {"CurrentMine", p.CurrentMine},
            {"CurrentShaft", p.CurrentShaft},
            {"CurrentContinent", p.CurrentContinent}};
}

}  // namespace

Service::Service(Store& store, const TlsFiles* tls) : store_(store) {
    if (tls)
        server_ = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
    else
        server_ = std::make_unique<httplib::Server>();
    server_->set_payload_max_length(kMaxBody);
    Route();
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the full
// type to delete it.
Service::~Service() = default;

int Service::Bind(const std::string& host, int port) {
    // TLS files that httplib could not load show up here, as a server that is not valid, so -1
    // does not always mean the port is taken.
    if (!server_->is_valid()) return -1;
    if (port == 0) return server_->bind_to_any_port(host.c_str());
    return server_->bind_to_port(host.c_str(), port) ? port : -1;
}

bool Service::ServePictures(const std::string& folder) {
    return server_->set_mount_point("/pictures", folder);
}

void Service::Serve() {
    server_->listen_after_bind();
}

bool Service::Serving() const {
    return server_->is_running();
}

void Service::Stop() {
    server_->stop();
}

// Each handler captures its own shared_ptr to the mutex, which therefore outlives this function
// and lasts as long as the handlers do.
void Service::Route() {
    // httplib answers on several threads; SQLite's connection is used by one at a time.
    auto lock = std::make_shared<std::mutex>();

    server_->Post("/coupon.php", [this, lock](const httplib::Request& req, httplib::Response& res) {
        const std::string code = Field(req, "data[GiftCode]");
        if (code.empty()) return Answer(res, 400, {{"ok", false}, {"reason", "missing code"}});
        std::lock_guard guard(*lock);
        const RedeemResult result = store_.Redeem(code);
        switch (result.outcome) {
            case Redemption::Accepted:
                return Answer(res, 200, {{"ok", true}, {"superCash", result.superCash}});
            case Redemption::UsedUp:
                return Answer(res, 200, {{"ok", false}, {"reason", "used up"}});
            case Redemption::Unknown:
                break;
        }
        Answer(res, 200, {{"ok", false}, {"reason", "unknown"}});
    });

    server_->Post("/update.php", [this, lock](const httplib::Request& req, httplib::Response& res) {
        PlayerInfo p;
        p.UserId = Field(req, "data[UserId]");
        p.Name = Field(req, "data[Name]");
        p.UrlAvatar = Field(req, "data[UrlAvatar]");
        // A number the post leaves out is stored as 0, replacing what the player's row held
        // before.
        const bool numbers = IntField(req, "data[Score]", p.Score) &&
                             IntField(req, "data[CurrentMine]", p.CurrentMine) &&
                             IntField(req, "data[CurrentShaft]", p.CurrentShaft) &&
                             IntField(req, "data[CurrentContinent]", p.CurrentContinent);
        if (p.UserId.empty() || !numbers)
            return Answer(res, 400, {{"ok", false}, {"reason", "bad player info"}});
        std::lock_guard guard(*lock);
        store_.SavePlayer(p);
        Answer(res, 200, {{"ok", true}});
    });

    server_->Post("/getInfo.php", [this, lock](const httplib::Request& req, httplib::Response& res) {
        std::vector<std::string> ids;
        for (int i = 0; i < kMaxIds; ++i) {
            const std::string name = "data[" + std::to_string(i) + "]";
            // Ids must be numbered from 0 without gaps: data[0], data[1], data[3] gives two ids,
            // because the missing data[2] ends the list.
            if (!req.has_param(name)) break;
            ids.push_back(req.get_param_value(name));
        }
        std::lock_guard guard(*lock);
        json params = json::array();
        for (const PlayerInfo& p : store_.Players(ids)) params.push_back(ToJson(p));
        Answer(res, 200, {{"Params", params}});
    });
}

}  // namespace dvservice
