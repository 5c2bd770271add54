// Start-up: creates the application and the one window, runs the event loop
// until the window is closed, and ends with exit code 0 whatever happened.
// The program takes no options of its own, only Qt's, and an estimate file
// to open (Tavrolen FILE).

#include <csignal>
#include <exception>

#include <QApplication>
#include <QTimer>

#include "ui/widgets/app_icon.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/qt_translations.h"
#include "ui/window/Unit_calc_block.h"

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // A file-size limit makes a write fail (EFBIG) instead of ending the
    // program: the remembered input or a saved file then stays as it was.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tavrolen::AppIcon());
    tavrolen::InstallQtTranslations(app);
    // An error that escapes start-up or the event loop is shown like a
    // handler's error; the program still ends normally.
    tavrolen::RunGuarded(
        [] {
            tavrolen::TFormCalc FormCalc(nullptr, tavrolen::RememberedFilePath());
            FormCalc.show();
            // Qt has taken its own options out; the first argument left is the file.
            if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
                QTimer::singleShot(0, &FormCalc, [&FormCalc, file = arguments.at(1)] {
                    FormCalc.OpenEstimateFile(file);
                });
            }
            QApplication::exec();
        },
        tavrolen::ShowErrorBox, nullptr);
    return 0;
}
