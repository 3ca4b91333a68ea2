/*
 * Runs the friends dialog: it shows the board held by FriendsController as rows, and passes added
 * and removed ids back to that controller. Fill is the central step, choosing between the invite
 * and login groups and then rebuilding the rows through InitData. It runs on show, on a language
 * change and when the controller reports a change, the last two only while the dialog is visible.
 * Rows live in items_ from one rebuild to the next and are cleared on hide.
 */
#include "progression/friends/DialogFriend.h"

#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "progression/friends/DialogFriendItem.h"
#include "progression/friends/DialogRanking.h"
#include "progression/friends/FriendsController.h"
#include "services/APIHelper.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::FRIENDS;

// Looked up on each use rather than kept, and null when there is no game or no friends controller,
// so callers test the result.
FriendsController* Friends() {
    GameController* game = GameController::Instance();
    return game ? game->FriendsController.Get() : nullptr;
}

bool ServiceSetUp() {
    GameController* game = GameController::Instance();
    return game && game->APIHelper && game->APIHelper->Configured();
}

void ShowToast(TextKey key) {
    if (GameController* game = GameController::Instance(); game && game->ToastController)
        game->ToastController->StartToast(std::string(Text(key)));
}

}  // namespace

void DialogFriend::Describe(PropertyTable<DialogFriend>& t) {
    using D = DialogFriend;
    t.Add("ScrollViewContent", &D::ScrollViewContent)
        .Add("InviteGroup", &D::InviteGroup)
        .Add("LoginGroup", &D::LoginGroup)
        .Add("TextNum", &D::TextNum)
        .Add("TextIncome", &D::TextIncome)
        .Add("TextMyId", &D::TextMyId)
        .Add("TextLogin", &D::TextLogin)
        .Add("InputFriendId", &D::InputFriendId)
        .Add("buttonInvite", &D::buttonInvite)
        .Add("buttonLogin", &D::buttonLogin)
        .Add("ButtonRanking", &D::ButtonRanking)
        .Add("ButtonProfile", &D::ButtonProfile);
}

DV_REGISTER_COMPONENT(DialogFriend);

void DialogFriend::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::DIALOG_FRIEND_TITLE));
    if (buttonInvite) buttonInvite->AddListener(this, [this] { ClickInvite(); });
    if (buttonLogin) buttonLogin->AddListener(this, [this] { ClickLogin(); });
    if (ButtonRanking)
        ButtonRanking->AddListener(this, [this] {
            // The dialog controller is fetched at the click, so nothing has to exist yet when the
            // button is wired.
            DialogController* dialogs = GetDialogController();
            if (auto* ranking = dialogs ? dialogs->Get<DialogRanking>(DialogId::DialogRanking) : nullptr)
                ranking->OnShow();
        });
    if (ButtonProfile)
        ButtonProfile->AddListener(this, [this] {
            DialogController* dialogs = GetDialogController();
            if (BaseDialog* profile = dialogs ? dialogs->Get(DialogId::DialogProfile) : nullptr)
                profile->OnShow();
        });
    // The listener stays registered while the dialog is hidden; the isShowing test keeps it from
    // building rows nobody sees, and OnShow fills them later anyway.
    if (FriendsController* friends = Friends())
        friends->OnFriendsChangeCallback.Add(this, [this] {
            if (isShowing()) Fill();
        });
}

void DialogFriend::OnShow() {
    BaseDialog::OnShow();
    // The board already held is drawn before the refresh is requested, and a change reported
    // afterwards fills the list again.
    Fill();
    if (FriendsController* friends = Friends()) friends->Refresh();
}

void DialogFriend::OnHide() {
    BaseDialog::OnHide();
    ClearItems();
}

void DialogFriend::Fill() {
    FriendsController* friends = Friends();
    const bool connected = friends && friends->Connected();
    if (InviteGroup) InviteGroup->SetActive(connected);
    if (LoginGroup) LoginGroup->SetActive(!connected);
    // Being unconnected has two causes. With the service set up, the text asks for sharing and the
    // button leads to the settings; without it, the button is hidden because the settings could
    // not help.
    if (TextLogin) TextLogin->SetTextKey(ServiceSetUp() ? TEXT::NEED_SHARING : TEXT::NOT_SET_UP);
    if (buttonLogin) buttonLogin->GetGameObject().SetActive(ServiceSetUp());
    if (TextMyId && friends) TextMyId->SetText(FormatText(TEXT::MY_ID, friends->MyUserId()));
    // Without a controller there is no board, so the rows and the boost texts stay untouched.
    if (!friends) return;
    InitData(friends->Board());
}

// The list is taken by value because the ranks are written into it.
void DialogFriend::InitData(UserInfoEntity list) {
    int others = 0;
    // The player's own entry earns no boost: a board of four that includes the player counts three
    // friends.
    for (const auto& p : list.Params) others += p.IsMe ? 0 : 1;
    setBoost(others);
    // Must come before the first NewItem, which appends to items_; clearing later would destroy
    // the new rows as well.
    ClearItems();
    GameObject* content = ScrollViewContent.Get();
    if (!content) return;
    for (size_t i = 0; i < list.Params.size(); ++i) {
        // The rank is simply the position plus one, so the order must already be right when the
        // list arrives.
        list.Params[i].Rank = static_cast<int>(i) + 1;
        if (DialogFriendItem* item = NewItem(*content)) item->InitData(list.Params[i]);
    }
    // Ids the service did not know come last, so that a mistyped one can be removed.
    if (FriendsController* friends = Friends())
        for (const std::string& id : friends->UnknownIds())
            if (DialogFriendItem* item = NewItem(*content)) item->InitUnknown(id);
}

DialogFriendItem* DialogFriend::NewItem(GameObject& content) {
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_FRIEND_ITEM, &content);
    auto* item = object ? object->GetComponent<DialogFriendItem>() : nullptr;
    if (!item) {
        // A template without the row component is destroyed again, otherwise an unmanaged object
        // would stay in the list.
        if (object) GetWorld().Destroy(object);
        return nullptr;
    }
    // Captures nothing and finds the controller when clicked. The toast appears only if the id was
    // really removed.
    item->OnClickRemove = [](const std::string& id) {
        FriendsController* friends = Friends();
        if (friends && friends->RemoveFriend(id)) ShowToast(TEXT::REMOVED);
    };
    items_.emplace_back(item);
    return item;
}

void DialogFriend::setBoost(int friends) {
    if (TextNum) TextNum->SetText(FormatText(TEXT::COUNT, friends));
    // The cast drops any fraction of the product, so a bonus of 7.5 would be shown as 7.
    if (TextIncome)
        TextIncome->SetText(
            FormatText(TEXT::INCOME, static_cast<int>(friends * MISC_PARAMS::BOOST_PER_FRIEND)));
}

void DialogFriend::ClearItems() {
    // Handles whose row is already gone test false and are skipped.
    for (const Handle<DialogFriendItem>& item : items_)
        if (item) {
            // Hiding the row first takes it out of view and layout even if the object outlives the
            // Destroy call.
            item->GetGameObject().SetActive(false);
            GetWorld().Destroy(&item->GetGameObject());
        }
    items_.clear();
}

void DialogFriend::ClickInvite() {
    FriendsController* friends = Friends();
    if (!friends || !InputFriendId) return;
    using R = FriendsController::AddResult;
    // The typed text goes to the controller unchecked, and its result picks the toast. Only a
    // successful add empties the field; after a refusal the text stays, so the player can correct
    // it.
    switch (friends->AddFriend(InputFriendId->Buffer().Text())) {
        case R::Added:
            InputFriendId->SetText("");
            ShowToast(TEXT::ADDED);
            break;
        case R::NotAnId:
            ShowToast(TEXT::NOT_AN_ID);
            break;
        case R::OwnId:
            ShowToast(TEXT::OWN_ID);
            break;
        case R::AlreadyThere:
            ShowToast(TEXT::ALREADY_THERE);
            break;
        case R::ListFull:
            ShowToast(TEXT::LIST_FULL);
            break;
    }
}

void DialogFriend::ClickLogin() {
    DialogController* dialogs = GetDialogController();
    // Signing in does not happen here: the button just opens the settings, and does nothing if
    // that dialog cannot be found.
    if (auto* settings = dialogs ? dialogs->Get(DialogId::DialogSetting) : nullptr) settings->OnShow();
}

}  // namespace dv
