#include "data/SavegameJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace dv {

namespace {

using Out = nlohmann::ordered_json;
// Read ordered too: dictionaries keep the order they were written in.
using In = nlohmann::ordered_json;

// One list of members per record, in the order they are written; reading and
// writing both walk it, so the two can never disagree on a name or the order.
template <class S, class T>
concept RecordOf = std::same_as<std::remove_const_t<S>, T>;

// The constraint ignores const, so one overload serves Encode with a read-only record and Decode
// with a writable one. The visitor gets each field by reference. The names are the document's own:
// after renaming one, the value in existing saves is no longer found and the field stays at its
// default.
template <class S, class V>
requires RecordOf<S, ManagerSavegame>
void Members(S& s, V&& v) {
    v("ManagerID", s.ManagerID);
    v("ManagerName", s.ManagerName);
    v("BuyOrder", s.BuyOrder);
    v("TimeActiveSkill", s.TimeActiveSkill);
}

template <class S, class V>
requires RecordOf<S, CollectibleSavegame>
void Members(S& s, V&& v) {
    v("CollectibleId", s.CollectibleId);
    v("Level", s.Level);
    v("Parts", s.Parts);
}

template <class S, class V>
requires RecordOf<S, ExpeditionSavegame>
void Members(S& s, V&& v) {
    v("Rarity", s.Rarity);
    v("ItemID", s.ItemID);
    v("StartTime", s.StartTime);
    v("Duration", s.Duration);
}

template <class S, class V>
requires RecordOf<S, MineSavegame>
void Members(S& s, V&& v) {
    v("ContinentIndex", s.ContinentIndex);
    v("MineIndex", s.MineIndex);
    v("PrestigeCount", s.PrestigeCount);
    v("IdleCash", s.IdleCash);
    v("IdleBonusCashGain", s.IdleBonusCashGain);
    v("MineLastTimeVisit", s.MineLastTimeVisit);
    v("MineLastTimeVisitAhead", s.MineLastTimeVisitAhead);
    v("MineBoostx2EndTime", s.MineBoostx2EndTime);
    v("MineBoostx2StartTime", s.MineBoostx2StartTime);
    v("PendingIdleOffer", s.PendingIdleOffer);
    v("PendingIdleSeconds", s.PendingIdleSeconds);
    v("MileStoneUnlockState", s.MileStoneUnlockState);
    v("MileStoneStartTime", s.MileStoneStartTime);
    v("AdMileStoneCount", s.AdMileStoneCount);
    v("AdMileStoneEndTime", s.AdMileStoneEndTime);
    v("ElevatorLevel", s.ElevatorLevel);
    v("GroundLevel", s.GroundLevel);
    v("CorridorLevel", s.CorridorLevel);
    v("CorridorManagerOrder", s.CorridorManagerOrder);
    v("ElevatorManagerOrder", s.ElevatorManagerOrder);
    v("GroundManagerOrder", s.GroundManagerOrder);
    v("ElevatorCurrentManager", s.ElevatorCurrentManager);
    v("GroundCurrentManager", s.GroundCurrentManager);
    v("CorridorCurrentManager", s.CorridorCurrentManager);
    v("CorridorManagerDictionary", s.CorridorManagerDictionary);
    v("ElevatorManagerDictionary", s.ElevatorManagerDictionary);
    v("GroundManagerDictionary", s.GroundManagerDictionary);
}

// A field of the per-continent record and the names it is stored under, one
// per continent: the document keeps the continents flat, as older versions wrote them.
template <class T>
struct ContinentMember {
    T ContinentSavegame::*field;
    ContinentArray<const char*> names;
};

constexpr ContinentMember<double> CONTINENT_CASH{&ContinentSavegame::Cash,
                                                 {{"Cash", "SandCash", "SakuraCash"}}};
constexpr ContinentMember<double> CONTINENT_CASH_NETWORTH{
    &ContinentSavegame::CashNetworth, {{"CashNetworth", "SandCashNetWorth", "SakuraCashNetworth"}}};
constexpr ContinentMember<int> CONTINENT_SKILL_POINT{
    &ContinentSavegame::SkillPoint, {{"SkillPointGrass", "SkillPointSand", "SkillPointSakura"}}};
constexpr ContinentMember<int> CONTINENT_SKILL_POINT_BUY_CASH{
    &ContinentSavegame::SkillPointBuyCash,
    {{"SkillPointGrassBuyCash", "SkillPointSandBuyCash", "SkillPointSakuraBuyCash"}}};
constexpr ContinentMember<int> CONTINENT_SKILL_POINT_NETWORTH{
    &ContinentSavegame::SkillPointNetworth,
    {{"SkillPointGrassNetworth", "SkillPointSandNetworth", "SkillPointSakuraNetworth"}}};

// One field of every continent, in continent order.
template <class S, class T, class V>
void ContinentMembers(S& s, const ContinentMember<T>& member, V& v) {
    for (ContinentType continent : CONTINENTS)
        v(member.names[continent], s.Continents[continent].*member.field);
}

template <class S, class V>
requires RecordOf<S, SavegameData>
void Members(S& s, V&& v) {
    v("SavegameVersion", s.SavegameVersion);
    v("LastLoginTime", s.LastLoginTime);
    v("PlayTime", s.PlayTime);
    v("CurrentMine", s.CurrentMine);
    v("CurrentMineUnlocked", s.CurrentMineUnlocked);
    v("CurrentContinentUnlocked", s.CurrentContinentUnlocked);
    v("CurrentShaftUnlocked", s.CurrentShaftUnlocked);
    ContinentMembers(s, CONTINENT_CASH, v);
    v("SuperCash", s.SuperCash);
    ContinentMembers(s, CONTINENT_CASH_NETWORTH, v);
    v("SuperCashNetworth", s.SuperCashNetworth);
    ContinentMembers(s, CONTINENT_SKILL_POINT, v);
    ContinentMembers(s, CONTINENT_SKILL_POINT_BUY_CASH, v);
    ContinentMembers(s, CONTINENT_SKILL_POINT_NETWORTH, v);
    v("UnlockedLaboratory", s.UnlockedLaboratory);
    v("UnlockedWorkshop", s.UnlockedWorkshop);
    v("UnlockedExpedition", s.UnlockedExpedition);
    v("Mines", s.Mines);
    v("Inventory", s.Inventory);
    v("BoostMultipleEndTime", s.BoostMultipleEndTime);
    v("BoostMultipleStartTime", s.BoostMultipleStartTime);
    v("CouponSubmitList", s.CouponSubmitList);
    v("DailyRewardCycleCount", s.DailyRewardCycleCount);
    v("DailyRewardLastTime", s.DailyRewardLastTime);
    v("ChestReceiveLastTime", s.ChestReceiveLastTime);
    v("ChestReceivedFromAdDaily", s.ChestReceivedFromAdDaily);
    v("LocalNotificationDictionary", s.LocalNotificationDictionary);
    v("IAPHavePurchaseIncomeX2", s.IAPHavePurchaseIncomeX2);
    v("PurchasedIAPPackage", s.PurchasedIAPPackage);
    v("SkillSaveGame", s.SkillSaveGame);
    v("CollectibleSavegames", s.CollectibleSavegames);
    v("HasOpenTutorialChest", s.HasOpenTutorialChest);
    v("ChestSavegames", s.ChestSavegames);
    v("CurrentActiveCorridorCard", s.CurrentActiveCorridorCard);
    v("CurrentActiveGroundCard", s.CurrentActiveGroundCard);
    v("CurrentActiveElevatorCard", s.CurrentActiveElevatorCard);
    v("ExpeditionRefreshTime", s.ExpeditionRefreshTime);
    v("ExpeditionLastTime", s.ExpeditionLastTime);
    v("ExpeditionLastBoostTime", s.ExpeditionLastBoostTime);
    v("ExpeditionChooseList", s.ExpeditionChooseList);
    v("CurrentExpedition", s.CurrentExpedition);
}

// These traits answer true for any instance of the one template they name, which lets Encode and
// Decode branch on the container without listing element types.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<OrderedMap<K, V>> : std::true_type {};

// Where a value sits in the document. Kept on the stack as a chain and only
// turned into text when an error has to name it, so reading a sound save
// builds no strings for it.
struct Path {
    enum Kind { Root, Member, Element, Key };
    // Points at a Path held by a caller further up the stack, so a Path must not be kept beyond
    // the call it was made for. Only the root has none.
    const Path* parent = nullptr;
    Kind kind = Root;
    const char* name = nullptr;
    size_t index = 0;
    // A view, not a copy: the key text must stay alive and unmoved while this Path is in use.
    std::string_view key;

    Path Of(const char* member) const { return {this, Member, member, 0, {}}; }
    Path At(size_t element) const { return {this, Element, nullptr, element, {}}; }
    Path Under(std::string_view keyText) const { return {this, Key, nullptr, 0, keyText}; }

    // Recurses to the root first and appends on the way back, giving texts such as
    // "Mines[2].CorridorLevel[4]". A member directly under the root gets no leading dot.
    std::string Text() const {
        if (kind == Root) return {};
        std::string text = parent->Text();
        if (kind == Member) return text.empty() ? std::string(name) : text + "." + name;
        if (kind == Element) return text + "[" + std::to_string(index) + "]";
        return text + "[" + std::string(key) + "]";
    }
};

[[noreturn]] void Fail(const Path& path, std::string_view problem) {
    throw SaveFormatError(path.Text() + ": " + std::string(problem));
}

// Integer keys as "10"; double keys in their shortest exact form, so 2.0 is "2".
template <class K>
std::string KeyText(K key) {
    // Large enough for each key type in use: the longest shortest-form double takes 24 characters
    // and a 64-bit integer at most 20, so the error code needs no check.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, key);
    return std::string(buffer, end);
}

template <class K>
K ParseKey(const std::string& text, const Path& path) {
    K key{};
    // from_chars ignores the locale and skips no spaces. It stops at the first character that does
    // not fit, hence the test that it reached the end: "12a" would otherwise pass as 12, and
    // "10.0" as the integer 10.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        Fail(path, "key \"" + text + "\" is not a number");
    if constexpr (std::is_floating_point_v<K>) {
        // from_chars accepts "inf" and "nan" for a double, so this needs a check of its own.
        if (!std::isfinite(key)) Fail(path, "key \"" + text + "\" is not finite");
    }
    return key;
}

// Members this version added: at their default they are left out, so a save from before them is written
// back exactly as it was read (and older versions, reading ours, never meet them).
bool WrittenOnlyWhenSet(std::string_view name) {
    return name == "MineBoostx2StartTime" || name == "PendingIdleOffer" || name == "PendingIdleSeconds" ||
           name == "MineLastTimeVisitAhead" || name == "PlayTime";
}

template <class T>
Out Encode(const T& value, const Path& path) {
    if constexpr (std::is_same_v<T, double>) {
        // The library would write NaN or infinity as null, which Decode refuses for a number.
        // Failing here stops the write before any text exists.
        if (!std::isfinite(value)) Fail(path, "not a finite number");
        return value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional becomes null, which Decode turns back into an empty one. The path is
        // passed on as it is, because the optional adds no level to the document.
        return value ? Encode(*value, path) : Out(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Out array = Out::array();
        for (size_t i = 0; i < value.size(); ++i) array.push_back(Encode(value[i], path.At(i)));
        return array;
    } else if constexpr (IsDictionary<T>::value) {
        // Keys are distinct (distinct numbers have distinct shortest texts), so
        // entries are appended without the ordered object's linear look-up.
        Out object = Out::object();
        // The ordered object is a vector of pairs underneath, and this reference gives direct
        // access to it.
        auto& entries = object.get_ref<Out::object_t&>();
        entries.reserve(value.size());
        for (const auto& [key, entry] : value) {
            if constexpr (std::is_floating_point_v<std::remove_cvref_t<decltype(key)>>) {
                if (!std::isfinite(key)) Fail(path, "key is not a finite number");
            }
            std::string text = KeyText(key);
            // The value is encoded in a statement of its own because its path views `text`, which
            // the next line moves away.
            Out encoded = Encode(entry, path.Under(text));
            entries.emplace_back(std::move(text), std::move(encoded));
        }
        return object;
    } else {
        Out object = Out::object();
        auto& entries = object.get_ref<Out::object_t&>();
        Members(value, [&](const char* name, const auto& member) {
            // Only arithmetic members can be compared with 0, so the test has to be settled at
            // compile time; for a list or dictionary it would not compile.
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(member)>>) {
                if (WrittenOnlyWhenSet(name) && member == 0) return;
            }
            entries.emplace_back(name, Encode(member, path.Of(name)));
        });
        return object;
    }
}

template <class T>
T Integer(const In& j, const Path& path) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    // Must come before the next test, which is also true for unsigned values. Read as int64_t, a
    // number above 2^63 - 1 would turn negative and could slip through the range check.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) Fail(path, "integer out of range");
        return static_cast<T>(u);
    }
    if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        if (i < lo || i > hi) Fail(path, "integer out of range");
        return static_cast<T>(i);
    }
    if (j.is_number_float()) {
        // Some writers put whole numbers as 10.0; accept them when exact.
        const double d = j.get<double>();
        // -lo is 2^31 or 2^63, exact as a double, unlike hi.
        if (!(d >= static_cast<double>(lo) && d < -static_cast<double>(lo)) || d != std::trunc(d))
            Fail(path, "not a whole number in range");
        // The range test has to come first, as converting a double outside the target's range is
        // undefined. For an int, 10.0 gives 10, while 10.5 and 2147483648.0 have already failed.
        return static_cast<T>(d);
    }
    // Null, texts and booleans end here; none of them is read as 0.
    Fail(path, "expected an integer");
}

// Members a document lacks although every save this game writes has them are
// added to `missing` (when given) and keep their defaults.
template <class T>
void Decode(const In& j, T& out, const Path& path, std::vector<std::string>* missing) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) Fail(path, "expected a number");
        out = j.get<double>();
        if (!std::isfinite(out)) Fail(path, "not a finite number");
    } else if constexpr (std::is_integral_v<T>) {
        out = Integer<T>(j, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) Fail(path, "expected a text");
            out = j.get<std::string>();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            Decode(j, out.emplace(), path, missing);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_array()) Fail(path, "expected a list");
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Decode(j[i], out[i], path.At(i), missing);
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename T::Entry::first_type;
        out.Clear();
        if (j.is_null()) return;
        if (!j.is_object()) Fail(path, "expected a dictionary");
        for (const auto& [text, entry] : j.items()) {
            const Path keyPath = path.Under(text);
            Decode(entry, out.GetOrAdd(ParseKey<K>(text, keyPath)), keyPath, missing);
        }
    } else {
        if (!j.is_object()) Fail(path, "expected a record");
        Members(out, [&](const char* name, auto& member) {
            auto it = j.find(name);
            if (it != j.end()) {
                Decode(*it, member, path.Of(name), missing);
            } else if (missing && !WrittenOnlyWhenSet(name)) {
                missing->push_back(path.Of(name).Text() + ": missing");
            }
        });
    }
}

// A saved game nests five deep (the game, its mines, a mine's managers, one
// manager, its fields). Anything much deeper is damage, and must be refused
// while it is parsed: an ordered object copies its members whenever it grows,
// and copying a deeply nested member recurses once per level, so a document
// of some ten thousand nested lists overflows the stack before it is ever
// looked at.
constexpr int kMaxDepth = 32;

In Parse(std::string_view text, std::string_view document) {
    const auto limitDepth = [&](int depth, nlohmann::detail::parse_event_t, In&) {
        if (depth > kMaxDepth)
            throw SaveFormatError(std::string(document) + " nests deeper than " + std::to_string(kMaxDepth) +
                                  " levels");
        return true;
    };
    In root = In::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw SaveFormatError(std::string(document) + " is not JSON");
    if (!root.is_object()) throw SaveFormatError(std::string(document) + " is not a record");
    return root;
}

std::string Dump(const Out& document) {
    // Replace rather than throw on a text that is not UTF-8, so one odd coupon
    // code cannot stop the game from saving.
    return document.dump(2, ' ', false, Out::error_handler_t::replace);
}

}  // namespace

std::string WriteSavegameJson(const SavegameData& data) {
    // Encode builds the whole document first, so a value that cannot be written throws before any
    // text is returned.
    return Dump(Encode(data, Path{}));
}

SavegameData ReadSavegameJson(std::string_view text, std::vector<std::string>* missing) {
    SavegameData data;
    Decode(Parse(text, "the saved game"), data, Path{}, missing);
    return data;
}

std::string WriteSettingJson(const SettingData& settings) {
    Out document = Out::object();
    document["HasLikeFanpage"] = settings.HasLikeFanpage();
    document["Sound"] = settings.Sound();
    document["Music"] = settings.Music();
    document["Notification"] = settings.Notification();
    // Written once chosen; settings from before there was a choice have none.
    if (!settings.Language().empty()) document["Language"] = settings.Language();
    document["Notation"] = std::string(NumberFormatter::NotationName(settings.Notation()));
    document["TextSize"] = settings.TextSize();
    document["SharePlayerInfo"] = settings.SharePlayerInfo();
    if (!settings.UserId().empty()) document["UserId"] = settings.UserId();
    document["FriendIds"] = settings.FriendIds();
    if (!settings.PlayerName().empty()) document["PlayerName"] = settings.PlayerName();
    if (!settings.PlayerAvatar().empty()) document["PlayerAvatar"] = settings.PlayerAvatar();
    return Dump(document);
}

SettingData ReadSettingJson(std::string_view text) {
    const In root = Parse(text, "the settings");
    SettingData settings;
    const auto read = [&](const char* name, void (SettingData::*set)(bool)) {
        auto it = root.find(name);
        if (it == root.end()) return;
        bool value = false;
        Decode(*it, value, Path{}.Of(name), nullptr);
        (settings.*set)(value);
    };
    read("HasLikeFanpage", &SettingData::SetHasLikeFanpage);
    read("Sound", &SettingData::SetSound);
    read("Music", &SettingData::SetMusic);
    read("Notification", &SettingData::SetNotification);
    if (auto it = root.find("Language"); it != root.end()) {
        std::string language;
        Decode(*it, language, Path{}.Of("Language"), nullptr);
        settings.SetLanguage(std::move(language));
    }
    // Settings from before the choice existed, or a name this version does not
    // know, read as the suffixes.
    if (auto it = root.find("Notation"); it != root.end()) {
        std::string name;
        Decode(*it, name, Path{}.Of("Notation"), nullptr);
        settings.SetNotation(NumberFormatter::NotationNamed(name));
    }
    // Settings from before the choice, or a size this version does not offer, read as 100.
    if (auto it = root.find("TextSize"); it != root.end()) {
        int percent = 100;
        Decode(*it, percent, Path{}.Of("TextSize"), nullptr);
        settings.SetTextSize(percent);
    }
    read("SharePlayerInfo", &SettingData::SetSharePlayerInfo);
    if (auto it = root.find("UserId"); it != root.end()) {
        std::string id;
        Decode(*it, id, Path{}.Of("UserId"), nullptr);
        settings.SetUserId(std::move(id));
    }
    if (auto it = root.find("FriendIds"); it != root.end()) {
        std::vector<std::string> ids;
        Decode(*it, ids, Path{}.Of("FriendIds"), nullptr);
        settings.SetFriendIds(std::move(ids));
    }
    for (const auto& [name, set] : {std::pair{"PlayerName", &SettingData::SetPlayerName},
                                    std::pair{"PlayerAvatar", &SettingData::SetPlayerAvatar}})
        if (auto it = root.find(name); it != root.end()) {
            std::string value;
            Decode(*it, value, Path{}.Of(name), nullptr);
            (settings.*set)(std::move(value));
        }
    return settings;
}

}  // namespace dv
