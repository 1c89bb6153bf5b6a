// What the wizard proposes for a folder of videos, from the names in it alone: the movie file of
// each CD, the language audio files and the subtitle files with the language their names tell,
// the subtitle format their extension tells, and a DVD folder to take the chapters from. The
// author confirms or changes each proposal on its page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

struct ProposedLanguage {
    QStringList Files;  // one per CD, in CD order
    QString Short;      // "ENG"
    QString Long;       // "English"
};

struct ProposedSubtitle {
    QString File;
    QString Short;
    QString Long;
};

struct FolderProposal {
    QStringList MovieFiles;  // CD 1 first; more than one for a multi-CD movie
    QList<ProposedLanguage> Languages;
    QList<ProposedSubtitle> Subtitles;
    int SubtitleFormat = -1;  // position in the format list; -1 when the names do not tell
    QString DvdFolder;        // the VIDEO_TS folder's name when there is one
};

// files and folders: the names of the folder's regular files and subfolders.
FolderProposal ProposeFromFolder(const QStringList& files, const QStringList& folders);

}  // namespace lumora
