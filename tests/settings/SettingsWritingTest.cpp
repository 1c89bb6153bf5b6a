// The defaults and the file the writer makes: section order, number formats, encoding, and lists
// that never run past their capacity.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsKeys.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"
#include "tests/settings/SettingsSandbox.h"

namespace lumora {
namespace {

using test::SettingsSandbox;

// Splitting on CR LF alone means a text ending in "\r\n\r\n" yields two empty trailing entries,
// and a lone LF inside a value stays inside its entry instead of starting a new one.
QStringList WrittenLines(const LumoraSettings& settings) {
    return SettingsFileText(settings).split(QStringLiteral("\r\n"));
}

// Formats the value the same way the writer does, by looking the key up by section and name. An
// unknown key yields "<no key>", which matches no expected value, so a misspelled key fails its
// own row instead of dereferencing a null pointer.
QString ValueOf(const LumoraSettings& settings, SettingsSection section, const char* key) {
    const SettingsKey* found = FindSettingsKey(section, QString::fromLatin1(key));
    return found ? FormatValue(found->Target, found->Type, settings) : QStringLiteral("<no key>");
}

// Compares every default through the writer's own formatting, so a wrong format fails here just as
// a wrong value does. It then checks ten key map slots by index.
TEST(SettingsDefaults, EveryKeyAndTheKeyMapStartAtTheirDefaults) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);

    struct Expected {
        SettingsSection section;
        const char* key;
        QString value;
    };
    // The two paths come from the sandbox environment rather than fixed text. Colours are written
    // as "$" followed by eight upper-case hex digits.
    const Expected expected[] = {
        {SettingsSection::Main, "MovieSource", "1"},
        {SettingsSection::Main, "CDDrive", sandbox.env.DefaultCDRoot},
        {SettingsSection::Main, "AudioDir", sandbox.env.ProgramDir},
        {SettingsSection::Main, "AttachMovieWindow", "1"},
        {SettingsSection::Main, "AutoStartMovieSec", "120"},
        {SettingsSection::Main, "DisplayTime", "1"},
        {SettingsSection::Main, "FileMode", "1"},
        {SettingsSection::Main, "HideControlsSec", "30"},
        {SettingsSection::Main, "HideMouseSec", "5"},
        {SettingsSection::Main, "RememberLangSub", "1"},
        {SettingsSection::Main, "Tooltips", "1"},
        {SettingsSection::Main, "FullscreenHint", "1"},
        {SettingsSection::Layout, "ControlBarLeft", "390"},  // (1280 - 500) / 2
        {SettingsSection::Layout, "ControlBarTop", "872"},   // 1024 - 150 - 2
        {SettingsSection::Layout, "Volume", "11"},
        {SettingsSection::Subtitles, "Font", "Arial"},
        {SettingsSection::Subtitles, "Size", "15"},
        {SettingsSection::Subtitles, "Position", "1"},
        {SettingsSection::Subtitles, "Charset", "1"},
        {SettingsSection::Subtitles, "Color", "$00FFFFFF"},
        {SettingsSection::Subtitles, "DColor1", "$00FFFFFF"},
        {SettingsSection::Subtitles, "DColor2", "$0000FFFF"},
        {SettingsSection::Subtitles, "DColor3", "$00FFFF00"},
        {SettingsSection::Subtitles, "DColor4", "$0000FF00"},
        {SettingsSection::Subtitles, "DColor5", "$000000FF"},
        {SettingsSection::Osd, "Display7,1", "1"},
        {SettingsSection::Osd, "Display3,2", "1"},
        {SettingsSection::Osd, "Display4,2", "0"},
        {SettingsSection::Osd, "TempChapter", "0"},
        {SettingsSection::Osd, "DisplayTime", "3"},
        {SettingsSection::Remote, "Kind", "1"},
        {SettingsSection::Remote, "Port", "2"},
        {SettingsSection::Remote, "Delay", "750"},
    };
    // SCOPED_TRACE puts the key name in each failure message, because EXPECT_EQ alone would print
    // only the two values.
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        EXPECT_EQ(ValueOf(*settings, e.section, e.key), e.value);
    }

    // Each pair is a command index and the scan code expected at KeyMap[command]. The zero entries
    // check that commands 28 and 40 start with no key, which the next test relies on for index 40.
    const std::pair<int, int> keys[] = {{1, 57},  {15, 14}, {16, 1},  {27, 68}, {28, 0},
                                        {35, 52}, {40, 0},  {48, 11}, {49, 2},  {57, 10}};
    for (const auto& [command, scanCode] : keys) EXPECT_EQ(settings->KeyMap[command], scanCode);
}

// Filling the last used slot of each 1-based list before the reset shows that SetDefaultSettings
// clears the counts, list slots, movie records and key map, but leaves SettingsPath as it was.
TEST(SettingsDefaults, EmptyTheListsAndTheMovieTableButKeepThePath) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    settings->SettingsPath = QStringLiteral("/home/u/LUMOP.Ini");
    settings->Playlist[4] = QStringLiteral("/a.avi");
    settings->PlaylistCount = 4;
    settings->Recent[1] = QStringLiteral("/b/LUMO.INI");
    settings->RecentCount = 1;
    settings->Movies[2].ID = QStringLiteral("X");
    settings->Movies[2].BookmarkCount = 1;
    settings->MovieCount = 2;
    settings->CurrentMovie = 2;
    settings->KeyMap[40] = 5;

    SetDefaultSettings(*settings, sandbox.env);

    EXPECT_EQ(settings->SettingsPath, QStringLiteral("/home/u/LUMOP.Ini"));
    EXPECT_EQ(settings->PlaylistCount, 0);
    // The slot is checked as well as the count, so an entry merely hidden behind a zero count
    // would fail.
    EXPECT_TRUE(settings->Playlist[4].isEmpty());
    EXPECT_EQ(settings->RecentCount, 0);
    EXPECT_EQ(settings->MovieCount, 0);
    EXPECT_EQ(settings->CurrentMovie, 0);
    // Comparing the whole record with a default-built MovieRecord catches any field the reset
    // leaves behind, not only the two set above.
    EXPECT_TRUE(settings->Movies[2] == MovieRecord{});
    EXPECT_EQ(settings->KeyMap[40], 0);
}

// MovieCount 2 with empty movie records is enough to make the writer emit two BOOKMARKS sections.
TEST(SettingsWriting, SectionsInOrderEachFollowedByAnEmptyLine) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    settings->MovieCount = 2;

    const QString text = SettingsFileText(*settings);
    // The pattern matches any LF not preceded by CR and any CR not followed by LF.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))))
        << "every line ends with CR LF";
    // The last section is also followed by its empty line, so the text ends with two CR LFs.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n")));

    const QStringList lines = WrittenLines(*settings);
    QStringList headers;
    // Each header line must be the first line or follow an empty line, which is the separator the
    // writer puts after each section.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(u'[')) continue;
        headers.append(lines[i]);
        EXPECT_TRUE(i == 0 || lines[i - 1].isEmpty())
            << "no empty line before " << lines[i].toStdString();
    }
    // No playlist or recent headers appear because SetDefaultSettings leaves both counts at zero.
    EXPECT_EQ(headers,
              QStringList({"[MAIN]", "[QUICKINI]", "[LAYOUT]", "[SUBTITLES]", "[OSD]", "[REMOTE]",
                           "[PICTURE]", "[KEYMAP]", "[BOOKMARKS=1]", "[BOOKMARKS=2]"}))
        << "an empty playlist and an empty recent list write no section";
}

// Each value is moved off its default so that its written form differs from the defaults. For
// example, Color 0xFF is written as $000000FF, and DColor[2] uses the array index as the digit in
// its key.
TEST(SettingsWriting, KeysInTheirOwnLetterCaseAndFormats) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    settings->Color = 0xFF;
    settings->DColor[2] = 0xABCDEF;
    settings->ControlBarLeft = -12;
    settings->Display[2][2] = false;
    settings->Playlist[1] = QStringLiteral("/films/a.avi");
    settings->PlaylistCount = 1;
    settings->MovieCount = 1;
    settings->Movies[1].ID = QStringLiteral("HEIST");
    settings->Movies[1].BookmarkCount = 1;
    settings->Movies[1].BookmarkPosition[1] = 1500;
    settings->Movies[1].BookmarkTitle[1] = QStringLiteral("The vault");

    const QStringList lines = WrittenLines(*settings);
    // contains() only checks that a line is present somewhere. "DisplayTime=3" can only be the OSD
    // entry, because the MAIN default is 1. "1=57" is the key map, "1=/films/a.avi" the playlist,
    // and "1=1500 The vault" a bookmark written as position, a space, then title.
    for (const char* line :
         {"Color=$000000FF", "DColor2=$00ABCDEF", "ControlBarLeft=-12", "Display2,2=0",
          "AutoFullscreenStartCD=1", "DisplayTime=3", "1=57", "57=10", "1=/films/a.avi", "ID=HEIST",
          "NoAudioAsk=0", "1=1500 The vault"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
}

// The counts are raised past each capacity without filling any entries. Writing and then reading
// back must give exactly each capacity, so no list grows beyond what its array holds.
TEST(SettingsWriting, ListsNeverRunPastTheirCapacity) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    settings->PlaylistCount = 150;
    settings->RecentCount = 25;
    settings->MovieCount = 130;
    settings->Movies[1].BookmarkCount = 300;

    auto reread = test::NewSettings();
    // The reread settings start from defaults, so a value that stays at its default here shows
    // that nothing in the file overrode it.
    SetDefaultSettings(*reread, sandbox.env);
    ReadSettingsLines(*reread, WrittenLines(*settings));

    EXPECT_EQ(reread->PlaylistCount, kPlaylistCapacity);
    EXPECT_EQ(reread->RecentCount, kRecentCapacity);
    EXPECT_EQ(reread->MovieCount, kMovieCapacity);
    EXPECT_EQ(reread->Movies[1].BookmarkCount, kBookmarkCapacity);
}

TEST(SettingsWriting, ALineBreakInAValueCannotStartAnotherKey) {
    SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    // Each value carries a line break followed by text that would be a valid header or key line if
    // it were written on a line of its own.
    settings->Playlist[1] = QStringLiteral("/films/a\r\n[MAIN]\r\nFileMode=2");
    settings->PlaylistCount = 1;
    settings->MoviePath = QStringLiteral("/x\nVolume=0");
    settings->MovieCount = 1;
    settings->Movies[1].BookmarkCount = 1;
    settings->Movies[1].BookmarkTitle[1] = QStringLiteral("a\n2=5 injected");

    auto reread = test::NewSettings();
    SetDefaultSettings(*reread, sandbox.env);
    ReadSettingsLines(*reread, WrittenLines(*settings));

    // FileMode 1 and Volume 11 are the defaults, so neither injected assignment took effect. A
    // BookmarkCount of 1 shows the "2=5" line did not add a bookmark.
    EXPECT_EQ(reread->FileMode, 1);
    EXPECT_EQ(reread->Volume, 11);
    EXPECT_EQ(reread->Movies[1].BookmarkCount, 1);
    // The CR and the LF each became one space, which is why two spaces stand where "\r\n" was.
    EXPECT_EQ(reread->Playlist[1], QStringLiteral("/films/a  [MAIN]  FileMode=2"));
}

// The writer emits Windows-1252 only when every character survives the round trip through the
// reader. Otherwise it emits UTF-8 behind a byte order mark.
TEST(SettingsWriting, WindowsTextUnlessACharacterWouldBeLost) {
    struct Case {
        const char* path;  // UTF-8 here
        bool windows1252;
    };
    const Case cases[] = {
        {"/films/Caf\xc3\xa9 \xe2\x82\xac.avi", true},  // é and € are in the code page
        {"/films/\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.avi", false},  // Cyrillic is not
        {"/films/what?.avi", true},
        // In the code page, but its bytes would read back as UTF-8 "é".
        {"/films/\xc3\x83\xc2\xa9.avi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString text =
            QStringLiteral("1=") + QString::fromUtf8(c.path) + QStringLiteral("\r\n");
        const QByteArray bytes = EncodeSettingsText(text);
        // "\xEF\xBB\xBF" is the UTF-8 byte order mark, which marks the text for DecodeSystemText
        // as UTF-8 rather than the code page.
        EXPECT_EQ(bytes, c.windows1252 ? EncodeWindows1252(text) : "\xEF\xBB\xBF" + text.toUtf8());
        // Decoding must give back the exact text in both encodings, which is why the fourth case
        // cannot use the code page.
        EXPECT_EQ(DecodeSystemText(bytes), text) << "the reader gets the text back";
    }
}

}  // namespace
}  // namespace lumora
