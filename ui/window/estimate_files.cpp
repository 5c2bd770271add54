#include "ui/window/estimate_files.h"

#include <QFileDialog>
#include <QStandardPaths>

#include "form/form_texts.h"

namespace tavrolen {

QString RememberedFilePath() {
    // Qt applies the XDG rules: $XDG_CONFIG_HOME when it is an absolute
    // path, ~/.config otherwise.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavrolen/last.json");
}

QString AskWithFileDialog(QWidget* parent, FileQuestion question, const QString& folder) {
    const bool save = question == FileQuestion::Save;
    QFileDialog dialog(
        parent, QString::fromUtf8(save ? form::kSaveEstimateTitle : form::kOpenEstimateTitle),
        folder);
    dialog.setNameFilters({QString::fromUtf8(form::kEstimateFileKind) + QStringLiteral(" (*") +
                               QString::fromUtf8(form::kEstimateFileSuffix) + u')',
                           QString::fromUtf8(form::kAllFilesKind) + QStringLiteral(" (*)")});
    // Qt's own dialog everywhere, so that it is the same and Russian on
    // every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromUtf8(form::kEstimateFileSuffix).mid(1));
        dialog.selectFile(QString::fromUtf8(form::kNewEstimateFileName));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace tavrolen
