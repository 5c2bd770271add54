// Start-up: creates the application and the one window, runs the event loop
// until the window is closed, and ends with exit code 0 whatever happened.
// The program takes no options; the command line is left to Qt.

#include <exception>

#include <QApplication>

#include "ui/widgets/app_icon.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/qt_translations.h"
#include "ui/window/Unit_calc_block.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tavrolen::AppIcon());
    tavrolen::InstallQtTranslations(app);
    // An error that escapes start-up or the event loop is shown like a
    // handler's error; the program still ends normally.
    tavrolen::RunGuarded(
        [] {
            tavrolen::TFormCalc FormCalc;
            FormCalc.show();
            QApplication::exec();
        },
        tavrolen::ShowErrorBox, nullptr);
    return 0;
}
