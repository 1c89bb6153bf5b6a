#include "player/disc/DiscReader.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "common/DescriptionNames.h"
#include "common/PopupTexts.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"
#include "player/disc/DescriptionText.h"
#include "player/subtitles/SubtitleFiles.h"

namespace lumora {
namespace {

namespace n = names;

const QString kGeneralError = QStringLiteral("General parsing error|(probably illegal integer)");

// A report that ends the load; thrown from deep inside a line's handling.
struct DescriptionError {
    QString message;
};

[[noreturn]] void Fail(const QString& message) { throw DescriptionError{message}; }

int ToInt(const QString& text) {
    const std::optional<int> value = ParseDescriptionInt(text);
    if (!value) Fail(kGeneralError);
    return *value;
}

double ToNumber(const QString& text) {
    const std::optional<double> value = ParseDescriptionNumber(text);
    if (!value) Fail(kGeneralError);
    return *value;
}

bool ToFlag(const QString& text) { return text == u"1"; }

enum class Section {
    None,
    Main,
    Movie,
    Chapters,
    Languages,
    Subtitles,
    Specials,
    Menu,
    Page,
    Selection
};

struct NamedSection {
    const char* header;
    Section section;
};

constexpr std::array kNamedSections{
    NamedSection{n::kMain, Section::Main},
    NamedSection{n::kMenu, Section::Menu},
    NamedSection{n::kMovie, Section::Movie},
    NamedSection{n::kChapters, Section::Chapters},
    NamedSection{n::kLanguages, Section::Languages},
    NamedSection{n::kSubtitles, Section::Subtitles},
    NamedSection{n::kSpecials, Section::Specials},
};

class DescriptionReader {
  public:
    DescriptionReader(DiscDescription& disc, const QString& folder, const DiscLoadHooks& hooks)
        : disc_(disc), hooks_(hooks), volumeRoot_(VolumeRootOf(folder)) {
        disc_.DescriptionFolder = folder;
    }

    void ReadLine(const QString& line, int lineNumber) {
        lineNumber_ = lineNumber;
        if (line.startsWith(u'[')) {
            ReadHeader(line);
            return;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) Fail(QStringLiteral("Missing \"=\" in entry"));
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1).left(kMaxValueLength);
        if (value.isEmpty()) return;
        ReadEntry(key, value);
    }

    // What remains once every line has been read.
    void Finish() {
        if (disc_.ID.isEmpty()) disc_.ID = disc_.Title;
        for (int page = 1; page <= kMaxPages; ++page) {
            NavPage& p = disc_.Pages[page];
            const std::optional<long long> target = JumpTargetOf(p.JumpAtEnd, page);
            if (!target) {
                lineNumber_ = jumpLines_[static_cast<size_t>(page)];
                Fail(QStringLiteral("Illegal JUMPATEND value|") + p.JumpAtEnd);
            }
            // A jump that leads outside the pages goes nowhere.
            p.JumpTarget = (*target >= 1 && *target <= kMaxPages) ? static_cast<int>(*target) : 0;
        }
    }

    int lineNumber() const { return lineNumber_; }

  private:
    static std::optional<long long> JumpTargetOf(const QString& jump, int page) {
        const bool relative = jump.startsWith(u'+') || jump.startsWith(u'-');
        const std::optional<int> value = ParseDescriptionInt(relative ? jump.mid(1) : jump);
        if (!value) return std::nullopt;
        if (!relative) return *value;
        return jump.startsWith(u'+') ? page + static_cast<long long>(*value)
                                     : page - static_cast<long long>(*value);
    }

    void ReadHeader(const QString& line) {
        const QString header = line.toUpper();
        for (const NamedSection& named : kNamedSections) {
            if (header == QLatin1String(named.header)) {
                section_ = named.section;
                return;
            }
        }
        // "[PAGE=n]" and "[SELECTION=n]": the number becomes the current page or selection.
        struct NumberedHeader {
            const char* prefix;
            const char* kind;
            const char* noun;
            int capacity;
            Section section;
            int DescriptionReader::*current;
        };
        static constexpr NumberedHeader kNumberedHeaders[] = {
            {n::kPagePrefix, "PAGE", "Page", kMaxPages, Section::Page, &DescriptionReader::page_},
            {n::kSelectionPrefix, "SELECTION", "Selection", kMaxSelections, Section::Selection,
             &DescriptionReader::selection_},
        };
        for (const NumberedHeader& numbered : kNumberedHeaders) {
            if (!header.startsWith(QLatin1String(numbered.prefix))) continue;
            const QString number = NumberOfHeader(header, numbered.kind);
            section_ = numbered.section;
            const int value = ToInt(number);
            if (value > numbered.capacity)
                Fail(QLatin1String(numbered.noun) + QStringLiteral(" number ") + number +
                     QStringLiteral("|too large"));
            this->*numbered.current = value;
            return;
        }
        Fail(QStringLiteral("Unknown Section"));
    }

    // The text between the first "=" and the line's last character, as written.
    static QString NumberOfHeader(const QString& header, const char* kind) {
        const qsizetype eq = header.indexOf(u'=');
        if (eq < 0)
            Fail(QStringLiteral("Missing \"=\" in|") + QLatin1String(kind) +
                 QStringLiteral(" Section Header"));
        return header.mid(eq + 1, header.size() - eq - 2);
    }

    void ReadEntry(const QString& key, const QString& value) {
        switch (section_) {
            case Section::None:
                Fail(QStringLiteral("Statement without|Section Header"));
            case Section::Main:
                return ReadMain(key, value);
            case Section::Movie:
                return ReadMovie(key, value);
            case Section::Chapters:
                disc_.HasChapters = true;
                return ReadChapter(key, value);
            case Section::Languages:
                disc_.HasLanguages = true;
                return ReadLanguages(key, value);
            case Section::Subtitles:
                disc_.HasSubtitles = true;
                return ReadSubtitles(key, value);
            case Section::Specials:
                disc_.HasSpecials = true;
                return ReadSpecials(key, value);
            case Section::Menu:
                disc_.HasMenu = true;
                return ReadMenu(key, value);
            case Section::Page:
                return ReadPage(key, value);
            case Section::Selection:
                return ReadSelection(key, value);
        }
    }

    void ReadMain(const QString& key, const QString& value) {
        if (key == n::kTitle) {
            disc_.Title = value;
        } else if (key == n::kId) {
            disc_.ID = value;
        } else if (key == n::kCdNumber) {
            disc_.CDNumber = ToInt(value);
        } else if (key == n::kDelay) {
            disc_.Delay = ToInt(value);
            if (hooks_.setWindInterval)
                hooks_.setWindInterval(static_cast<int>(
                    std::clamp(static_cast<long long>(disc_.Delay) * 1000, 0LL, 2147483647LL)));
        } else if (key != n::kMenuAvailable && key != n::kChaptersAvailable) {
            Fail(QStringLiteral("Unknown Statement|in this section"));
        }
    }

    void ReadMovie(const QString& key, const QString& value) {
        static const std::array<std::pair<const char*, int>, 5> kFiles{{{n::kAviName, 1},
                                                                        {n::kAvi2Name, 2},
                                                                        {n::kAviName2, 2},
                                                                        {n::kAvi3Name, 3},
                                                                        {n::kAviName3, 3}}};
        static const std::array<std::pair<const char*, int>, 3> kFrames{
            {{n::kCd1Frames, 1}, {n::kCd2Frames, 2}, {n::kCd3Frames, 3}}};
        if (key == n::kDirectory) {
            disc_.MovieDirectory = ResolveDirectory(value);
            return;
        }
        for (const auto& [name, cd] : kFiles)
            if (key == name) disc_.MovieFile[static_cast<size_t>(cd)] = FromWindowsPath(value);
        for (const auto& [name, cd] : kFrames) {
            if (key != name) continue;
            if (cd > 1) disc_.MultiCd = true;
            disc_.CdFrames[static_cast<size_t>(cd)] = ToInt(value);
        }
    }

    void ReadChapter(const QString& key, const QString& value) {
        const int number = ToInt(key);
        const auto [frame, title] = SplitAtFirst(value, u' ');
        const int start = ToInt(frame);
        if (!disc_.Chapters.InRange(number)) return;
        disc_.Chapters[number] = ChapterEntry{start, title};
        disc_.ChapterCount = std::max(disc_.ChapterCount, number);
    }

    void ReadLanguages(const QString& key, const QString& value) {
        if (key == n::kDirectory) {
            disc_.LanguageDirectory = ResolveDirectory(value);
        } else if (key == n::kMultipleAudioAvi) {
            disc_.MultipleAudioAvi = ToFlag(value);
        } else if (key == n::kPrimary) {
            std::tie(disc_.PrimaryShort, disc_.PrimaryLong) = SplitAtFirst(value, u' ');
        } else if (key == n::kFile) {
            if (!disc_.Languages.InRange(language_)) return;
            auto& files = disc_.Languages[language_].Files;
            auto [first, rest] = SplitPair(value);
            const auto [second, third] = SplitPair(rest);
            files[1] = FromWindowsPath(first);
            files[2] = FromWindowsPath(second);
            files[3] = FromWindowsPath(third);
        } else {
            language_ = ToInt(key);
            if (!disc_.Languages.InRange(language_)) return;
            LanguageEntry& entry = disc_.Languages[language_];
            std::tie(entry.ShortName, entry.LongName) = SplitAtFirst(value, u' ');
            disc_.LanguageCount = std::max(disc_.LanguageCount, language_);
        }
    }

    // "a b c" -> {"a", "b c"}; without a blank the whole text is the first part.
    static std::pair<QString, QString> SplitPair(const QString& text) {
        const qsizetype at = text.indexOf(u' ');
        if (at < 0) return {text, QString()};
        return {text.left(at), text.mid(at + 1)};
    }

    void ReadSubtitles(const QString& key, const QString& value) {
        const bool current = disc_.Subtitles.InRange(subtitle_);
        if (key == n::kDirectory) {
            disc_.SubtitleDirectory = ResolveDirectory(value);
        } else if (key == n::kFormat) {
            const int format = ToInt(value);
            // Only the five known formats; anything else leaves the format to be recognised.
            if (format >= 0 && format <= 4) disc_.SubtitleFormat = format;
        } else if (key == n::kDialogString) {
            disc_.DialogString = value;
        } else if (key == n::kLines) {
            disc_.Lines = ToInt(value);
        } else if (key == n::kEstimateDisplayDuration) {
            disc_.EstimateDisplayDuration = ToFlag(value);
        } else if (key == n::kMaxDisplayDuration) {
            disc_.MaxDisplayDuration = ToInt(value);
        } else if (key == n::kFile) {
            if (current) disc_.Subtitles[subtitle_].FileName = FromWindowsPath(value);
        } else if (key == n::kOffset) {
            const int offset = ToInt(value);
            if (current) disc_.Tables[subtitle_].Offset = offset;
        } else if (key == n::kMultiplier) {
            const int multiplier = ToInt(value);
            if (current) disc_.Tables[subtitle_].Multiplier = multiplier;
        } else {
            subtitle_ = ToInt(key);
            if (!disc_.Subtitles.InRange(subtitle_)) return;
            SubtitleEntry& entry = disc_.Subtitles[subtitle_];
            std::tie(entry.ShortName, entry.LongName) = SplitAtFirst(value, u' ');
            disc_.SubtitleCount = std::max(disc_.SubtitleCount, subtitle_);
        }
    }

    void ReadSpecials(const QString& key, const QString& value) {
        if (key == n::kCd) {
            disc_.SpecialsCd = ToInt(value);
            return;
        }
        const int number = ToInt(key);
        if (!disc_.Specials.InRange(number)) return;
        const auto [file, title] = SplitAtFirst(value, u' ');
        disc_.Specials[number] = SpecialEntry{FromWindowsPath(file), title};
        disc_.SpecialCount = std::max(disc_.SpecialCount, number);
    }

    void ReadMenu(const QString& key, const QString& value) {
        static const std::array<std::pair<const char*, int DiscDescription::*>, 4> kPages{{
            {n::kStartPage, &DiscDescription::StartPage},
            {n::kMenuPage, &DiscDescription::MenuPage},
            {n::kChaptersPage, &DiscDescription::ChaptersPage},
            {n::kSpecialsPage, &DiscDescription::SpecialsPage},
        }};
        if (key == n::kDirectory) {
            disc_.MenuDirectory = ResolveDirectory(value);
        } else if (key == n::kAviName) {
            disc_.MenuVideo = FromWindowsPath(value);
        } else if (key == n::kAudioName) {
            disc_.MenuAudio = FromWindowsPath(value);
        } else if (key == n::kSize) {
            if (!value.contains(u',')) Fail(QStringLiteral("Missing \",\"|in SIZE statement"));
            const auto [width, height] = SplitAtFirst(value, u',');
            disc_.MenuWidth = ToInt(width);
            disc_.MenuHeight = ToInt(height);
        } else {
            for (const auto& [name, field] : kPages)
                if (key == name) disc_.*field = ToInt(value);
        }
    }

    NavPage* CurrentPage() { return disc_.Pages.InRange(page_) ? &disc_.Pages[page_] : nullptr; }

    void ReadPage(const QString& key, const QString& value) {
        NavPage& p = CurrentPage() ? *CurrentPage() : scratchPage_;
        if (key == n::kCopyFrom) {
            const int source = ToInt(value);
            if (&p != &scratchPage_ && disc_.Pages.InRange(source)) {
                p = disc_.Pages[source];
                jumpLines_[static_cast<size_t>(page_)] = jumpLines_[static_cast<size_t>(source)];
            }
        } else if (key == n::kBackgroundMode) {
            p.BackgroundMode = ToInt(value);
        } else if (key == n::kPictureFile) {
            p.PictureFile = ResolvePicture(value);
        } else if (key == n::kVideoRange) {
            const auto [first, last] = SplitAtFirst(value, u'-');
            p.VideoFirst = ToInt(first);
            p.VideoLast = ToInt(last);
        } else if (key == n::kVideoLoop) {
            p.VideoLoop = ToFlag(value);
        } else if (key == n::kPictureDuration) {
            p.PictureDuration = ToInt(value);
        } else if (key == n::kJumpAtEnd) {
            p.JumpAtEnd = value;
            if (&p != &scratchPage_) jumpLines_[static_cast<size_t>(page_)] = lineNumber_;
        } else if (key == n::kActionAtEnd) {
            p.ActionAtEnd = value;
        } else if (key == n::kSelectionAvailable) {
            p.SelectionAvailable = ToFlag(value);
        } else if (key == n::kSelectionOrdering) {
            p.SelectionOrdering = ToInt(value);
        } else if (key == n::kDefaultSelection) {
            p.DefaultSelection = ToInt(value);
        } else if (key == n::kProhibitSelectionBefore) {
            p.ProhibitBefore = ToNumber(value);
        } else if (key == n::kProhibitSelectionAfter) {
            p.ProhibitAfter = ToNumber(value);
        }
    }

    void ReadSelection(const QString& key, const QString& value) {
        NavPage* page = CurrentPage();
        const bool placed = page && page->Selections.InRange(selection_);
        NavSelection& s = placed ? page->Selections[selection_] : scratchSelection_;
        if (key == n::kCopyFrom) {
            const int source = ToInt(value);
            if (placed && page->Selections.InRange(source)) s = page->Selections[source];
        } else if (key == n::kArea) {
            const auto [topLeft, bottomRight] = SplitAtFirst(value, u'-');
            const auto [left, top] = SplitAtFirst(topLeft, u',');
            const auto [right, bottom] = SplitAtFirst(bottomRight, u',');
            s.Left = ToInt(left);
            s.Top = ToInt(top);
            s.Right = ToInt(right);
            s.Bottom = ToInt(bottom);
        } else if (key == n::kAction) {
            s.Action = value;
        } else if (key == n::kParameter) {
            s.Parameter = value;
        }
    }

    // "." is the description folder; a relative folder (a Windows "\MENU" too) lies below it; a
    // drive path lies on the volume that holds the description.
    QString ResolveDirectory(const QString& value) const {
        if (value == u".") return disc_.DescriptionFolder;
        const QString dir = FromWindowsPath(value);
        QString resolved = IsDrivePath(dir)      ? MapDrivePath(dir, volumeRoot_)
                           : IsAbsolutePath(dir) ? dir
                                                 : disc_.DescriptionFolder + dir;
        if (!resolved.endsWith(u'/')) resolved += u'/';
        return resolved;
    }

    // An absolute picture is used as it stands; any other (a Windows "\pic.jpg" too) gets the
    // menu folder read so far.
    QString ResolvePicture(const QString& value) const {
        const QString file = FromWindowsPath(value);
        if (IsDrivePath(file)) return MapDrivePath(file, volumeRoot_);
        if (IsAbsolutePath(file)) return file;
        return disc_.MenuDirectory + file;
    }

    DiscDescription& disc_;
    const DiscLoadHooks& hooks_;
    const QString volumeRoot_;
    Section section_ = Section::None;
    int lineNumber_ = 1;
    int page_ = 0;
    int selection_ = 0;
    int language_ = 0;
    int subtitle_ = 0;
    std::array<int, kMaxPages + 1> jumpLines_{};  // where each page's JUMPATEND was written
    // Entries of a page or selection outside the tables are read (so bad numbers are still
    // reported) into these and dropped.
    NavPage scratchPage_;
    NavSelection scratchSelection_;
};

}  // namespace

void ReportDescriptionError(MessageSink& messages, const QString& message, int line) {
    messages.ShowMessagePopup(
        PopupMessage(Popup::DescriptionError, {message, QString::number(line)}), true);
}

QString FindDescriptionFile(const QString& path) {
    const QString found = FindExistingPath(ToSlashes(path));
    return QFileInfo(found).isFile() ? found : QString();
}

bool LoadDiscDescription(DiscDescription& disc, const QString& path, MessageSink& messages,
                         const DiscLoadHooks& hooks) {
    const QString found = FindDescriptionFile(path);
    if (found.isEmpty()) return false;
    const QFileInfo info(found);
    QString folder = info.absolutePath();
    if (!folder.endsWith(u'/')) folder += u'/';
    const std::optional<QStringList> lines = ReadTextFileLines(info.absoluteFilePath());
    if (!lines) {
        ClearDiscDescription(disc);
        ReportDescriptionError(messages, kGeneralError, 1);
        return false;
    }
    return ReadDiscDescription(disc, *lines, folder, messages, hooks);
}

bool ReadDiscDescription(DiscDescription& disc, const QStringList& lines, const QString& folder,
                         MessageSink& messages, const DiscLoadHooks& hooks) {
    ClearDiscDescription(disc);
    DescriptionReader reader(disc, folder, hooks);
    if (lines.isEmpty() || CleanDescriptionLine(lines.front()) != QLatin1String(n::kIdLine)) {
        ReportDescriptionError(messages, QStringLiteral("Missing ID Line"), 1);
        return false;
    }
    try {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString line = CleanDescriptionLine(lines.at(i));
            if (!line.isEmpty()) reader.ReadLine(line, static_cast<int>(i + 1));
        }
        reader.Finish();
    } catch (const DescriptionError& error) {
        ReportDescriptionError(messages, error.message, reader.lineNumber());
        return false;
    }
    LoadSubtitleFiles(disc, messages);
    if (hooks.recallMovieRecord) hooks.recallMovieRecord(disc);
    return true;
}

bool IsExpectedDisc(const DiscDescription& disc, const QString& path, int cd) {
    const QString found = FindDescriptionFile(path);
    if (found.isEmpty()) return false;
    const std::optional<QStringList> lines = ReadTextFileLines(found);
    if (!lines || lines->isEmpty() ||
        CleanDescriptionLine(lines->front()) != QLatin1String(n::kIdLine))
        return false;
    bool inMain = false;
    int seen = 0;
    bool idMatches = false;
    bool cdMatches = false;
    for (qsizetype i = 1; i < lines->size() && seen < 2; ++i) {
        const QString line = CleanDescriptionLine(lines->at(i));
        if (line.isEmpty()) continue;
        if (line.startsWith(u'[')) {
            inMain = line.toUpper() == QLatin1String(n::kMain);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return false;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1).left(kMaxValueLength);
        if (!inMain || value.isEmpty()) continue;
        if (key == n::kCdNumber) {
            const std::optional<int> number = ParseDescriptionInt(value);
            if (!number) return false;
            ++seen;
            cdMatches = *number == cd;
        } else if (key == n::kId) {
            ++seen;
            idMatches = value == disc.ID;
        }
    }
    return idMatches && cdMatches;
}

}  // namespace lumora
