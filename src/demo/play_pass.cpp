#include "demo/play_pass.h"

#include "demo/demo_session.h"
#include "controls/actions.h"
#include "demo/game_state.h"
#include "play/game_play.h"
#include "screen.h"

float runPlayPass(DemoSession& session, GamePlay& play, float measured, std::ostream& out, const PassAround& around)
{
    const float dt = session.passTime(measured);
    if (around.beforeInput) around.beforeInput();
    // The pass's input step, the one place where its actions are decided:
    // the recorded ones in a playback, else the player's own (the bound keys,
    // buttons and a pad), which a recording keeps.
    if (!session.putRecordedInput(windowWidth, windowHeight)) {
        readBoundActions(dt);
        session.keepPassInput(windowWidth, windowHeight);
    }
    if (around.afterInput) around.afterInput();
    play.step(dt);
    if (around.afterRules) around.afterRules(dt);
    session.afterPlayStep(standingOf(play), out);
    return dt;
}
