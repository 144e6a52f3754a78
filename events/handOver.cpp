/*
 * Opening a window unloads the playfield before the theme sound of the seat on turn starts;
 * closing calls PredajPotez before loading the playfield again, so its turn label reads the name
 * of the seat that now has the turn.
 */
#include "events/handOver.h"

#include "platform/Env.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "playfield/Form1.h"
#include "state/Module1.h"

namespace events {

void replacePlayfield(Env& env, const QString& themeSound) {
    env.forms.unload<Form1>();
    env.sound.play(env.s.zvucnaTema[env.s.naPotezu].toText() + themeSound, Sound::Mode::Background);
}

void passTurnToPlayfield(Env& env) {
    Module1& s = env.s;
    s.PredajPotez();
    if (Form1* f = env.forms.load<Form1>()) {
        f->Label2->setText(s.ime[s.naPotezu].toText());
        env.forms.show<Form1>();
    }
}

}  // namespace events
