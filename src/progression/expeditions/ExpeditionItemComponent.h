#pragma once

#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class Image;
class RichTextLabel;

// One reward slot of an expedition card: the reward's picture and what it
// brings, or a question mark while it is kept a surprise.
class ExpeditionItemComponent : public BaseController {
public:
    static void Describe(PropertyTable<ExpeditionItemComponent>& t);

    Handle<Image> Icon;
    Handle<RichTextLabel> TextLeft;
    Handle<RichTextLabel> TextRight;
    Handle<RichTextLabel> TextMiddle;
    Handle<GameObject> QuestionMark;

    // `row` is the expedition's rarity row (its super-cash range); `revealed`
    // false shows the question mark.
    void SetData(int itemId, const ExpeditionEntity::Param* row, bool revealed);
    int ItemID() const { return itemId_; }

private:
    int itemId_ = 0;
};

}  // namespace dv
