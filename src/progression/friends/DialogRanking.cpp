/*
 * Lists the player and the friends as numbered rows. Opening the dialog takes a fresh board from
 * the friends controller, and a change of friends while it is showing rebuilds it the same way.
 * Rows are not reused: InitData destroys the old ones and instantiates one per entry, and items_
 * holds handles to them until the next rebuild or OnHide.
 */
#include "progression/friends/DialogRanking.h"

#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "progression/friends/DialogFriendItem.h"
#include "progression/friends/FriendsController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"

namespace dv {

void DialogRanking::Describe(PropertyTable<DialogRanking>& t) {
    t.Add("ScrollViewContent", &DialogRanking::ScrollViewContent);
}

DV_REGISTER_COMPONENT(DialogRanking);

void DialogRanking::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::DIALOG_RANKING_TITLE));
    if (GameController* game = GameController::Instance(); game && game->FriendsController)
        game->FriendsController->OnFriendsChangeCallback.Add(this, [this] {
            // A hidden dialog ignores the change, as OnShow would open it; it fetches the board
            // anyway when next opened.
            if (isShowing()) OnShow();
        });
}

void DialogRanking::OnShow() {
    GameController* game = GameController::Instance();
    FriendsController* friends = game ? game->FriendsController.Get() : nullptr;
    OnShow(friends ? friends->Board() : UserInfoEntity{});
}

void DialogRanking::OnShow(UserInfoEntity list) {
    // A refresh of an open dialog skips the base call and only replaces the rows.
    if (!isShowing()) BaseDialog::OnShow();
    InitData(std::move(list));
}

void DialogRanking::OnHide() {
    BaseDialog::OnHide();
    ClearItems();
}

void DialogRanking::InitData(UserInfoEntity list) {
    ClearItems();
    GameObject* content = ScrollViewContent.Get();
    if (!content) return;
    for (size_t i = 0; i < list.Params.size(); ++i) {
        // The place comes from the position in the list, so entries with equal scores still get
        // different numbers, and a list passed in is not sorted here.
        list.Params[i].Rank = static_cast<int>(i) + 1;
        GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::FRIEND_SCORE_ITEM, content);
        auto* item = object->GetComponent<FriendScoreItem>();
        if (!item) {
            GetWorld().Destroy(object);
            continue;
        }
        item->InitData(list.Params[i]);
        items_.emplace_back(item);
    }
}

void DialogRanking::ClearItems() {
    for (const Handle<FriendScoreItem>& item : items_)
        if (item) {
            item->GetGameObject().SetActive(false);
            GetWorld().Destroy(&item->GetGameObject());
        }
    items_.clear();
}

}  // namespace dv
