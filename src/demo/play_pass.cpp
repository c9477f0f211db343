#include "demo/play_pass.h"

#include "demo/demo_session.h"
#include "demo/game_state.h"
#include "play/game_play.h"
#include "screen.h"

float runPlayPass(DemoSession& session, GamePlay& play, float measured, std::ostream& out, const PassAround& around)
{
    const float dt = session.passTime(measured);
    if (around.beforeInput) around.beforeInput();
    session.exchangeInput(windowWidth, windowHeight);
    if (around.afterInput) around.afterInput();
    play.step(dt);
    if (around.afterRules) around.afterRules(dt);
    session.afterPlayStep(standingOf(play), out);
    return dt;
}
