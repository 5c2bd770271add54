// The window's form definition and nothing else: the widgets the Designer
// form builds, shown by a plain main(). bench/startup compares Tavrolen's
// start with this one; whatever Tavrolen does beyond it (the program's own
// set-up) is what the comparison measures.

#include <QApplication>
#include <QWidget>

#include "ui_Unit_calc_block.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget form;
    Ui::TFormCalc ui;
    ui.setupUi(&form);
    form.show();
    return QApplication::exec();
}
