/*
 * Registers the settings row and gives its handles their names in the property table; the row does
 * nothing itself, as DialogSetting fills it and binds its button.
 */
#include "guidance/DialogSettingItem.h"

#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dv {

void DialogSettingItem::Describe(PropertyTable<DialogSettingItem>& t) {
    t.Add("TextContent", &DialogSettingItem::TextContent)
        .Add("ButtonMain", &DialogSettingItem::ButtonMain)
        .Add("ButtonImage", &DialogSettingItem::ButtonImage)
        .Add("ButtonText", &DialogSettingItem::ButtonText);
}

DV_REGISTER_COMPONENT(DialogSettingItem);

}  // namespace dv
