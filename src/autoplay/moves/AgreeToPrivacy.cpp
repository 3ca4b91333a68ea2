/*
 * Taps the privacy panel's start button if the world holds it, and otherwise passes.
 */
#include "autoplay/moves/AgreeToPrivacy.h"

#include "autoplay/BotContext.h"
#include "engine/World.h"

namespace dv {

bool AgreeToPrivacy::Try(BotContext& bot) {
    GameObject* agree = bot.GetWorld().Find("Canvas/UserData/Panel/StartGameBut");
    return agree && bot.Tap(*agree);
}

}  // namespace dv
