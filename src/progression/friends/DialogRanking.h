#pragma once

#include <vector>

#include "data/UserInfoEntity.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class FriendScoreItem;
class GameObject;

// The player and the friends ordered by score, best first; opened from the friends dialog.
class DialogRanking : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogRanking>& t);

    Handle<GameObject> ScrollViewContent;

    // Shows the friends controller's board.
    void OnShow() override;
    // Shows `list` as it is ordered.
    void OnShow(UserInfoEntity list);
    void OnHide() override;
    void InitData(UserInfoEntity list);

    const std::vector<Handle<FriendScoreItem>>& ScoreItems() const { return items_; }

protected:
    void Awake() override;

private:
    void ClearItems();

    std::vector<Handle<FriendScoreItem>> items_;
};

}  // namespace dv
