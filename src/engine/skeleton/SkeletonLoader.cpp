/*
 * Turns a rig's JSON file into a SkeletonData and keeps one shared copy per file. LoadSkeleton
 * resolves the path, answers from its cache if it can, and otherwise parses the text and hands it
 * to RigReader. That reads bones, slots, skins and animations in this order, since each part
 * refers by name to earlier ones, and turns bone and slot names into indices. Reads go through
 * Member, which carries the path of its place in the file, so that an AssetError can say where the
 * mistake is.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/AssetError.h"
#include "engine/Resources.h"

namespace dv {
namespace {

// Ordered, so that skins and animations keep the order the file gives them.
using Json = nlohmann::ordered_json;

// One member of the file being read: its path for messages, and typed reads
// that fail with that path.
class Member {
public:
    // Keeps references to the file name and the JSON, so both must outlive the member; only the
    // path is its own.
    Member(const std::string& file, const Json& json, std::string path)
        : file_(file), json_(json), path_(std::move(path)) {}

    const Json& Value() const { return json_; }
    const std::string& Path() const { return path_; }
    [[noreturn]] void Fail(const std::string& message) const { throw AssetError(file_, path_, message); }

    // Paths grow as the reader descends, for example "bones[2].name"; the root's path is empty and
    // adds no leading dot. The key must exist, or the JSON library throws its own exception
    // instead of an AssetError, so callers ask Has or use Required first.
    Member Child(std::string_view key) const {
        return {file_, json_.at(std::string(key)),
                path_.empty() ? std::string(key) : path_ + "." + std::string(key)};
    }
    Member Element(size_t i) const { return {file_, json_.at(i), path_ + "[" + std::to_string(i) + "]"}; }
    // False also for a value that is not an object. Optional members would then silently take
    // their fallbacks, which is why the readers call Only, with its object check, before they ask
    // for them.
    bool Has(std::string_view key) const { return json_.contains(std::string(key)); }

    const Json& Object() const {
        if (!json_.is_object()) Fail("expected an object, got " + std::string(json_.type_name()));
        return json_;
    }
    const Json& Array() const {
        if (!json_.is_array()) Fail("expected a list, got " + std::string(json_.type_name()));
        return json_;
    }
    // Refuses members the format does not know, so a misspelt one is not silently ignored.
    void Only(std::initializer_list<std::string_view> known) const {
        for (const auto& [key, value] : Object().items())
            if (std::find(known.begin(), known.end(), key) == known.end()) Child(key).Fail("unknown member");
    }
    float Number() const {
        if (!json_.is_number()) Fail("expected a number, got " + std::string(json_.type_name()));
        const double v = json_.get<double>();
        if (!std::isfinite(v)) Fail("not a finite number");
        return static_cast<float>(v);
    }
    float Number(std::string_view key, float fallback) const {
        return Has(key) ? Child(key).Number() : fallback;
    }
    std::string Text() const {
        if (!json_.is_string()) Fail("expected a text, got " + std::string(json_.type_name()));
        return json_.get<std::string>();
    }
    // For names that refer to something: an empty text is refused here because the rig data uses
    // an empty attachment name for "shows nothing".
    std::string Name() const {
        std::string s = Text();
        if (s.empty()) Fail("must not be empty");
        return s;
    }
    // Fails on the parent's path, as the missing member has no place of its own.
    Member Required(std::string_view key) const {
        if (!Object().contains(std::string(key))) Fail("missing member '" + std::string(key) + "'");
        return Child(key);
    }

private:
    const std::string& file_;
    const Json& json_;
    std::string path_;
};

// The digit's value from 0 to 15, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(const Member& m) {
    const std::string s = m.Text();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        m.Fail("expected #RRGGBB or #RRGGBBAA, got '" + s + "'");
    // Alpha starts at 255, so the short form is opaque. "#FF8000" fills the first three bytes with
    // 255, 128 (8 * 16 + 0) and 0 and leaves the fourth alone.
    uint8_t bytes[4] = {255, 255, 255, 255};
    // The size check above leaves an even number of digits after the '#', so s[i + 1] is within
    // the text, and at most four bytes, so b stays within the array.
    for (size_t i = 1, b = 0; i < s.size(); i += 2, ++b) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) m.Fail("expected #RRGGBB or #RRGGBBAA, got '" + s + "'");
        bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Vector2 ReadPair(const Member& m) {
    if (!m.Value().is_array() || m.Value().size() != 2) m.Fail("expected [x, y]");
    return {m.Element(0).Number(), m.Element(1).Number()};
}

// Without a "curve" the key gets a default KeyCurve, which is linear and not stepped.
KeyCurve ReadCurve(const Member& key) {
    if (!key.Has("curve")) return {};
    // A stepped curve still needs an ease to fill the struct, but Sample returns the key's value
    // before it would use it. A curve added here belongs in the message below too.
    static const std::map<std::string, KeyCurve, std::less<>> kCurves{
        {"linear", {false, Ease::Linear}},       {"stepped", {true, Ease::Linear}},
        {"quadIn", {false, Ease::InQuad}},       {"quadOut", {false, Ease::OutQuad}},
        {"quadInOut", {false, Ease::InOutQuad}}, {"sineInOut", {false, Ease::InOutSine}},
        {"backOut", {false, Ease::OutBack}},     {"bounceOut", {false, Ease::OutBounce}},
    };
    const Member m = key.Child("curve");
    const auto it = kCurves.find(m.Text());
    if (it == kCurves.end())
        m.Fail("unknown curve '" + m.Text() +
               "' (one of linear, stepped, quadIn, quadOut, quadInOut, sineInOut, backOut, bounceOut)");
    return it->second;
}

// Keys in time order, each read by `value` from its member.
template <class V, class ReadValue>
std::vector<Keyframe<V>> ReadKeys(const Member& list, std::initializer_list<std::string_view> members,
                                  ReadValue value) {
    std::vector<Keyframe<V>> keys;
    list.Array();
    for (size_t i = 0; i < list.Value().size(); ++i) {
        const Member key = list.Element(i);
        // Time and curve are allowed in every key list; `members` adds the ones that hold this
        // list's value.
        std::vector<std::string_view> known{"time", "curve"};
        known.insert(known.end(), members.begin(), members.end());
        for (const auto& [name, _] : key.Object().items())
            if (std::find(known.begin(), known.end(), name) == known.end())
                key.Child(name).Fail("unknown member");
        Keyframe<V> k;
        const Member time = key.Required("time");
        k.time = time.Number();
        if (k.time < 0) time.Fail("must not be negative");
        // Equal times are refused as well: Sample divides by the gap between two neighbouring
        // keys, and KeyAt's binary search relies on the order.
        if (!keys.empty() && k.time <= keys.back().time) time.Fail("keys must be in increasing time order");
        k.value = value(key);
        k.curve = ReadCurve(key);
        keys.push_back(std::move(k));
    }
    return keys;
}

// Builds one rig from one parsed file. Data_ fills up as the parts are read, and the later parts
// look names up in what is already there, so a reader serves for a single Read.
class RigReader {
public:
    RigReader(const std::string& file, const Json& json) : file_(file), root_(file, json, "") {}

    SkeletonData Read() {
        root_.Only({"bones", "slots", "skins", "animations"});
        data_.file = file_;
        ReadBones(root_.Required("bones"));
        ReadSlots(root_.Required("slots"));
        // Runs even when the file has no skins, because the default skin must exist. The check
        // after it needs both the slots and all skins.
        ReadSkins();
        CheckSetupAttachments();
        if (root_.Has("animations")) {
            const Member list = root_.Child("animations");
            for (const auto& [name, _] : list.Object().items())
                data_.animations.push_back(ReadAnimation(list.Child(name), name));
        }
        // Data_ is a member, so it would be copied without the move; the reader is spent
        // afterwards.
        return std::move(data_);
    }

private:
    void ReadBones(const Member& list) {
        if (list.Array().empty()) list.Fail("a rig needs at least one bone");
        for (size_t i = 0; i < list.Value().size(); ++i) {
            const Member m = list.Element(i);
            m.Only({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData b;
            b.name = m.Required("name").Name();
            // Names must be unique, since a lookup by name would only ever find the first of two.
            if (data_.FindBone(b.name) >= 0) m.Child("name").Fail("a second bone named '" + b.name + "'");
            if (m.Has("parent")) {
                const Member p = m.Child("parent");
                // The bone being read is not in the list yet, so it can't name itself or a later
                // bone as its parent. This rules out cycles and gives the parent-first order that
                // MovedBones relies on.
                b.parent = data_.FindBone(p.Name());
                if (b.parent < 0) p.Fail("no earlier bone named '" + p.Text() + "' (parents come first)");
            } else if (i > 0) {
                // Together with the lookup above this leaves exactly one root, at index 0: the
                // first bone has no earlier one to name, and every other must name one.
                m.Fail("only the first bone may lack a parent");
            }
            b.position = {m.Number("x", 0), m.Number("y", 0)};
            b.rotation = m.Number("rotation", 0);
            b.scale = {m.Number("scaleX", 1), m.Number("scaleY", 1)};
            data_.bones.push_back(std::move(b));
        }
    }

    void ReadSlots(const Member& list) {
        list.Array();
        for (size_t i = 0; i < list.Value().size(); ++i) {
            const Member m = list.Element(i);
            m.Only({"name", "bone", "color", "attachment"});
            SlotData s;
            s.name = m.Required("name").Name();
            if (data_.FindSlot(s.name) >= 0) m.Child("name").Fail("a second slot named '" + s.name + "'");
            const Member bone = m.Required("bone");
            s.bone = data_.FindBone(bone.Name());
            if (s.bone < 0) bone.Fail("no bone named '" + bone.Text() + "'");
            if (m.Has("color")) s.color = ReadColor(m.Child("color"));
            // A missing or null attachment leaves the name empty, so the slot starts out showing
            // nothing. An empty text is an error.
            if (m.Has("attachment") && !m.Child("attachment").Value().is_null())
                s.attachment = m.Child("attachment").Name();
            data_.slots.push_back(std::move(s));
        }
    }

    void ReadSkins() {
        // The default skin goes in first, wherever the file lists it or if it doesn't at all,
        // because FindAttachment falls back to skins.front(). Each skin gets one map per slot,
        // possibly empty, so a valid slot index fits every skin.
        data_.skins.push_back(
            {"default", std::vector<std::map<std::string, Attachment, std::less<>>>(data_.slots.size())});
        if (!root_.Has("skins")) return;
        const Member skins = root_.Child("skins");
        for (const auto& [name, _] : skins.Object().items()) {
            // Taken anew for each skin, as push_back may move the skins and leave an older pointer
            // dangling.
            Skin* skin = &data_.skins.front();
            if (name != "default") {
                data_.skins.push_back(
                    {name, std::vector<std::map<std::string, Attachment, std::less<>>>(data_.slots.size())});
                skin = &data_.skins.back();
            }
            const Member m = skins.Child(name);
            for (const auto& [slotName, __] : m.Object().items()) {
                const Member slot = m.Child(slotName);
                const int index = data_.FindSlot(slotName);
                if (index < 0) slot.Fail("no slot named '" + slotName + "'");
                for (const auto& [attachmentName, ___] : slot.Object().items())
                    skin->slots[index][attachmentName] =
                        ReadAttachment(slot.Child(attachmentName), attachmentName);
            }
        }
    }

    Attachment ReadAttachment(const Member& m, const std::string& name) {
        m.Only({"sprite", "x", "y", "rotation", "scaleX", "scaleY", "pivot"});
        Attachment a;
        a.name = name;
        const Member sprite = m.Required("sprite");
        a.sprite = sprite.Name();
        // Looks for the picture now, so a wrong path fails when the rig loads and with its place
        // in the file.
        if (!Resources::Find(a.sprite, {".png"})) sprite.Fail("no picture '" + a.sprite + "'");
        a.local = Affine2::FromTRS({m.Number("x", 0), m.Number("y", 0)}, m.Number("rotation", 0),
                                   {m.Number("scaleX", 1), m.Number("scaleY", 1)});
        if (m.Has("pivot")) a.pivot = ReadPair(m.Child("pivot"));
        return a;
    }

    // One skin is enough: a name that only some skins have is accepted, and under another skin
    // FindAttachment may still find nothing. The slot index must be valid.
    bool AnySkinHas(int slot, std::string_view name) const {
        return std::any_of(data_.skins.begin(), data_.skins.end(),
                           [&](const Skin& s) { return s.slots[slot].count(std::string(name)) > 0; });
    }

    // Separate from ReadSlots because the skins are read after the slots. A slot with a name here
    // had an "attachment" member, so Child finds it.
    void CheckSetupAttachments() const {
        const Member list = root_.Child("slots");
        for (size_t i = 0; i < data_.slots.size(); ++i)
            if (!data_.slots[i].attachment.empty() &&
                !AnySkinHas(static_cast<int>(i), data_.slots[i].attachment))
                list.Element(i)
                    .Child("attachment")
                    .Fail("no skin has an attachment '" + data_.slots[i].attachment + "' for this slot");
    }

    AnimationData ReadAnimation(const Member& m, const std::string& name) {
        m.Only({"duration", "bones", "slots", "events"});
        AnimationData a;
        a.name = name;
        float last = 0;
        // Keys are in time order, so the last one of a list is its latest; `last` ends up as the
        // latest time over all lists and events.
        const auto seen = [&](const auto& keys) {
            if (!keys.empty()) last = std::max(last, keys.back().time);
        };
        if (m.Has("bones")) {
            const Member bones = m.Child("bones");
            for (const auto& [boneName, _] : bones.Object().items()) {
                const Member b = bones.Child(boneName);
                b.Only({"translate", "rotate", "scale"});
                BoneTimeline t;
                t.bone = data_.FindBone(boneName);
                if (t.bone < 0) b.Fail("no bone named '" + boneName + "'");
                // A left-out axis must change nothing: translate adds, so it falls back to 0,
                // while scale multiplies and falls back to 1. A translate key with only "x": 3
                // gives (3, 0), a scale key with only "x": 3 gives (3, 1).
                const auto pair = [](const Member& k) { return Vector2{k.Number("x", 0), k.Number("y", 0)}; };
                const auto factor = [](const Member& k) {
                    return Vector2{k.Number("x", 1), k.Number("y", 1)};
                };
                if (b.Has("translate"))
                    t.translate = ReadKeys<Vector2>(b.Child("translate"), {"x", "y"}, pair);
                if (b.Has("scale")) t.scale = ReadKeys<Vector2>(b.Child("scale"), {"x", "y"}, factor);
                if (b.Has("rotate"))
                    t.rotate = ReadKeys<float>(b.Child("rotate"), {"angle"},
                                               [](const Member& k) { return k.Required("angle").Number(); });
                seen(t.translate);
                seen(t.rotate);
                seen(t.scale);
                a.bones.push_back(std::move(t));
            }
        }
        if (m.Has("slots")) {
            const Member slots = m.Child("slots");
            for (const auto& [slotName, _] : slots.Object().items()) {
                const Member s = slots.Child(slotName);
                s.Only({"attachment", "color"});
                SlotTimeline t;
                t.slot = data_.FindSlot(slotName);
                if (t.slot < 0) s.Fail("no slot named '" + slotName + "'");
                if (s.Has("attachment"))
                    t.attachment =
                        ReadKeys<std::string>(s.Child("attachment"), {"name"}, [&](const Member& k) {
                            // Hiding the slot takes an explicit null; a key that leaves the name
                            // out is an error.
                            const Member n = k.Required("name");
                            if (n.Value().is_null()) return std::string();
                            std::string shown = n.Name();
                            // Checked against all skins, as the animation may play with any of
                            // them.
                            if (!AnySkinHas(t.slot, shown))
                                n.Fail("no skin has an attachment '" + shown + "' for this slot");
                            return shown;
                        });
                if (s.Has("color"))
                    t.color = ReadKeys<Color>(s.Child("color"), {"color"},
                                              [](const Member& k) { return ReadColor(k.Required("color")); });
                seen(t.attachment);
                seen(t.color);
                a.slots.push_back(std::move(t));
            }
        }
        if (m.Has("events")) {
            const Member events = m.Child("events");
            for (size_t i = 0; i < events.Array().size(); ++i) {
                const Member e = events.Element(i);
                e.Only({"time", "name"});
                const Member time = e.Required("time");
                EventKey key{time.Number(), e.Required("name").Name()};
                if (key.time < 0) time.Fail("must not be negative");
                // Unlike value keys, events may share a time; they then keep the file's order.
                if (!a.events.empty() && key.time < a.events.back().time)
                    time.Fail("events must be in time order");
                last = std::max(last, key.time);
                a.events.push_back(std::move(key));
            }
        }
        // With the last key at 1.2 s the animation lasts 1.2 s. A "duration" of 1.5 adds a rest at
        // the end, and one of 1.0 is refused because the keys after it would lie beyond the end.
        // An animation without keys or events lasts 0 unless the file says more.
        a.duration = last;
        if (m.Has("duration")) {
            const Member d = m.Child("duration");
            a.duration = d.Number();
            if (a.duration < last) d.Fail("shorter than its last key at " + std::to_string(last) + " s");
        }
        // Needs the finished bone timelines.
        a.moved = MovedBones(a);
        return a;
    }

    // One pass is enough because a parent's mark is settled before its children are reached. With
    // the bones root, arm (on root), hand (on arm) and leg (on root), keying arm marks index 1,
    // hand follows at 2, and the answer is {1, 2}; root and leg stay out.
    std::vector<int> MovedBones(const AnimationData& a) const {
        std::vector<bool> moved(data_.bones.size(), false);
        for (const BoneTimeline& t : a.bones) moved[t.bone] = true;
        std::vector<int> out;
        for (size_t i = 0; i < data_.bones.size(); ++i) {
            const int parent = data_.bones[i].parent;
            if (parent >= 0 && moved[parent]) moved[i] = true;
            if (moved[i]) out.push_back(static_cast<int>(i));
        }
        return out;
    }

    const std::string& file_;
    Member root_;
    SkeletonData data_;
};

}  // namespace

// The cache holds its rigs until the program ends, so a file changed after its first load is not
// read again. A load that throws stores nothing, and the next call tries afresh.
std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    const auto path = Resources::Find(resourcePath, {".json"});
    if (!path)
        throw AssetError(std::string(resourcePath) + ".json", "",
                         "no such rig under " + Resources::Root().string());
    // The resolved path is the key, so different spellings that resolve to the same path share one
    // rig.
    const std::string file = path->string();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    const auto text = Resources::ReadText(resourcePath, {".json"});
    if (!text) throw AssetError(file, "", "cannot be read");
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        // Syntax errors leave as AssetError too, with the parser's own message and no member path,
        // as there is no tree yet to point into.
        throw AssetError(file, "", std::string("does not parse: ") + e.what());
    }
    // The rig holds copies of all it needs, so the JSON tree can go when this function returns.
    auto data = std::make_shared<const SkeletonData>(RigReader(file, json).Read());
    cache.emplace(file, data);
    return data;
}

}  // namespace dv
