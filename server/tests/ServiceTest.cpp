// The service on a local port, asked as the game asks: form posts, JSON answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "Service.h"
#include "Store.h"

namespace dvservice {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A service with its own database and thread for the length of one test. The members depend on
// their order: the folder comes before the store that opens a file in it, and the store before the
// service that refers to it.
class Running {
public:
    // The process id and a counter give each instance its own folder, even when one test makes two
    // or several test processes run together. The comma expression creates that folder before
    // SQLite opens the file inside it.
    explicit Running(const TlsFiles* tls = nullptr, const fs::path& pictures = {})
        : dir_(fs::temp_directory_path() /
               ("dvservice-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))),
          store_((fs::create_directories(dir_), (dir_ / "db.sqlite").string())),
          service_(store_, tls) {
        if (!pictures.empty()) served = service_.ServePictures(pictures.string());
        port = service_.Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { service_.Serve(); });
        // Waits up to about five seconds for the thread to start answering. Without it a short
        // test could call Stop() too early, where it is lost, and the join in the destructor would
        // hang.
        for (int i = 0; i < 5000 && !service_.Serving(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Running() {
        service_.Stop();
        // The thread uses service_ and must have ended before the members go; destroying a
        // joinable std::thread would end the process.
        thread_.join();
        fs::remove_all(dir_);
    }
    Store& store() { return store_; }
    // No connection gives a null value and leaves *status as it was, and a body that is not JSON
    // gives a discarded value rather than a parse exception.
    json Post(const std::string& path, const httplib::Params& form, int* status = nullptr) {
        httplib::Client client("127.0.0.1", port);
        auto res = client.Post(path.c_str(), form);
        if (!res) return json();
        if (status) *status = res->status;
        return json::parse(res->body, nullptr, false);
    }
    int port = -1;
    bool served = false;

private:
    static inline std::atomic<int> next_{0};
    fs::path dir_;
    Store store_;
    Service service_;
    std::thread thread_;
};

json Coupon(Running& s, const std::string& code) {
    return s.Post("/coupon.php", {{"data[GiftCode]", code}});
}

TEST(Service, ACodeIsRedeemedAsOftenAsItsUsesAllowThenRefused) {
    Running s;
    // Stored as "welcome", which is why the lower-case requests find it. The two uses go 2, 1, 0,
    // and the third request meets a row with none left.
    s.store().AddCoupon("Welcome", 500, 2);
    for (int i = 0; i < 2; ++i) {
        const json answer = Coupon(s, "welcome");
        EXPECT_EQ(answer["ok"], true);
        EXPECT_EQ(answer["superCash"], 500.0);
    }
    EXPECT_EQ(Coupon(s, "welcome"), (json{{"ok", false}, {"reason", "used up"}}));
    EXPECT_EQ(s.store().UsesLeft("welcome"), 0);
}

TEST(Service, CodesAreMatchedExactlyAndNeverAsPartOfTheQuery) {
    Running s;
    // The first code holds characters that have a meaning in form encoding, so it matches only if
    // encoding and decoding restore it exactly.
    const std::vector<std::string> stored = {"a&b=c%20 d", "金矿2027", "plain"};
    for (const std::string& code : stored) s.store().AddCoupon(code, 1, 1);
    for (const std::string& code : stored) EXPECT_EQ(Coupon(s, code)["ok"], true) << code;
    // "plain" is refused here because the loop above spent its only use. "%" would match under
    // LIKE, and "a&b" is merely the start of a stored code.
    for (const std::string& code : {"x' OR '1'='1", "plain", "%", "a&b"})
        EXPECT_EQ(Coupon(s, code)["ok"], false) << code;
    int status = 0;
    s.Post("/coupon.php", {}, &status);
    EXPECT_EQ(status, 400);
}

TEST(Service, TheLastUseGoesToExactlyOneOfManyAtOnce) {
    Running s;
    s.store().AddCoupon("last", 10, 1);
    // The client threads count together, so the counter is atomic. A request that gets no
    // connection is not counted as accepted.
    std::atomic<int> accepted{0};
    std::vector<std::thread> players;
    for (int i = 0; i < 8; ++i)
        players.emplace_back([&] {
            if (Coupon(s, "last")["ok"] == true) ++accepted;
        });
    for (auto& t : players) t.join();
    EXPECT_EQ(accepted, 1);
}

TEST(Service, PlayerInfoIsStoredAndFriendsAreAnsweredById) {
    Running s;
    // The handler does not read Rank and IsMe; posting them shows that extra fields do no harm.
    httplib::Params ann = {
        {"data[Name]", "Ann"},       {"data[UserId]", "u1"},          {"data[UrlAvatar]", "http://a/1.png"},
        {"data[Rank]", "0"},         {"data[Score]", "90"},           {"data[CurrentMine]", "2"},
        {"data[CurrentShaft]", "7"}, {"data[CurrentContinent]", "1"}, {"data[IsMe]", "1"}};
    EXPECT_EQ(s.Post("/update.php", ann)["ok"], true);
    EXPECT_EQ(
        s.Post("/update.php", {{"data[UserId]", "u2"}, {"data[Name]", "Bo"}, {"data[Score]", "5"}})["ok"],
        true);
    // Asked as u2, nobody, u1, the answer is u2, u1: the order is kept and the unknown id leaves
    // no gap.
    const json friends =
        s.Post("/getInfo.php", {{"data[0]", "u2"}, {"data[1]", "nobody"}, {"data[2]", "u1"}});
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(friends["Params"].size(), 2u);
    EXPECT_EQ(friends["Params"][0]["UserId"], "u2");
    EXPECT_EQ(friends["Params"][1]["Name"], "Ann");
    EXPECT_EQ(friends["Params"][1]["CurrentShaft"], 7);

    // The first form lacks the user id. The second has one, but its score is read as 12 with "abc"
    // left over, which IntField refuses.
    const httplib::Params bad[] = {{{"data[Name]", "no id"}},
                                   {{"data[UserId]", "u3"}, {"data[Score]", "12abc"}}};
    for (const auto& form : bad) {
        int status = 0;
        s.Post("/update.php", form, &status);
        EXPECT_EQ(status, 400);
    }
}

TEST(Service, ServesItsPictureFolderAndNothingOutsideIt) {
    const fs::path dir = fs::temp_directory_path() / ("dvservice-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir / "pictures");
    std::ofstream(dir / "pictures" / "a.png", std::ios::binary) << "PNG bytes";
    // Lies one level above the served folder, exactly where a single ".." would lead.
    std::ofstream(dir / "secret.txt") << "not for players";
    Running s(nullptr, dir / "pictures");
    ASSERT_TRUE(s.served);
    httplib::Client client("127.0.0.1", s.port);
    auto res = client.Get("/pictures/a.png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "PNG bytes");
    // The parent step is tried plainly, with encoded dots and with an encoded slash; then come a
    // path outside the mount and a file that does not exist.
    for (const char* path : {"/pictures/../secret.txt", "/pictures/%2e%2e/secret.txt",
                             "/pictures/..%2fsecret.txt", "/secret.txt", "/pictures/missing.png"}) {
        auto other = client.Get(path);
        ASSERT_TRUE(other) << path;
        EXPECT_NE(other->status, 200) << path;
        EXPECT_EQ(other->body.find("not for players"), std::string::npos) << path;
    }
    // A missing folder only makes ServePictures() answer false; the service itself still starts.
    Running none(nullptr, dir / "no-such-folder");
    EXPECT_FALSE(none.served);
    fs::remove_all(dir);
}

TEST(Service, SpeaksHttpsWithTheCertificateItIsGiven) {
    const fs::path dir = fs::temp_directory_path() / ("dvservice-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    // Makes a self-signed certificate for the address the client connects to, with -nodes so that
    // the key loads without a passphrase. The test needs the openssl command.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const TlsFiles tls{cert, key};
    Running s(&tls);
    s.store().AddCoupon("secure", 3, 1);
    httplib::SSLClient client("127.0.0.1", s.port);
    // The certificate signed itself, so it also serves as the authority the client checks against.
    // Running::Post speaks plain http, hence the separate client.
    client.set_ca_cert_path(cert.c_str());
    client.enable_server_certificate_verification(true);
    auto res = client.Post("/coupon.php", httplib::Params{{"data[GiftCode]", "secure"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["ok"], true);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dvservice
