// What a page or selection wizard is bound to: the PAGES pane of the editor that started it, the
// editor's own ways of inserting into it and of parsing the description again, and the menu's
// folder and video as the editor knew them when the wizard started.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <functional>

namespace lumora {

struct PagesWizardTarget {
    QPointer<QPlainTextEdit> Pages;
    // Puts text at the pane's caret as the editor does (it marks the editor as changed).
    std::function<void(const QString&)> InsertAtCaret;
    std::function<void()> Parse;
    QString MenuFolder;         // ends with "/", or empty
    QString MenuVideoPath;      // empty without a menu video
    QString DescriptionFolder;  // ends with "/", or empty for a description never saved
};

}  // namespace lumora
