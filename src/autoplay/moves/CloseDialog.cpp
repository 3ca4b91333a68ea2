#include "autoplay/moves/CloseDialog.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "shell/BaseDialog.h"

namespace dv {

bool CloseDialog::Try(BotContext& bot) {
    BaseDialog* dialog = bot.TopDialog();
    if (!dialog) return false;
    GameObject& root = dialog->GetGameObject();
    // The full-screen laboratory keeps its close button beside its tabs.
    for (const char* path : {"Background/Group/Close", "Content/Tabs/Close", "Background/Shade"})
        if (GameObject* button = root.Find(path); button && bot.Tap(*button)) {
            bot.Wait(0.2);
            return true;
        }
    // Still growing in, or nothing to tap yet: look again shortly.
    bot.Wait(0.2);
    return true;
}

}  // namespace dv
