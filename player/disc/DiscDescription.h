// The in-memory model of one movie disc. There is exactly one in the player; it is refilled for
// every disc. Numbered tables are indexed by the numbers written in the file (1-based); index 0
// stands for "none" (no page, primary language, no subtitle) and is never filled from a file.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace lumora {

inline constexpr int kMaxCds = 3;
inline constexpr int kMaxPages = 500;
inline constexpr int kMaxSelections = 50;
inline constexpr int kGridSize = 20;
inline constexpr int kMaxChapters = 200;
inline constexpr int kMaxLanguages = 10;
inline constexpr int kMaxSubtitles = 10;
inline constexpr int kMaxCueSlots = 10000;  // slot 1 is the empty lead cue
inline constexpr int kMaxSpecials = 100;
inline constexpr int kMaxValueLength = 999;
inline constexpr int kUnitMultiplier = 100000;

// A fixed table addressed 1..N, with slot 0 for "none".
template <typename T, int N>
struct Numbered {
    std::array<T, N + 1> items{};
    T& operator[](int n) { return items[static_cast<size_t>(n)]; }
    const T& operator[](int n) const { return items[static_cast<size_t>(n)]; }
    static constexpr bool InRange(int n) { return n >= 1 && n <= N; }
    static constexpr int Capacity = N;
};

struct ChapterEntry {
    int StartFrame = 0;  // frames counted over all CDs
    QString Title;
};

struct LanguageEntry {
    QString ShortName;
    QString LongName;
    std::array<QString, kMaxCds + 1> Files;  // Files[1..3]: audio file per CD
};

struct SubtitleEntry {
    QString ShortName;
    QString LongName;
    QString FileName;
};

struct SpecialEntry {
    QString FileName;
    QString Title;
};

struct SubtitleCue {
    int Start = 0;
    int End = 0;   // 0 = no end time
    QString Text;  // lines separated by "|"
};

// Cue slots 1..Count; slot 1 is the empty lead cue once a file has been read. Times are in the
// file's own unit until ConvertSubtitlesToFrames.
struct SubtitleTable {
    int Count = 0;
    int Offset = 0;
    int Multiplier = kUnitMultiplier;
    std::vector<SubtitleCue> Slots;  // Slots[0] unused; grows as cues are read

    SubtitleCue& Cue(int slot) { return Slots[static_cast<size_t>(slot)]; }
    const SubtitleCue& Cue(int slot) const { return Slots[static_cast<size_t>(slot)]; }
    // Empties the cues and leaves the lead cue in slot 1. Offset and Multiplier stay.
    void ResetCues();
    // Stores a cue in the next slot; false when the table is full.
    bool Append(SubtitleCue cue);
};

enum SubtitleStyle : unsigned { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4 };

struct SubtitleDefaults {
    QString FontName;
    int Size = -1;
    int Colour = -1;     // 0x00BBGGRR
    int Position = -1;   // 0 above, otherwise below
    unsigned Style = 0;  // SubtitleStyle bits
};

struct NavSelection {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    double CentreX = 0, CentreY = 0;
    QString Action;
    QString Parameter;
    bool Placed = false;
};

using SelectionGrid = std::array<std::array<int, kGridSize + 1>, kGridSize + 1>;  // [row][column]

// A page's BackgroundMode: not defined (no page), a part of the menu video, a still picture.
inline constexpr int kBackgroundUndefined = 0;
inline constexpr int kBackgroundVideo = 1;
inline constexpr int kBackgroundPicture = 2;

struct NavPage {
    int BackgroundMode = kBackgroundUndefined;
    QString PictureFile;
    int VideoFirst = 0, VideoLast = 0;
    int PictureDuration = 0;
    bool VideoLoop = true;
    int JumpTarget = 0;
    QString JumpAtEnd = QStringLiteral("0");
    QString ActionAtEnd;
    bool SelectionAvailable = false;
    int SelectionOrdering = 1;
    int DefaultSelection = 0;
    double ProhibitBefore = -1, ProhibitAfter = -1;
    SelectionGrid Grid{};
    Numbered<NavSelection, kMaxSelections> Selections;
};

struct DiscDescription {
    QString DescriptionFolder;  // ends with "/"
    QString ID;
    QString Title;
    int CDNumber = 1;
    int Delay = 1;
    bool MultiCd = false;
    QString MovieDirectory;
    std::array<QString, kMaxCds + 1> MovieFile;  // [1..3]
    std::array<int, kMaxCds + 1> CdFrames{};     // [1..3]

    bool HasChapters = false;
    int ChapterCount = 0;
    Numbered<ChapterEntry, kMaxChapters> Chapters;  // entry 0: the part before the first chapter

    bool HasLanguages = false;
    int LanguageCount = 0;
    QString LanguageDirectory;
    bool MultipleAudioAvi = false;
    QString PrimaryShort, PrimaryLong;
    Numbered<LanguageEntry, kMaxLanguages> Languages;
    int CurrentLanguage = 0;

    bool HasSubtitles = false;
    int SubtitleCount = 0;
    QString SubtitleDirectory;
    int SubtitleFormat = -1;
    int Lines = 0;
    bool EstimateDisplayDuration = false;
    int MaxDisplayDuration = 0;
    QString DialogString;
    SubtitleDefaults Defaults;
    Numbered<SubtitleEntry, kMaxSubtitles> Subtitles;
    Numbered<SubtitleTable, kMaxSubtitles> Tables;
    int CurrentSubtitle = 0;

    bool HasSpecials = false;
    int SpecialCount = 0;
    int SpecialsCd = 0;
    Numbered<SpecialEntry, kMaxSpecials> Specials;

    bool HasMenu = false;
    QString MenuDirectory;
    QString MenuVideo, MenuAudio;
    int StartPage = 0, MenuPage = 0, ChaptersPage = 0, SpecialsPage = 0;
    int MenuWidth = 0, MenuHeight = 0;
    Numbered<NavPage, kMaxPages> Pages;
};

// The path of a file of the disc: its section's folder (already resolved) joined with its name,
// found whatever its letter case. Where the description gives no folder, a relative name lies
// beside the description, never in the player's current folder; an absolute name or a drive path
// stands on its own, as ResolveDescriptionFile takes it.
QString DiscFilePath(const DiscDescription& disc, const QString& directory, const QString& name);

// Sets every field to its default; the model is large, so keep it on the heap.
void ClearDiscDescription(DiscDescription& disc);

}  // namespace lumora
