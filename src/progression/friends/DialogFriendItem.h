#pragma once

#include <functional>
#include <string>

#include "data/UserInfoEntity.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class Button;
class FriendAvatar;
class RichTextLabel;

// A row of the friends dialog: who, and where in the game they dig now. A
// friend's row (not the player's own) has a button that stops following them.
class DialogFriendItem : public Behaviour {
public:
    static void Describe(PropertyTable<DialogFriendItem>& t);

    Handle<FriendAvatar> Avatar;
    Handle<RichTextLabel> TextName;
    Handle<RichTextLabel> TextArea;
    Handle<RichTextLabel> TextShaft;
    Handle<Button> ButtonRemove;

    void InitData(const UserInfoEntity::Param& info);
    // A friend's id the service does not know: the id itself, and that it was not found.
    void InitUnknown(const std::string& id);
    const UserInfoEntity::Param& Info() const { return info_; }

    // Runs with the row's id when its remove button is pressed.
    std::function<void(const std::string&)> OnClickRemove;

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    UserInfoEntity::Param info_;
    bool unknown_ = false;
};

// A row of the ranking: place, who, score; the player's own row is marked.
class FriendScoreItem : public Behaviour {
public:
    static void Describe(PropertyTable<FriendScoreItem>& t);

    Handle<FriendAvatar> Avatar;
    Handle<RichTextLabel> TextRank;
    Handle<RichTextLabel> TextName;
    Handle<RichTextLabel> TextScore;
    Handle<GameObject> IsMe;

    void InitData(const UserInfoEntity::Param& info);

protected:
    void OnLanguageChanged() override { InitData(info_); }

private:
    UserInfoEntity::Param info_;
};

// The name a row shows: the player's own reads "you" in the language in use.
std::string ShownName(const UserInfoEntity::Param& info);

}  // namespace dv
