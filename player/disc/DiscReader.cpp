/*
 * Reads a disc description into the model. ReadLines clears the model, checks that the first line
 * is the ID line, and hands every later line, scanned by ScanDescriptionLine, to a
 * DescriptionReader. The reader tracks the current section, page, selection and numbered entry,
 * and stores each entry through the key table: the first field's record type picks the record, and
 * the key's form picks how the value is parsed. Parse errors are thrown as DescriptionError from
 * any depth and reported once, with their line, as a popup. On success Finish resolves the jumps,
 * then subtitle files load and the recall hook runs.
 */
#include "player/disc/DiscReader.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "common/DescriptionNames.h"
#include "common/MemberPointer.h"
#include "common/PopupTexts.h"
#include "common/SharedTextPool.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"
#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"
#include "player/subtitles/SubtitleFiles.h"

namespace lumora {
namespace {

// Used for every integer or number that does not parse and for a file that cannot be read.
const QString kGeneralError = QStringLiteral("General parsing error|(probably illegal integer)");

// A report that ends the load; thrown from deep inside a line's handling.
struct DescriptionError {
    QString message;
};

// Throwing lets a bad value end the load from deep inside the parsing without return codes. Only
// ReadLines catches it.
[[noreturn]] void Fail(const QString& message) { throw DescriptionError{message}; }

int ToInt(QStringView text) {
    const std::optional<int> value = ParseDescriptionInt(text);
    if (!value) Fail(kGeneralError);
    return *value;
}

double ToNumber(QStringView text) {
    const std::optional<double> value = ParseDescriptionNumber(text);
    if (!value) Fail(kGeneralError);
    return *value;
}

// Only exactly "1" is yes. The value is not trimmed, so "1 " or "yes" read as no.
bool ToFlag(QStringView text) { return text == u"1"; }

// The field of record a key's field names; a key of another record is a fault of the key table.
template <typename T, typename Variant>
struct IsAlternative;
template <typename T, typename... A>
struct IsAlternative<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};

template <typename V, typename R>
V& FieldIn(const DescriptionField& field, R& record) {
    // get_if would not compile for a type outside the variant, hence the if constexpr. A field of
    // another type means the key table pairs a form with the wrong member. That throws
    // logic_error, which the DescriptionError handler does not catch.
    if constexpr (IsAlternative<V R::*, DescriptionField>::value) {
        if (const auto* member = std::get_if<V R::*>(&field)) return record.**member;
    }
    throw std::logic_error("description key field of another type");
}

class DescriptionReader {
  public:
    DescriptionReader(DiscDescription& disc, const QString& folder, const DiscLoadHooks& hooks)
        : disc_(disc), hooks_(hooks) {
        // Set after ReadLines has cleared the model, because the clear would otherwise erase it.
        disc_.DescriptionFolder = folder;
    }

    void ReadLine(const DescriptionLineView& line, int lineNumber) {
        using Kind = DescriptionLineKind;
        // The line number is recorded before any Fail, so a report names this line.
        lineNumber_ = lineNumber;
        switch (line.kind) {
            case Kind::Empty:
                return;
            case Kind::Section:
                section_ = line.section;
                inSection_ = true;
                return;
            case Kind::Page:
                section_ = DescriptionSection::Page;
                inSection_ = true;
                // Only numbers above the capacity fail. Zero or a negative number is accepted, but
                // CurrentPage then gives nullptr and the page's entries land in scratch.
                page_ = HeaderNumber(line, "PAGE", "Page", kMaxPages);
                return;
            case Kind::Selection:
                section_ = DescriptionSection::Selection;
                inSection_ = true;
                selection_ = HeaderNumber(line, "SELECTION", "Selection", kMaxSelections);
                return;
            case Kind::UnknownHeader:
                Fail(QStringLiteral("Unknown Section"));
            case Kind::NoEquals:
                Fail(QStringLiteral("Missing \"=\" in entry"));
            case Kind::Entry:
                // An entry with an empty value is dropped before anything else is checked. It sets
                // no Has flag and does not fail even ahead of the first header.
                if (!line.value.isEmpty()) ReadEntry(line.key, line.value);
                return;
        }
    }

    // What remains once every line has been read.
    void Finish() {
        // Without an ID line, the title serves as the ID.
        if (disc_.ID.isEmpty()) disc_.ID = disc_.Title;
        // Every page is checked, even undefined ones, but their default JumpAtEnd of "0" always
        // parses to target 0.
        for (int page = 1; page <= kMaxPages; ++page) {
            NavPage& p = disc_.Pages[page];
            const std::optional<long long> target = JumpTargetOf(p.JumpAtEnd, page);
            if (!target) {
                // The report points at the line where this page's JUMPATEND was written, not at
                // the end of the file.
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
        // A leading sign makes the jump relative to the page: page 10 with "-3" gives 7, while
        // "12" gives page 12. Adding in long long keeps the page plus an int from overflowing.
        const bool relative = jump.startsWith(u'+') || jump.startsWith(u'-');
        const std::optional<int> value = ParseDescriptionInt(relative ? jump.mid(1) : jump);
        if (!value) return std::nullopt;
        if (!relative) return *value;
        return jump.startsWith(u'+') ? page + static_cast<long long>(*value)
                                     : page - static_cast<long long>(*value);
    }

    static int HeaderNumber(const DescriptionLineView& line, const char* kind, const char* noun,
                            int capacity) {
        // "[PAGE]" without "=" fails here. A number that is not an integer fails in ToInt with the
        // general error.
        if (!line.hasEquals)
            Fail(QStringLiteral("Missing \"=\" in|") + QLatin1String(kind) +
                 QStringLiteral(" Section Header"));
        const int value = ToInt(line.number);
        if (value > capacity)
            Fail(QLatin1String(noun) + QStringLiteral(" number ") + line.number.toString() +
                 QStringLiteral("|too large"));
        return value;
    }

    void ReadEntry(QStringView key, QStringView value) {
        // inSection_ is false only before the first header of the file.
        if (!inSection_) Fail(QStringLiteral("Statement without|Section Header"));
        // Any non-empty entry in a section sets its Has flag, even one whose key is unknown.
        switch (section_) {
            case DescriptionSection::Chapters:
                disc_.HasChapters = true;
                break;
            case DescriptionSection::Languages:
                disc_.HasLanguages = true;
                break;
            case DescriptionSection::Subtitles:
                disc_.HasSubtitles = true;
                break;
            case DescriptionSection::Specials:
                disc_.HasSpecials = true;
                break;
            case DescriptionSection::Menu:
                disc_.HasMenu = true;
                break;
            default:
                break;
        }
        const DescriptionKey* found = FindDescriptionKey(section_, key);
        if (!found) {
            // Only MAIN rejects unknown keys. Every other section skips them silently.
            if (section_ == DescriptionSection::Main)
                Fail(QStringLiteral("Unknown Statement|in this section"));
            return;  // other sections ignore keys they do not know
        }
        // COPYFROM is handled before the numbered check and needs no field.
        if (found->Form == DescriptionForm::CopyFrom) return CopyRecord(ToInt(value));
        // In a numbered section, a key that is not a named key is taken as the entry number.
        // "3=..." stores into entry 3, and a key that is not a number fails in ToInt.
        if (found->Numbered) return ReadNumbered(*found, ToInt(key), value);
        // The record is picked from the type of the first field alone. Store writes all of a key's
        // fields into that one record, so a key's fields must share its record type.
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (!std::is_same_v<M, std::monostate>)
                    Store(*found, RecordOf<typename MemberOf<M>::Record>(), value);
            },
            found->Fields[0]);
    }

    // The record that keys of type R fill: the model, the current page or selection, or the entry
    // of the latest number; one that lies outside its table is read into scratch and dropped.
    template <typename R>
    R& RecordOf() {
        if constexpr (std::is_same_v<R, DiscDescription>) {
            return disc_;
        } else if constexpr (std::is_same_v<R, NavPage>) {
            // A page number outside the table sends the page's keys to scratch, so they are still
            // parsed and checked.
            return CurrentPage() ? *CurrentPage() : scratchPage_;
        } else if constexpr (std::is_same_v<R, NavSelection>) {
            NavPage* page = CurrentPage();
            // A selection is kept only when both its page and its own number are in range.
            return page && page->Selections.InRange(selection_) ? page->Selections[selection_]
                                                                : scratchSelection_;
        } else if constexpr (std::is_same_v<R, LanguageEntry>) {
            // Language, subtitle and cue-table keys go to the entry of the latest number read by
            // ReadNumbered in that section.
            return disc_.Languages.InRange(language_) ? disc_.Languages[language_]
                                                      : scratchLanguage_;
        } else if constexpr (std::is_same_v<R, SubtitleEntry>) {
            return disc_.Subtitles.InRange(subtitle_) ? disc_.Subtitles[subtitle_]
                                                      : scratchSubtitle_;
        } else if constexpr (std::is_same_v<R, SubtitleTable>) {
            return disc_.Subtitles.InRange(subtitle_) ? disc_.Tables[subtitle_] : scratchTable_;
        } else {
            static_assert(std::is_same_v<R, ChapterEntry> || std::is_same_v<R, SpecialEntry>);
            // Chapter and special keys are only ever numbered, so they never reach this branch
            // unless the key table says otherwise.
            throw std::logic_error("numbered entries are read by ReadNumbered");
        }
    }

    // "n=value" of a numbered table: the entry is read, then kept when n fits the table.
    void ReadNumbered(const DescriptionKey& key, int number, QStringView value) {
        switch (key.Section) {
            case DescriptionSection::Chapters:
                return StoreNumbered(key, disc_.Chapters, disc_.ChapterCount, number, value);
            case DescriptionSection::Languages:
                // The number is remembered even when it is out of range, so the keys that follow
                // go to scratch instead of to an earlier entry.
                language_ = number;
                return StoreNumbered(key, disc_.Languages, disc_.LanguageCount, number, value);
            case DescriptionSection::Subtitles:
                subtitle_ = number;
                return StoreNumbered(key, disc_.Subtitles, disc_.SubtitleCount, number, value);
            case DescriptionSection::Specials:
                return StoreNumbered(key, disc_.Specials, disc_.SpecialCount, number, value);
            default:
                throw std::logic_error("section without numbered entries");
        }
    }

    template <typename T, int N>
    void StoreNumbered(const DescriptionKey& key, Numbered<T, N>& table, int& count, int number,
                       QStringView value) {
        // The value is parsed into scratch even when the number does not fit, so a bad value is
        // still reported.
        T scratch{};
        Store(key, table.InRange(number) ? table[number] : scratch, value);
        if (!table.InRange(number)) return;
        // The count is the highest number kept, not the number of entries: entries 1 and 5 give a
        // count of 5.
        count = std::max(count, number);
    }

    template <typename R>
    void Store(const DescriptionKey& key, R& r, QStringView value) {
        const auto& f = key.Fields;
        switch (key.Form) {
            case DescriptionForm::Text:
            case DescriptionForm::Jump:
                FieldIn<QString>(f[0], r) = texts_.Add(value);
                // Only a real page records the line of its JUMPATEND. The jump of a scratch page
                // is never checked later.
                if (key.Form == DescriptionForm::Jump && &r != static_cast<void*>(&scratchPage_))
                    jumpLines_[static_cast<size_t>(page_)] = lineNumber_;
                return;
            case DescriptionForm::Integer:
                FieldIn<int>(f[0], r) = ToInt(value);
                return;
            case DescriptionForm::Number:
                FieldIn<double>(f[0], r) = ToNumber(value);
                return;
            case DescriptionForm::Flag:
                FieldIn<bool>(f[0], r) = ToFlag(value);
                return;
            case DescriptionForm::File:
                // A key with a CD number writes only that CD's slot of the per-CD array.
                if (key.Cd > 0)
                    FieldIn<PerCdText>(f[0], r)[static_cast<size_t>(key.Cd)] =
                        FromWindowsPath(value.toString());
                else
                    FieldIn<QString>(f[0], r) = FromWindowsPath(value.toString());
                return;
            case DescriptionForm::Directory:
                // Folders are resolved at once against the description folder, so keys that follow
                // see the resolved path.
                FieldIn<QString>(f[0], r) = ResolveDirectory(value);
                return;
            case DescriptionForm::Picture:
                // The menu folder is taken as read so far. A picture written before the menu's
                // folder line does not get that folder in front.
                FieldIn<QString>(f[0], r) = ResolvePicture(value);
                return;
            case DescriptionForm::Range: {
                // "10-20" gives 10 and 20. "10" alone leaves the first half empty and fails as a
                // number.
                const auto [first, last] = SplitAtFirst(value, u'-');
                FieldIn<int>(f[0], r) = ToInt(first);
                FieldIn<int>(f[1], r) = ToInt(last);
                return;
            }
            case DescriptionForm::Size: {
                // Checked up front so that a missing comma gets its own message instead of the
                // general error from an empty width.
                if (IndexOf(value, u',') < 0)
                    Fail(QStringLiteral("Missing \",\"|in SIZE statement"));
                const auto [width, height] = SplitAtFirst(value, u',');
                FieldIn<int>(f[0], r) = ToInt(width);
                FieldIn<int>(f[1], r) = ToInt(height);
                return;
            }
            case DescriptionForm::Area: {
                // "10,20-300,400" gives left 10, top 20, right 300 and bottom 400. They are read
                // as integers and stored as doubles.
                const auto [topLeft, bottomRight] = SplitAtFirst(value, u'-');
                const auto [left, top] = SplitAtFirst(topLeft, u',');
                const auto [right, bottom] = SplitAtFirst(bottomRight, u',');
                FieldIn<double>(f[0], r) = ToInt(left);
                FieldIn<double>(f[1], r) = ToInt(top);
                FieldIn<double>(f[2], r) = ToInt(right);
                FieldIn<double>(f[3], r) = ToInt(bottom);
                return;
            }
            case DescriptionForm::Format: {
                const int format = ToInt(value);
                // Only the five known formats; anything else leaves the format to be recognised.
                if (format >= 0 && format <= 4) FieldIn<int>(f[0], r) = format;
                return;
            }
            case DescriptionForm::Delay: {
                int& delay = FieldIn<int>(f[0], r);
                delay = ToInt(value);
                // The interval is the delay in milliseconds, clamped to the int range: 3 gives
                // 3000, and a negative delay gives 0.
                if (hooks_.setWindInterval)
                    hooks_.setWindInterval(static_cast<int>(
                        std::clamp(static_cast<long long>(delay) * 1000, 0LL, 2147483647LL)));
                return;
            }
            case DescriptionForm::Frames:
                // A frame count for CD 2 or 3 marks a movie of several CDs, even when that count
                // is 0.
                if (key.Cd > 1) disc_.MultiCd = true;
                FieldIn<PerCdInt>(f[0], r)[static_cast<size_t>(key.Cd)] = ToInt(value);
                return;
            case DescriptionForm::FileList: {
                PerCdText& files = FieldIn<PerCdText>(f[0], r);
                // Each blank separates one name: "a b" leaves CD 3 empty, and "a  b" (two blanks)
                // leaves CD 2 empty and gives CD 3 "b".
                auto [first, rest] = SplitPair(value);
                const auto [second, third] = SplitPair(rest);
                files[1] = FromWindowsPath(first.toString());
                files[2] = FromWindowsPath(second.toString());
                files[3] = FromWindowsPath(third.toString());
                return;
            }
            case DescriptionForm::NameParts: {
                // "ENG English" gives "ENG" and "English". Without a blank the short name is empty
                // and the whole value is the long name.
                const auto [shortName, longName] = SplitAtFirst(value, u' ');
                FieldIn<QString>(f[0], r) = texts_.Add(shortName);
                FieldIn<QString>(f[1], r) = texts_.Add(longName);
                return;
            }
            case DescriptionForm::FrameTitle: {
                // Without a blank the frame part is empty, so ToInt fails. That is what makes the
                // title required.
                const auto [frame, title] = SplitAtFirst(value, u' ');
                FieldIn<int>(f[0], r) = ToInt(frame);
                FieldIn<QString>(f[1], r) = texts_.Add(title);
                return;
            }
            case DescriptionForm::FileTitle: {
                // Without a blank the file name is empty and the whole value becomes the title.
                const auto [file, title] = SplitAtFirst(value, u' ');
                FieldIn<QString>(f[0], r) = FromWindowsPath(file.toString());
                FieldIn<QString>(f[1], r) = texts_.Add(title);
                return;
            }
            case DescriptionForm::CopyFrom:
            case DescriptionForm::Accepted:
                return;
        }
    }

    // COPYFROM: the whole current page (selections included) or selection becomes a copy of the
    // named one as it stands now.
    void CopyRecord(int source) {
        // The copy takes the source as it stands at this line, so later changes to the source are
        // not followed.
        NavPage* page = CurrentPage();
        if (section_ == DescriptionSection::Page) {
            if (page && disc_.Pages.InRange(source)) {
                *page = disc_.Pages[source];
                // The source's JUMPATEND line comes along with the page, so a bad copied jump is
                // reported where it was written.
                jumpLines_[static_cast<size_t>(page_)] = jumpLines_[static_cast<size_t>(source)];
            }
        } else if (page && page->Selections.InRange(selection_) &&
                   page->Selections.InRange(source)) {
            // Selections are copied only within the current page. A source number outside the
            // table is ignored without a report.
            page->Selections[selection_] = page->Selections[source];
        }
    }

    // "a b c" -> {"a", "b c"}; without a blank the whole text is the first part.
    static std::pair<QStringView, QStringView> SplitPair(QStringView text) {
        // Unlike SplitAtFirst, text without a blank is kept in the first part, so CD 1 gets a lone
        // file name.
        const qsizetype at = IndexOf(text, u' ');
        if (at < 0) return {text, QStringView()};
        return {text.left(at), text.mid(at + 1)};
    }

    // page_ stays 0 until a page header is read, so before that there is no current page.
    NavPage* CurrentPage() { return disc_.Pages.InRange(page_) ? &disc_.Pages[page_] : nullptr; }

    // Folders and pictures resolve as the authoring tool resolves them. A picture gets the menu
    // folder read so far in front; without one it stays relative until it is shown, beside the
    // description.
    QString ResolveDirectory(QStringView value) const {
        const QString text = value.toString();
        return ResolveDescriptionFolder(text, disc_.DescriptionFolder, VolumeRootFor(text));
    }

    QString ResolvePicture(QStringView value) const {
        const QString text = value.toString();
        return ResolveDescriptionFile(text, disc_.MenuDirectory, QString(), VolumeRootFor(text));
    }

    // The volume that holds the description, found once, on the first drive path.
    QString VolumeRootFor(const QString& value) const {
        // The volume root is worked out only for values that need it, and at most once per load.
        // It is mutable so that the const resolvers can keep it.
        if (!NeedsVolumeRoot(value)) return {};
        if (volumeRoot_.isEmpty()) volumeRoot_ = VolumeRootOf(disc_.DescriptionFolder);
        return volumeRoot_;
    }

    DiscDescription& disc_;
    const DiscLoadHooks& hooks_;
    SharedTextPool texts_;  // the values kept as written, tens of thousands in a large menu
    mutable QString volumeRoot_;
    DescriptionSection section_ = DescriptionSection::Main;
    bool inSection_ = false;
    int lineNumber_ = 1;
    int page_ = 0;
    int selection_ = 0;
    int language_ = 0;
    int subtitle_ = 0;
    // Indexed by page number. Finish reads it to place a bad JUMPATEND, and 0 stands for a page
    // that never had one written.
    std::array<int, kMaxPages + 1> jumpLines_{};  // where each page's JUMPATEND was written
    // Entries of a page, selection or numbered entry outside the tables are read (so bad numbers
    // are still reported) into these and dropped.
    NavPage scratchPage_;
    NavSelection scratchSelection_;
    LanguageEntry scratchLanguage_;
    SubtitleEntry scratchSubtitle_;
    SubtitleTable scratchTable_;
};

}  // namespace

void ReportDescriptionError(MessageSink& messages, const QString& message, int line) {
    // The popup gets the message and the line number as its two arguments.
    messages.ShowMessagePopup(
        PopupMessage(Popup::DescriptionError, {message, QString::number(line)}), true);
}

QString FindDescriptionFile(const QString& path) {
    // FindExistingPath finds the file whatever its letter case. A folder or a missing file gives
    // an empty path.
    const QString found = FindExistingPath(ToSlashes(path));
    return QFileInfo(found).isFile() ? found : QString();
}

namespace {

// The ID line, then every other line into the model; forEachLine calls its argument with each
// line of the file in turn, and returns false when the file cannot be read (a failure part way
// through is reported at the last line read).
template <typename ForEachLine>
bool ReadLines(DiscDescription& disc, const ForEachLine& forEachLine, const QString& folder,
               MessageSink& messages, const DiscLoadHooks& hooks) {
    // The model is cleared before the reader is built, since the reader's constructor sets the
    // description folder.
    ClearDiscDescription(disc);
    DescriptionReader reader(disc, folder, hooks);
    const DescriptionError missingId{QStringLiteral("Missing ID Line")};
    int lineNumber = 0;
    try {
        const bool readable = forEachLine([&](QStringView line) {
            if (++lineNumber > 1) return reader.ReadLine(ScanDescriptionLine(line), lineNumber);
            // The ID line is compared after cleaning, so blanks and a comment around it are
            // allowed.
            if (CleanDescriptionLine(line) != QLatin1String(names::kIdLine)) throw missingId;
        });
        // A read that fails part way is reported at the last line the reader saw.
        if (!readable) throw DescriptionError{kGeneralError};
        if (lineNumber == 0) throw missingId;
        // Jumps can only be resolved once every page's JUMPATEND and every COPYFROM has been read.
        reader.Finish();
    } catch (const DescriptionError& error) {
        // Only DescriptionError is caught here, so a logic_error from a key table fault passes on
        // to the caller.
        ReportDescriptionError(messages, error.message, reader.lineNumber());
        return false;
    }
    // Subtitle files and the recall hook run only after a load that succeeded.
    LoadSubtitleFiles(disc, messages);
    if (hooks.recallMovieRecord) hooks.recallMovieRecord(disc);
    return true;
}

}  // namespace

bool LoadDiscDescription(DiscDescription& disc, const QString& path, MessageSink& messages,
                         const DiscLoadHooks& hooks) {
    const QString found = FindDescriptionFile(path);
    if (found.isEmpty()) return false;
    const QFileInfo info(found);
    QString folder = info.absolutePath();
    // A trailing "/" is added because DescriptionFolder must end with one.
    if (!folder.endsWith(u'/')) folder += u'/';
    return ReadLines(
        disc,
        [&](const std::function<void(QStringView)>& lineRead) {
            return ReadTextFileByLine(info.absoluteFilePath(), lineRead);
        },
        folder, messages, hooks);
}

bool ReadDiscDescription(DiscDescription& disc, const QStringList& lines, const QString& folder,
                         MessageSink& messages, const DiscLoadHooks& hooks) {
    return ReadLines(
        disc,
        [&](const auto& lineRead) {
            // Lines held in memory can always be read, so this always reports success.
            for (const QString& line : lines) lineRead(line);
            return true;
        },
        folder, messages, hooks);
}

// Checks whether the description at path belongs to the loaded disc and holds the wanted CD, by
// reading only the MAIN ID and CD number.
bool IsExpectedDisc(const DiscDescription& disc, const QString& path, int cd) {
    const QString found = FindDescriptionFile(path);
    if (found.isEmpty()) return false;
    const std::optional<QStringList> lines = ReadTextFileLines(found);
    if (!lines || lines->isEmpty() ||
        CleanDescriptionLine(lines->front()) != QLatin1String(names::kIdLine))
        return false;
    bool inMain = false;
    int seen = 0;
    bool idMatches = false;
    bool cdMatches = false;
    // The scan stops once two ID or CD-number lines have been seen. It reaches the end of the file
    // when either is missing.
    for (qsizetype i = 1; i < lines->size() && seen < 2; ++i) {
        const DescriptionLine line = ReadDescriptionLine(lines->at(i));
        switch (line.kind) {
            case DescriptionLine::Kind::Empty:
                continue;
            case DescriptionLine::Kind::Section:
            case DescriptionLine::Kind::Page:
            case DescriptionLine::Kind::Selection:
            case DescriptionLine::Kind::UnknownHeader:
                // Any header ends MAIN unless it is the MAIN header itself. An unknown header does
                // not reject the file.
                inMain = line.kind == DescriptionLine::Kind::Section &&
                         line.section == DescriptionSection::Main;
                continue;
            case DescriptionLine::Kind::NoEquals:
                // A line that is neither a header nor an entry rejects the file.
                return false;
            case DescriptionLine::Kind::Entry:
                break;
        }
        if (!inMain || line.value.isEmpty()) continue;
        const DescriptionKey* key = FindDescriptionKey(DescriptionSection::Main, line.key);
        // Keys are recognised by the field they fill, not by their written name.
        if (key && key->Fields[0] == DescriptionField(&DiscDescription::CDNumber)) {
            const std::optional<int> number = ParseDescriptionInt(line.value);
            // A CD number that is not an integer rejects the file.
            if (!number) return false;
            ++seen;
            cdMatches = *number == cd;
        } else if (key && key->Fields[0] == DescriptionField(&DiscDescription::ID)) {
            ++seen;
            // The ID must equal the loaded disc's ID exactly, in letter case too.
            idMatches = line.value == disc.ID;
        }
    }
    return idMatches && cdMatches;
}

}  // namespace lumora
