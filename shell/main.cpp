#include <QApplication>

#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "shell/Form2.h"
#include "state/Module1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Morvelin");
    // The game ends only through its own buttons.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutions();

    Module1 state;
    Forms forms;
    QtDialogs dialogs;
    SdlSound sound;
    ClockRandom random;
    Assets assets;
    Env env{state, forms, dialogs, sound, random, assets};
    forms.setEnv(&env);

    forms.show<Form2>();
    const int code = QApplication::exec();
    forms.unloadAll();
    return code;
}
