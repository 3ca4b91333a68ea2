/*
 * Plays the tutorial one step per call. Try first logs which tutorials have appeared or gone, then
 * deals with the guide's speech, and turns to the arrows only when no speech is showing. The seen_
 * array carries each tutorial's state from call to call, so that a change is logged once.
 */
#include "autoplay/moves/FollowTutorial.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "guidance/tutorial/TutorialArrowController.h"
#include "guidance/tutorial/TutorialController.h"
#include "guidance/tutorial/TutorialDialogController.h"

namespace dv {

void FollowTutorial::Log(BotContext& bot) {
    const TutorialController* tutorial = TutorialController::Current();
    if (!tutorial) return;
    for (TutorialType type : TUTORIALS) {
        Seen& seen = seen_[static_cast<size_t>(TutorialIndex(type))];
        // A tutorial counts as showing while it has an arrow or is the one speaking, so passing
        // from speech to arrow is not logged as an end.
        const bool showing = tutorial->Arrow(type) || tutorial->Speaking() == type;
        if (seen == Seen::Not && showing) {
            seen = Seen::Shown;
            log::Info("autoplay event play={:.1f}s tutorial {} shown", bot.Now(), TutorialName(type));
        }
        if (seen == Seen::Shown && !showing) {
            // A tutorial that vanishes unfinished goes back to Not and will be logged as shown
            // again if it returns. Done matches neither branch, so it is final.
            seen = tutorial->IsFinished(type) ? Seen::Done : Seen::Not;
            log::Info("autoplay event play={:.1f}s tutorial {} {}", bot.Now(), TutorialName(type),
                      seen == Seen::Done ? "done" : "gone");
        }
    }
}

bool FollowTutorial::Try(BotContext& bot) {
    Log(bot);
    TutorialController* tutorial = TutorialController::Current();
    if (!tutorial) return false;
    if (TutorialDialogController* speech = tutorial->Dialog(); speech && speech->Showing()) {
        // Read to the end of the line, then tap on.
        Button* box = speech->BoxButton.Get();
        // While the line is still animating or the box can't be tapped, look again every 0.1 s.
        // Returning true here keeps the arrows from being tapped during speech.
        if (speech->InAnimation() || !box || !bot.TapAnywhere(box->GetGameObject())) {
            bot.Wait(0.1);
            return true;
        }
        bot.Wait(kReadSeconds);
        return true;
    }
    for (TutorialType type : TUTORIALS) {
        const TutorialArrowController* arrow = tutorial->Arrow(type);
        GameObject* target = arrow ? arrow->Target() : nullptr;
        // An arrow without an active target is passed over, and the next tutorial in TUTORIALS
        // order gets its chance.
        if (target && target->ActiveInHierarchy() && bot.Reach(*target)) {
            log::Info("autoplay event play={:.1f}s tutorial {} tapped", bot.Now(), TutorialName(type));
            // The two taps that buy something say so as the bot's own purchases do.
            if (type == TutorialType::NewShaft)
                log::Info("autoplay event play={:.0f}s shaft 1 bought", bot.Now());
            if (type == TutorialType::DialogHireManager)
                log::Info("autoplay event play={:.0f}s manager hired", bot.Now());
            bot.Wait(0.3);
            return true;
        }
    }
    return false;
}

}  // namespace dv
