// Helpers of the subtitle tests: cues as plain values that compare and print, and a scratch disc
// whose subtitle files the tests write.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <vector>

#include "player/disc/DiscDescription.h"
#include "player/subtitles/SubtitleFormats.h"
#include "tests/support/RecordingMessages.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lumora::test {

struct Cue {
    int Start = 0;
    int End = 0;
    QString Text;
    bool operator==(const Cue&) const = default;
};

inline void PrintTo(const Cue& cue, std::ostream* os) {
    *os << "{" << cue.Start << ", " << cue.End << ", \"" << cue.Text.toStdString() << "\"}";
}

// The subtitles of a table: slots 2..Count.
inline std::vector<Cue> CuesOf(const SubtitleTable& table) {
    std::vector<Cue> cues;
    for (int slot = 2; slot <= table.Count; ++slot) {
        const SubtitleCue& cue = table.Cue(slot);
        cues.push_back(Cue{cue.Start, cue.End, cue.Text});
    }
    return cues;
}

inline std::vector<Cue> CuesOf(const SubtitleParse& parse) {
    std::vector<Cue> cues;
    for (const SubtitleCue& cue : parse.Cues) cues.push_back(Cue{cue.Start, cue.End, cue.Text});
    return cues;
}

// A disc with subtitles whose files live in a scratch folder.
class SubtitleDisc {
  public:
    SubtitleDisc() {
        disc->HasSubtitles = true;
        disc->SubtitleDirectory = folder();
    }

    QString folder() const { return dir_.path() + u'/'; }

    // Writes a file into the folder; lines joined by CR LF as on a disc.
    QString Write(const QString& name, const QStringList& lines) const {
        return WriteBytes(name, (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }

    QString WriteBytes(const QString& name, const QByteArray& bytes) const {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    // Lists a subtitle file under the next number, as FILE in the description does.
    int List(const QString& fileName) {
        const int n = ++disc->SubtitleCount;
        disc->Subtitles[n].FileName = fileName;
        return n;
    }

    // Writes a file and lists it.
    int Add(const QString& name, const QStringList& lines) {
        Write(name, lines);
        return List(name);
    }

    std::unique_ptr<DiscDescription> disc = std::make_unique<DiscDescription>();
    RecordingMessages messages;

  private:
    QTemporaryDir dir_;
};

// The first of the two popups of a subtitle file report.
inline QString ReportText(const QString& path, const QString& detail, int line) {
    return QStringLiteral("10 Unable to process Subtitle File!|%1|Error: %2|Line Number: %3")
        .arg(path, detail)
        .arg(line);
}

inline const QString kContinueText =
    QStringLiteral("14 Movie load|will continue,|but subtitles|will not show correctly.");

}  // namespace lumora::test
