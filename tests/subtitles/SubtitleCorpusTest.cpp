// Real subtitle files from other projects (testdata/subtitles), read as a disc that declares
// their format. Where their times agree with an independent reader's (the .peer.txt beside each
// file: one "START END" line per cue, sorted by start, "none" for no end), the cues must match;
// where the files break the format, the report must name the line.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "platform/system/TextFile.h"
#include "player/subtitles/SubtitleFiles.h"
#include "player/subtitles/SubtitleFormats.h"
#include "tests/subtitles/SubtitleTestSupport.h"

namespace lumora::test {
namespace {

struct CorpusCase {
    const char* dir;
    int format;        // the directory's format, declared as FORMAT would
    int recognisedAs;  // what the first line shows, byte-order mark skipped
    int cues;
    std::optional<int> errorLine;
    bool sameAsPeer;  // otherwise every cue read is one of the peer's
};

void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.dir; }

const std::optional<int> kNoError;

const CorpusCase kCorpus[] = {
    {"0-gaupol-negative", 0, 0, 10, kNoError, true},
    {"0-gnome-bom", 0, 0, 934, kNoError, true},
    {"0-jubler-utf8", 0, 0, 5, kNoError, true},
    {"0-mantas-styles", 0, 0, 2, kNoError, true},
    {"0-subconvert", 0, 0, 3, kNoError, true},
    {"0-subsrt-bigframes", 0, 0, 5, kNoError, true},
    {"2-gaupol-extended", 2, 2, 0, 2, false},
    {"2-gaupol-negative", 2, 2, 0, 2, false},
    {"2-gnome-crlf", 2, 2, 92, kNoError, true},
    {"2-pysrt-capability", 2, 2, 37, kNoError, true},
    {"2-pysrt-cp1252", 2, -1, 1332, kNoError, true},
    {"2-pysrt-invalid", 2, 2, 0, 2, true},
    {"2-subconvert-counter0", 2, -1, 2, kNoError, true},
    {"2-subtitleedit-cp1250", 2, 2, 1132, kNoError, true},
    {"3-gaupol-negative", 3, 3, 0, 13, false},
    {"3-jubler-utf8", 3, 3, 3, kNoError, true},
    {"3-mantas-bom", 3, 3, 2, kNoError, true},
    {"3-mantas-noheader", 3, -1, 0, kNoError, false},
    {"3-subconvert-multiline", 3, 3, 2, kNoError, true},
    {"4-gaupol-doc", 4, 4, 10, kNoError, true},
    {"4-gaupol-negative", 4, -1, 8, kNoError, false},
    {"4-gaupol-onedigit", 4, 4, 2, kNoError, false},
    {"4-subconvert", 4, 4, 2, kNoError, true},
};

QString CorpusFolder(const QString& dir) {
    return QStringLiteral(LUMORA_TESTDATA_DIR "/subtitles/") + dir + u'/';
}

// The subtitle file of a corpus directory: the one that is not a peer reading.
QString CorpusFile(const QString& dir) {
    const QStringList names = QDir(CorpusFolder(dir)).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (!name.endsWith(QStringLiteral(".peer.txt"))) return name;
    return QString();
}

using Times = std::vector<std::pair<qint64, qint64>>;  // start, end (0 = none)

Times PeerTimes(const QString& dir) {
    Times times;
    const auto lines = ReadTextFileLines(CorpusFolder(dir) + CorpusFile(dir) + ".peer.txt");
    EXPECT_TRUE(lines.has_value());
    for (const QString& line : lines.value_or(QStringList())) {
        const QStringList fields = line.split(u' ');
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        if (fields.size() != 2) continue;
        times.emplace_back(fields[0].toLongLong(),
                           fields[1] == u"none" ? 0 : fields[1].toLongLong());
    }
    return times;
}

// The cues of a table in the peer's units (milliseconds for formats that read seconds), sorted by
// start with equal starts in file order.
Times OwnTimes(const SubtitleTable& table, int format) {
    const qint64 scale = FindSubtitleFormat(format)->UnitsPerSecond == 1 ? 1000 : 1;
    Times times;
    for (const Cue& cue : CuesOf(table)) times.emplace_back(cue.Start * scale, cue.End * scale);
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return times;
}

// Loads a corpus directory's file as subtitle 1 of a disc with the given format.
void LoadCorpusFile(DiscDescription& disc, MessageSink& messages, const QString& dir, int format) {
    disc.HasSubtitles = true;
    disc.SubtitleCount = 1;
    disc.SubtitleDirectory = CorpusFolder(dir);
    disc.Subtitles[1].FileName = CorpusFile(dir);
    disc.SubtitleFormat = format;
    LoadSubtitleFiles(disc, messages);
}

class CorpusTest : public ::testing::TestWithParam<CorpusCase> {
  protected:
    std::unique_ptr<DiscDescription> disc = std::make_unique<DiscDescription>();
    RecordingMessages messages;
};

TEST_P(CorpusTest, FirstLineShowsTheFormat) {
    const CorpusCase& c = GetParam();
    const auto lines = ReadTextFileLines(CorpusFolder(c.dir) + CorpusFile(c.dir));
    ASSERT_TRUE(lines && !lines->isEmpty());
    EXPECT_EQ(DetectSubtitleFormat(lines->front()), c.recognisedAs);
}

TEST_P(CorpusTest, ReadsLikeThePeerWhereTheRulesAgree) {
    const CorpusCase& c = GetParam();
    LoadCorpusFile(*disc, messages, c.dir, c.format);
    const SubtitleTable& table = disc->Tables[1];
    EXPECT_EQ(table.Count - 1, c.cues);
    if (c.errorLine) {
        const QString path = CorpusFolder(c.dir) + CorpusFile(c.dir);
        EXPECT_EQ(messages.texts,
                  (QStringList{ReportText(path, "General error (wrong format?)", *c.errorLine),
                               kContinueText}));
    } else {
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    }

    const Times peer = PeerTimes(c.dir);
    const Times own = OwnTimes(table, c.format);
    if (c.sameAsPeer) {
        EXPECT_EQ(own, peer);
        return;
    }
    for (const auto& cue : own)
        EXPECT_NE(std::find(peer.begin(), peer.end(), cue), peer.end())
            << cue.first << " " << cue.second;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusTest, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             QString name = QString::fromLatin1(info.param.dir);
                             name.replace(u'-', u'_');
                             return name.toStdString();
                         });

// Whatever format a disc declares for a file, reading it never goes wrong: the table keeps its
// lead cue and its capacity, and every report comes with its second popup.
TEST(Corpus, EveryFileReadsSafelyAsAnyFormat) {
    const QStringList dirs = QDir(QStringLiteral(LUMORA_TESTDATA_DIR "/subtitles"))
                                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(dirs.isEmpty()) << "no subtitle files in " LUMORA_TESTDATA_DIR "/subtitles";
    for (const QString& dir : dirs) {
        for (int format = kFormatUnknown; format <= kFormatTmPlayer; ++format) {
            SCOPED_TRACE(dir.toStdString() + " as " + std::to_string(format));
            auto disc = std::make_unique<DiscDescription>();
            RecordingMessages messages;
            LoadCorpusFile(*disc, messages, dir, format);
            const SubtitleTable& table = disc->Tables[1];
            EXPECT_GE(table.Count, 1);
            EXPECT_LE(table.Count, kMaxCueSlots);
            EXPECT_EQ(static_cast<int>(table.Slots.size()), table.Count + 1);
            EXPECT_EQ(table.Cue(1).Text, "");
            EXPECT_TRUE(messages.texts.isEmpty() ||
                        (messages.texts.size() == 2 && messages.texts[1] == kContinueText));
        }
    }
}

}  // namespace
}  // namespace lumora::test
