// The shipped language tables, loaded and checked as the game's start does,
// with the game's own language in use: every test binary reads texts the way
// the game does. A test that switches the language switches it back.
#include <gtest/gtest.h>

#include "data/names/DataText.h"
#include "engine/Languages.h"

namespace dv {
namespace {

class ShippedTexts : public testing::Environment {
public:
    void SetUp() override {
        Languages::Load(std::filesystem::path(DEEPVEIN_SOURCE_ASSETS) / "Text", DATA_TEXT::SOURCE_LANGUAGE);
    }
};

[[maybe_unused]] testing::Environment* const kShippedTexts = testing::AddGlobalTestEnvironment(new ShippedTexts);

}  // namespace
}  // namespace dv
