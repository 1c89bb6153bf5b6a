// The wizard started from a folder of videos: the proposals for the root folder go into the
// fields of their pages, where the author confirms or changes them.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include "authoring/editor/IfoChapters.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/wizard/FolderProposals.h"
#include "authoring/wizard/TfrmWizard.h"
#include "authoring/wizard/WizardPaths.h"
#include "platform/dvd/DvdTitles.h"

namespace lumora {

// Nothing on any page changes unless the root typed on the main page names an existing folder.
// Only the names of its files and of its direct subfolders go to ProposeFromFolder, without "."
// and "..". The proposal then fills the movie, chapter, language and subtitle fields in that
// order.
void TfrmWizard::FillFromFolder() {
    WizardForm& f = form_;
    const QString root = f.edtMainRoot.Edit->text();
    const QDir folder(root);
    if (root.isEmpty() || !folder.exists())
        return ShowWizardError(this, QStringLiteral("Root directory not found!"));
    const FolderProposal proposal = ProposeFromFolder(
        folder.entryList(QDir::Files), folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    QStringList told;
    QStringList refused;
    // A name is refused when FileNameProblem finds a ";", a blank or a "," in it, as for a list
    // entry. Each refused name is collected for the closing message, and a name refused twice
    // appears twice. A missing second file (value(1) of a one-file list) is an empty name, which
    // passes.
    auto usable = [&refused](const QString& name) {
        const bool ok = FileNameProblem(name, true).isEmpty();
        if (!ok) refused.append(name);
        return ok;
    };

    if (!proposal.MovieFiles.isEmpty()) {
        // Two or more proposed movie files mean a multi-CD movie; a single file unchecks the box.
        const bool multiCd = proposal.MovieFiles.size() > 1;
        f.chkTwoCD->setChecked(multiCd);
        // The movie folder is "." because the proposed files lie in the root itself.
        f.edtMovie1.Edit->setText(QStringLiteral("."));
        // The last opened stays in the preview: CD 1, where chapters are taken.
        for (qsizetype cd = proposal.MovieFiles.size() - 1; cd >= 0; --cd) {
            const QString file = proposal.MovieFiles[cd];
            f.movieFiles[static_cast<size_t>(cd)].Edit->setText(file);
            // Every OpenVideo replaces the preview, so FrameCount is read right after it for that
            // file. With two files, CD 2 (index 1) is opened first and CD 1 last.
            services_.Video.OpenVideo(folder.filePath(file));
            f.movieFrames[static_cast<size_t>(cd)]->setText(
                QString::number(services_.Video.FrameCount()));
        }
        told.append(
            QStringLiteral("Movie: %1").arg(proposal.MovieFiles.join(QStringLiteral(", "))));
    }
    // The title is only filled when empty: a root ".../Heist" gives "Heist".
    if (f.edtMain1->text().isEmpty()) f.edtMain1->setText(QDir(root).dirName());

    if (!proposal.DvdFolder.isEmpty()) {
        const DvdTitles dvd = ReadDvdTitles(folder.filePath(proposal.DvdFolder));
        // When the DVD gives an error or no titles, the chapter list and its box stay as they
        // were. Otherwise the chapters come only from the first title, and the list is cleared
        // first so that they replace any old entries.
        if (dvd.Error.isEmpty() && !dvd.Titles.empty()) {
            f.lstChapters->clear();
            for (const IfoChapter& chapter : ChaptersOfTitle(dvd.Titles.front()))
                f.lstChapters->addItem(
                    ChapterEntry(QString::number(chapter.StartFrame),
                                 QStringLiteral("Chapter %1").arg(chapter.Number)));
            f.chkChapters->setChecked(f.lstChapters->count() > 0);
            told.append(QStringLiteral("Chapters: %1 from %2, %3")
                            .arg(f.lstChapters->count())
                            .arg(proposal.DvdFolder, DvdTitleText(dvd.Titles.front())));
        }
    }

    // This is read back from the box, not from the proposal: with no movie file found, the box
    // keeps its earlier state and still decides how many language files must be usable.
    const bool multiCd = f.chkTwoCD->isChecked();
    f.lstLanguages->clear();
    for (const ProposedLanguage& language : proposal.Languages) {
        // A language is dropped whole when its CD 1 file, or with multi-CD its CD 2 file, is
        // refused.
        if (!usable(language.Files.value(0)) || (multiCd && !usable(language.Files.value(1))))
            continue;
        f.lstLanguages->addItem(LanguageEntry(multiCd, language.Files.value(0),
                                              language.Files.value(1), language.Short,
                                              language.Long));
    }
    if (f.lstLanguages->count() > 0) {
        f.chkLanguages->setChecked(true);
        f.edtLang1.Edit->setText(QStringLiteral("."));
        told.append(QStringLiteral("Languages: %1").arg(f.lstLanguages->count()));
    }

    f.lstSubtitles->clear();
    for (const ProposedSubtitle& subtitle : proposal.Subtitles)
        if (usable(subtitle.File))
            f.lstSubtitles->addItem(SubtitleEntry(subtitle.File, subtitle.Short, subtitle.Long));
    if (f.lstSubtitles->count() > 0) {
        f.chkSubtitles->setChecked(true);
        f.edtSub1.Edit->setText(QStringLiteral("."));
        // A negative format leaves the combo box at its current position.
        if (proposal.SubtitleFormat >= 0) f.cmbSub2->setCurrentIndex(proposal.SubtitleFormat);
        told.append(QStringLiteral("Subtitles: %1").arg(f.lstSubtitles->count()));
    }

    // This shows only when no movie, chapter, language or subtitle line was added.
    if (told.isEmpty()) told.append(QStringLiteral("No movie, language or subtitle file found."));
    if (!refused.isEmpty())
        told.append(QStringLiteral("Left out, as their names hold a blank, \",\" or \";\": %1")
                        .arg(refused.join(QStringLiteral(", "))));
    told.append(QStringLiteral("Please check every page before FINISH."));
    QMessageBox::information(this, windowTitle(), told.join(u'\n'));
}

}  // namespace lumora
