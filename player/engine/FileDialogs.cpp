#include "player/engine/FileDialogs.h"

#include <QFileDialog>

namespace lumora {

std::optional<QString> FileDialogs::ChooseFile(const QString& title, const QString& current) {
    // Opened in the folder of the current file with that file chosen; only existing files.
    QFileDialog dialog(nullptr, title, current, QStringLiteral("All Files (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!current.isEmpty()) dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace lumora
