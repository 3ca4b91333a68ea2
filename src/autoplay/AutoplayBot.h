#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/Finger.h"
#include "autoplay/Move.h"
#include "autoplay/Progress.h"
#include "autoplay/Screen.h"

namespace dv {

class Application;

struct AutoplaySettings {
    double playSeconds = 0;        // then it closes the game as a player would
    double logEverySeconds = 600;  // the progress log's spacing in game time
};

// Plays the game the way a person does, through the same pointer input: it
// looks at the frame, asks its moves in order of urgency and plays the
// gesture of the first that acts. It reads the scene and the saved game to
// decide, and changes nothing itself. Everything it does follows from the
// simulated time and the scene, so a run is the same for the same seed.
class AutoplayBot {
public:
    // How often the bot looks at the screen while it is at work or a station
    // waits for its taps, and how often once its last look found nothing to
    // do: then it only waits for cash or an offer, and a second's delay in
    // noticing them is a person's, not a change to the play.
    static constexpr double kThinkSeconds = 0.2;
    static constexpr double kIdleThinkSeconds = 1.0;

    AutoplayBot(Application& app, AutoplaySettings settings);

    // One simulation step: the finger's actions, a look and a move when due,
    // the progress log, and the quit once the play time is over.
    void Step();
    // The simulated second of the next step it acts on: the next one while a
    // gesture is under way, else its next look, log line or the end of play.
    double NextStepNeeded() const;

private:
    // Whether to look again soon: a move acted or asked to be kept alert.
    bool Think(double now);
    void Log(double now);

    Application& app_;
    AutoplaySettings settings_;
    Screen screen_;
    Finger finger_;
    BotContext context_;
    std::vector<std::unique_ptr<Move>> moves_;
    double nextThink_ = 0;
    double nextLog_ = 0;
    std::optional<Progress> last_;
    bool done_ = false;
};

}  // namespace dv
