#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/SavegameData.h"
#include "data/SettingData.h"

namespace dv {

// A document that cannot be read as the record it should hold (not JSON, a
// member of the wrong type, a number out of range), or a record that cannot be
// written (a non-finite number). The message names the member.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON text of the documents: members under their own names in declaration
// order, dictionaries as objects keyed by the key's decimal text, absent lists
// and records as null. Writing throws SaveFormatError on a NaN or infinity
// rather than writing a document that could not be read back.
std::string WriteSavegameJson(const SavegameData& data);
std::string WriteSettingJson(const SettingData& settings);

// Missing members keep their defaults and unknown members are ignored; anything
// else that does not fit the record throws SaveFormatError. With `missing`, the
// members the text lacks although every save this game writes has them (all
// but the few written only when set) are listed there ("Mines[2].ElevatorLevel:
// missing"): such a document was cut short or made by hand.
SavegameData ReadSavegameJson(std::string_view text, std::vector<std::string>* missing = nullptr);
SettingData ReadSettingJson(std::string_view text);

}  // namespace dv
