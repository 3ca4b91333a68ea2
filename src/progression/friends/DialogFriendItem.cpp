/*
 * Fills the rows of the friends dialog and of the ranking from one user entry each. InitData keeps
 * a copy of the entry and writes it to whichever labels are set, and OnLanguageChanged runs the
 * same path again on that copy, so texts follow the language. Both kinds of row take the name from
 * ShownName and ask the avatar for a picture only when the one shown no longer fits.
 */
#include "progression/friends/DialogFriendItem.h"

#include "data/MineName.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "progression/friends/FriendAvatar.h"
#include "shell/BaseController.h"

namespace dv {

DV_REGISTER_COMPONENT(DialogFriendItem);
DV_REGISTER_COMPONENT(FriendScoreItem);

void DialogFriendItem::Describe(PropertyTable<DialogFriendItem>& t) {
    using D = DialogFriendItem;
    t.Add("Avatar", &D::Avatar)
        .Add("TextName", &D::TextName)
        .Add("TextArea", &D::TextArea)
        .Add("TextShaft", &D::TextShaft)
        .Add("ButtonRemove", &D::ButtonRemove);
}

void FriendScoreItem::Describe(PropertyTable<FriendScoreItem>& t) {
    using D = FriendScoreItem;
    t.Add("Avatar", &D::Avatar)
        .Add("TextRank", &D::TextRank)
        .Add("TextName", &D::TextName)
        .Add("TextScore", &D::TextScore)
        .Add("IsMe", &D::IsMe);
}

std::string ShownName(const UserInfoEntity::Param& info) {
    if (info.IsMe) return std::string(Text(DATA_TEXT::FRIENDS::ME));
    // A name is what a friend typed: a long one is cut to what the rows hold.
    constexpr size_t kShown = 14;
    // Without a name the id stands in. Decoding first makes the limit count code points, so the
    // cut cannot split a multi-byte character: 14 stay whole, while 15 become the first 13 plus
    // three dots.
    const std::u32string name = utf8::Decode(info.Name.empty() ? info.UserId : info.Name);
    if (name.size() <= kShown) return utf8::Encode(name);
    return utf8::Encode(name.substr(0, kShown - 1)) + "...";
}

void DialogFriendItem::Awake() {
    if (ButtonRemove)
        ButtonRemove->AddListener(this, [this] {
            // The id is read at the press, so a row filled anew reports its current entry.
            if (OnClickRemove) OnClickRemove(info_.UserId);
        });
}

void DialogFriendItem::OnLanguageChanged() {
    if (unknown_)
        InitUnknown(info_.UserId);
    else
        InitData(info_);
}

void DialogFriendItem::InitUnknown(const std::string& id) {
    UserInfoEntity::Param info;
    // Copied into a local entry first: OnLanguageChanged passes a reference into info_, which
    // InitData overwrites.
    info.UserId = id;
    InitData(info);
    // Set after InitData, which clears the flag; the two texts below likewise replace what it
    // wrote for an entry without a place.
    unknown_ = true;
    if (TextShaft) TextShaft->SetText("");
    if (TextArea) TextArea->SetTextKey(DATA_TEXT::FRIENDS::NOT_FOUND);
}

void DialogFriendItem::InitData(const UserInfoEntity::Param& info) {
    // Compared before info_ is overwritten. A row with the same address and a picture already up
    // skips Show, which would drop to the placeholder first; an empty picture is asked for again.
    const bool newAvatar = info.UrlAvatar != info_.UrlAvatar || !Avatar || Avatar->Picture().empty();
    info_ = info;
    unknown_ = false;
    if (ButtonRemove) ButtonRemove->GetGameObject().SetActive(!info.IsMe);
    if (TextName) TextName->SetText(ShownName(info));
    if (TextShaft) TextShaft->SetText(FormatText(DATA_TEXT::FRIENDS::SHAFT, info.CurrentShaft));
    if (TextArea)
        TextArea->SetText(BaseController::ResourceSprite(info.CurrentContinent, info.CurrentMine) + " " +
                          MineName(info.CurrentContinent, info.CurrentMine));
    if (Avatar && newAvatar) Avatar->Show(info.UrlAvatar);
}

void FriendScoreItem::InitData(const UserInfoEntity::Param& info) {
    const bool newAvatar = info.UrlAvatar != info_.UrlAvatar || !Avatar || Avatar->Picture().empty();
    info_ = info;
    if (TextRank) TextRank->SetText(std::to_string(info.Rank) + ".");
    if (TextName) TextName->SetText(ShownName(info));
    if (TextScore) TextScore->SetText(FormatText(DATA_TEXT::FRIENDS::SCORE, info.Score));
    if (IsMe) IsMe->SetActive(info.IsMe);
    if (Avatar && newAvatar) Avatar->Show(info.UrlAvatar);
}

}  // namespace dv
