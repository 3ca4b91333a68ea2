// The web client against the real service and a hostile stand-in, on local
// ports: one callback per request, within the time-out, no frame held up.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "LocalServers.h"
#include "services/APIHelper.h"
#include "services/CouponAnswer.h"
#include "services/FormEncoding.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Half a second keeps the failing cases quick. The other limits derive from it: Submit gives up
// after 4 × 0.5 = 2 s, and a hostile answer has to be over within 0.5 + 0.5 = 1 s.
constexpr double kTimeout = 0.5;

// Both callbacks are counted rather than flagged, so that a second call, or one of each kind,
// shows up in the totals. The seconds run from the submit to the latest callback; longestPoll is
// the worst single poll.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::optional<CouponReward> reward;
    double seconds = 0;
    double longestPoll = 0;
};

class APIHelperTest : public ::testing::Test {
protected:
    APIHelperTest() { stage.services.config.webTimeoutSeconds = kTimeout; }
    // The address and the authority file go into the config before the stage boots. An empty ca
    // names no extra authority.
    void Boot(const std::string& base, const std::string& ca = {}) {
        stage.services.config.apiBaseUrl = base;
        stage.services.config.caFile = ca;
        stage.Boot();
        stage.Frame();
    }
    // Submits and steps frames (real time passing) until a callback has run
    // and a while longer has shown that no second one comes.
    Outcome Submit(const std::string& code) {
        Outcome out;
        const auto start = Clock::now();
        // The callbacks write to locals of this function by reference, so they may run only until
        // it returns. The 2 s wait below outlasts the 0.5 s time-out for that reason.
        stage.Game().APIHelper->SubmitCouponCode(
            code,
            [&](const CouponReward& r) {
                ++out.successes;
                out.reward = r;
                out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            },
            [&] {
                ++out.failures;
                out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            });
        std::optional<Clock::time_point> answeredAt;
        // A request that never answers leaves both counts at 0 after 2 s, so the test fails
        // instead of hanging.
        while (Clock::now() - start < std::chrono::duration<double>(kTimeout * 4)) {
            // The client's share of a frame: its poll, timed alone, so that
            // a loaded machine's slow game frames do not count against it.
            const auto pollStart = Clock::now();
            stage.Game().APIHelper->Client().Poll();
            out.longestPoll =
                std::max(out.longestPoll, std::chrono::duration<double>(Clock::now() - pollStart).count());
            stage.Frame();
            // The frame polls the client too, so an answer may arrive in either call; the counts
            // are looked at only after both. The first answer starts the 300 ms watch for a second
            // one.
            if (!answeredAt && out.successes + out.failures > 0) answeredAt = Clock::now();
            if (answeredAt && Clock::now() - *answeredAt > 300ms) break;
            std::this_thread::sleep_for(2ms);
        }
        return out;
    }

    test::ShellStage stage;
};

TEST_F(APIHelperTest, TheRealServiceAcceptsACodeOnceWithItsRewardAndAsTyped) {
    test::RealService service;
    const std::string awkward = "a&b=c%20 d+金矿";
    // The last argument is the number of uses. With a single use, the second submit of the same
    // code below has to be refused.
    service.Store().AddCoupon("welcome", 250, 1);
    service.Store().AddCoupon(awkward, 7, 1);
    Boot(service.Base());

    const Outcome first = Submit("welcome");
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.failures, 0);
    EXPECT_EQ(first.reward, CouponReward{250});
    const Outcome again = Submit("welcome");
    EXPECT_EQ(again.successes, 0);
    EXPECT_EQ(again.failures, 1);

    // A code that would split or override form fields if sent unencoded.
    const Outcome typed = Submit(awkward);
    EXPECT_EQ(typed.successes, 1);
    // The use is gone only if the service received the very same bytes. Sent raw, the code would
    // end at its &, and its %20 and + would both be read as spaces.
    EXPECT_EQ(service.Store().UsesLeft(awkward), 0);
}

TEST_F(APIHelperTest, EveryHostileAnswerEndsInOneFailureWithinTheTimeOutAndNoFrameStalls) {
    const test::fs::path dir = test::ScratchDir("hostile");
    const test::SelfSigned certificate(dir);
    using Req = const httplib::Request&;
    using Res = httplib::Response&;
    struct Case {
        const char* name;
        test::StandIn::Handler handler;
        bool tls = false;
    };
    const Case cases[] = {
        {"slow",
         [](Req, Res res, const test::StandIn& self) {
             // Up to 60 × 50 ms = 3 s, longer than the time-out and the whole of Submit's wait.
             // Asking Stopping() on each step lets the handler end early when its server is taken
             // down.
             for (int i = 0; i < 60 && !self.Stopping(); ++i) std::this_thread::sleep_for(50ms);
             res.set_content(R"({"ok":true})", "application/json");
         }},
        {"500 with an accepting body",
         [](Req, Res res, const test::StandIn&) {
             res.status = 500;
             res.set_content(R"({"ok":true})", "application/json");
         }},
        {"a captive portal's 200 page",
         [](Req, Res res, const test::StandIn&) {
             res.set_content("<html><body>Log in</body></html>", "text/html");
         }},
        {"ok as a string",
         [](Req, Res res, const test::StandIn&) { res.set_content(R"({"ok":"true"})", "application/json"); }},
        {"a huge body",
         [](Req, Res res, const test::StandIn&) {
             // Valid, accepting JSON with 4 MiB of padding: the content gives no ground for
             // refusal, only the size does.
             res.set_content(R"({"ok":true,"pad":")" + std::string(4 << 20, 'x') + "\"}", "application/json");
         }},
        {"a certificate the game does not trust",
         [](Req, Res res, const test::StandIn&) { res.set_content(R"({"ok":true})", "application/json"); },
         true},
    };
    // The stage boots once for all cases. Each case then changes the address in the config, which
    // works only while the client takes the address from there for each request.
    Boot("http://unused.invalid/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StandIn standIn(c.handler, c.tls ? &certificate : nullptr);
        stage.services.config.apiBaseUrl = standIn.Base();
        const Outcome out = Submit("code");
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.failures, 1);
        EXPECT_LT(out.seconds, kTimeout + 0.5);
        // One frame at 60 per second, about 16.7 ms: even the huge body and the failed handshake
        // must not hold a poll longer.
        EXPECT_LT(out.longestPoll, 1.0 / 60);
    }
    test::fs::remove_all(dir);
}

TEST_F(APIHelperTest, HttpsWithTheServicesOwnAuthorityIsAcceptedAndNoAddressFailsOnTheNextFrame) {
    const test::fs::path dir = test::ScratchDir("tls");
    const test::SelfSigned certificate(dir);
    const dvservice::TlsFiles tls{certificate.certificate, certificate.key};
    test::RealService service(&tls);
    service.Store().AddCoupon("secure", 1, 1);
    // The certificate is self-signed and so is its own authority: the same file serves as the
    // server's certificate and as the one the game trusts.
    Boot(service.Base(), certificate.certificate);
    EXPECT_EQ(Submit("secure").successes, 1);

    stage.services.config.apiBaseUrl.clear();
    int failures = 0;
    stage.Game().APIHelper->SubmitCouponCode(
        "secure", [](const CouponReward&) {}, [&] { ++failures; });
    EXPECT_EQ(failures, 0);  // never inside the call
    stage.Frame();
    EXPECT_EQ(failures, 1);
    test::fs::remove_all(dir);
}

TEST(CouponAnswer, OnlyAWellFormedAcceptanceCounts) {
    struct Case {
        long status;
        const char* body;
        std::optional<double> superCash;
    };
    // A missing superCash means a reward of 0, but a negative or non-numeric one voids the whole
    // answer. The status counts as well: 201 passes, while 302 and 500 fail with the same
    // accepting body.
    const Case cases[] = {
        {200, R"({"ok":true,"superCash":500})", 500},
        {200, R"({"ok":true})", 0},
        {201, R"({"ok":true})", 0},
        {200, R"({"ok":false,"reason":"used up"})", std::nullopt},
        {200, R"({"ok":true,"superCash":-5})", std::nullopt},
        {200, R"({"ok":true,"superCash":"500"})", std::nullopt},
        {200, R"([true])", std::nullopt},
        {200, R"({"ok":tr)", std::nullopt},
        {200, "", std::nullopt},
        {302, R"({"ok":true})", std::nullopt},
        {500, R"({"ok":true})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto reward = JudgeCouponAnswer(c.status, c.body);
        // Has to be an ASSERT: the line after next reads *c.superCash, which exists only if both
        // sides agree.
        ASSERT_EQ(reward.has_value(), c.superCash.has_value());
        if (reward) EXPECT_EQ(reward->SuperCash, *c.superCash);
    }
}

TEST(FormEncoding, NamesAndValuesKeepTheirBytes) {
    // Names are encoded like values, so [ becomes %5B. A space becomes %20 and not +, and 金
    // becomes its three UTF-8 bytes E9 87 91.
    EXPECT_EQ(EncodeForm({{"data[GiftCode]", "a&b=c% d"}, {"x", "金"}}),
              "data%5BGiftCode%5D=a%26b%3Dc%25%20d&x=%E9%87%91");
}

}  // namespace
}  // namespace dv
