#pragma once

#include "data/UserInfoEntity.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class FriendAvatar;
class RichTextLabel;

// A row of the friends dialog: who, and where in the game they dig now.
class DialogFriendItem : public Behaviour {
public:
    static void Describe(PropertyTable<DialogFriendItem>& t);

    Handle<FriendAvatar> Avatar;
    Handle<RichTextLabel> TextName;
    Handle<RichTextLabel> TextArea;
    Handle<RichTextLabel> TextShaft;

    void InitData(const UserInfoEntity::Param& info);

protected:
    void OnLanguageChanged() override { InitData(info_); }

private:
    UserInfoEntity::Param info_;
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
