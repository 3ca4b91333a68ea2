#pragma once

#include <vector>

#include "data/UserInfoEntity.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class DialogFriendItem;
class GameObject;
class InputField;
class RichTextLabel;

// The friends the player follows, each with the mine and shaft they dig in
// now, the player among them. While friends can be had (a service set up and
// sharing on) it shows the player's id to hand to friends and a field to add
// a friend's id; otherwise it says why not, and the player is alone in it.
class DialogFriend : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogFriend>& t);

    Handle<GameObject> ScrollViewContent;
    Handle<GameObject> InviteGroup;
    Handle<GameObject> LoginGroup;
    Handle<RichTextLabel> TextNum;
    Handle<RichTextLabel> TextIncome;
    Handle<RichTextLabel> TextMyId;
    Handle<RichTextLabel> TextLogin;
    Handle<dv::InputField> InputFriendId;
    Handle<Button> buttonInvite;
    Handle<Button> buttonLogin;
    Handle<Button> ButtonRanking;
    // The player's own name and picture (DialogProfile).
    Handle<Button> ButtonProfile;

    void OnShow() override;
    void OnHide() override;
    // Rows for every entry of the list, in its order, ranked 1, 2, 3…
    void InitData(UserInfoEntity list);
    // The friend count and the income bonus shown for it.
    void setBoost(int friends);
    // Adds the typed id as a friend's.
    void ClickInvite();
    // Opens the settings, where sharing is turned on.
    void ClickLogin();

    const std::vector<Handle<DialogFriendItem>>& FriendItems() const { return items_; }

protected:
    void Awake() override;
    void OnLanguageChanged() override {
        if (isShowing()) Fill();
    }

private:
    void Fill();
    void ClearItems();
    // A row under `content`, its remove button wired; null when the template cannot be made.
    DialogFriendItem* NewItem(GameObject& content);

    std::vector<Handle<DialogFriendItem>> items_;
};

}  // namespace dv
