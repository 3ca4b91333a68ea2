/*
 * Checks the text code in which a save is carried: a prefix, a base64 body of packed bytes, and a
 * checksum after the last colon. Decode gives back either the document or a Refusal with its
 * reason, and two helpers unpack one side each. The tests go from exact round trips, through white
 * space that pasting adds, to codes damaged in one chosen place and then in each place in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "SaveFixtures.h"
#include "data/SaveCode.h"

namespace dv {
namespace {

using save_code::Decode;
using save_code::Encode;
using save_code::Refusal;

// A refusal is reported as a failure here and yields an empty string, so the caller's comparison
// can go on without std::get throwing.
std::string Document(std::string_view code) {
    auto decoded = Decode(code);
    EXPECT_TRUE(std::holds_alternative<std::string>(decoded)) << "refused: " << code.substr(0, 40);
    return std::holds_alternative<std::string>(decoded) ? std::get<std::string>(decoded) : std::string();
}

// Gives nothing when the code was accepted, so an accepted code never equals an expected refusal.
std::optional<Refusal> RefusalOf(std::string_view code) {
    auto decoded = Decode(code);
    if (const auto* refusal = std::get_if<Refusal>(&decoded)) return *refusal;
    return std::nullopt;
}

TEST(SaveCode, RoundTripsAnyDocumentByteForByte) {
    const std::string late = test::ReadSaveFixture("late-game.json");
    ASSERT_GT(late.size(), 100'000u);
    // The single zero byte shows that the length is carried along and the document is not treated
    // as a C string.
    for (const std::string& document : {std::string("{}"), std::string(1, '\0'), std::string("a"), late}) {
        const std::string code = Encode(document);
        EXPECT_EQ(code.substr(0, save_code::kPrefix.size()), save_code::kPrefix);
        EXPECT_EQ(Document(code), document);
    }
    // Compressed: a late game travels in a code a fraction of its size.
    EXPECT_LT(Encode(late).size() * 4, late.size());
}

TEST(SaveCode, WhiteSpaceAPasteAddsIsIgnored) {
    const std::string code = Encode(R"({"Cash": 12})");
    std::string wrapped = "  \n";
    for (size_t i = 0; i < code.size(); ++i) wrapped += code.substr(i, 1) + (i % 10 == 9 ? "\r\n" : "");
    wrapped += "\t\n";
    EXPECT_EQ(Document(wrapped), R"({"Cash": 12})");
}

// Overwrites as many characters as it puts in, so the code keeps its length and just the content
// is wrong.
std::string Replace(std::string code, size_t at, std::string_view with) {
    return code.replace(at, with.size(), with);
}

TEST(SaveCode, RefusesEmptyForeignAndDamagedCodesWithTheirReason) {
    const std::string good = Encode(R"({"Cash": 12, "SuperCash": 3})");
    // Searching from the end finds the colon before the checksum, not one in the prefix.
    const size_t colon = good.rfind(':');
    const std::string body = good.substr(save_code::kPrefix.size(), colon - save_code::kPrefix.size());
    struct Case {
        const char* name;
        std::string code;
        Refusal refusal;
    };
    // Foreign means that the prefix does not match exactly, and Damaged that it does but the rest
    // fails. Dropping one character from the body breaks its groups of four, whereas the extra
    // bytes are one whole group, so the length alone does not give them away.
    const Case cases[] = {
        {"nothing", "", Refusal::Empty},
        {"white space alone", " \n\t ", Refusal::Empty},
        {"a coupon word", "WELCOME2027", Refusal::Foreign},
        {"a web address", "https://example.com/save", Refusal::Foreign},
        {"a newer format", "DVSAVE2:" + good.substr(save_code::kPrefix.size()), Refusal::Foreign},
        {"the prefix in lower case", "dvsave1:" + good.substr(save_code::kPrefix.size()), Refusal::Foreign},
        {"the prefix alone", std::string(save_code::kPrefix), Refusal::Damaged},
        {"cut in the middle", good.substr(0, good.size() / 2), Refusal::Damaged},
        {"without its checksum", good.substr(0, colon), Refusal::Damaged},
        {"a checksum digit changed", Replace(good, good.size() - 1, good.back() == '0' ? "1" : "0"),
         Refusal::Damaged},
        {"the checksum in capitals", good.substr(0, colon + 1) + "ABCDEF12", Refusal::Damaged},
        {"a character not of base64", Replace(good, save_code::kPrefix.size() + 3, "*"), Refusal::Damaged},
        {"a group cut short", std::string(save_code::kPrefix) + body.substr(1) + good.substr(colon),
         Refusal::Damaged},
        {"another document's checksum",
         good.substr(0, colon + 1) + Encode("{}").substr(Encode("{}").rfind(':') + 1), Refusal::Damaged},
        {"bytes after the packed stream",
         std::string(save_code::kPrefix) + body + Encode("x").substr(8, 4) + good.substr(colon),
         Refusal::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusalOf(c.code), c.refusal);
    }
}

// Whatever character is changed, and to whatever, the code is refused: never
// read as a different save.
TEST(SaveCode, EveryOneCharacterChangeIsRefused) {
    const std::string good = Encode(R"({"Cash": 1234.5, "Mines": [{"Level": 7}], "Name": "金矿"})");
    const std::string replacements = "A/+0z=:g";
    for (size_t at = 0; at < good.size(); ++at)
        for (char with : replacements) {
            // Putting in the same character would leave the code intact, and it would rightly be
            // accepted.
            if (good[at] == with) continue;
            std::string changed = good;
            changed[at] = with;
            EXPECT_TRUE(RefusalOf(changed).has_value()) << "position " << at << " changed to " << with;
        }
}

}  // namespace
}  // namespace dv
