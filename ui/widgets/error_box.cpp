#include "ui/widgets/error_box.h"

#include <exception>

#include <QMessageBox>

#include "form/form_texts.h"

namespace tavrolen {

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(form::kErrorBoxCaption), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void RunGuarded(const std::function<void()>& handler, const ErrorDisplay& display,
                QWidget* parent) {
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Not one of ours: shown like the others, without a text of its own.
    }
    display(parent, QString::fromStdString(form::ErrorBoxText(std::move(message))));
}

}  // namespace tavrolen
