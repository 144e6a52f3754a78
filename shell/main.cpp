#include <QApplication>
#include <QFontDatabase>
#include <thread>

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
    // The font list is read from disk while the title window is built: its first painting
    // needs both.
    std::thread fontList([] { QFontDatabase::families(); });

    Module1 state;
    Forms forms;
    QtDialogs dialogs;
    SdlSound sound;
    ClockRandom random;
    Assets assets;
    Env env{state, forms, dialogs, sound, random, assets};
    forms.setEnv(&env);

    forms.show<Form2>();
    fontList.join();
    const int code = QApplication::exec();
    forms.unloadAll();
    return code;
}
