/*
 * Plans where a new page or selection block goes in the PAGES pane text and builds the block's
 * lines, leaving the actual editing to the caller. The pane is handled as a list of lines. Headers
 * are recognised in any letter case after TrimDescriptionLine, and a header number that is not an
 * integer becomes a conversion fault. A page goes before the first page numbered the same or
 * higher, and a selection goes into its page's block before the first such selection. NumberExists
 * reports a duplicate for the caller to decide on.
 */
#include "authoring/wizard/PagesWizardLines.h"

#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

const QString kPageHeader = QStringLiteral("[PAGE=");
const QString kSelectionHeader = QStringLiteral("[SELECTION=");
const QString kPictureKey = QStringLiteral("PICTUREFILE=");
// Nine blanks and a semicolon separate a header from its comment.
const QString kCommentGap = QStringLiteral("         ; ");

enum class HeaderKind { None, Page, Selection };

// A header of the pane: its kind, and its number or the conversion fault of a number that is no
// integer. The number runs from after the header's "=" up to the first "]".
struct Header {
    HeaderKind Kind = HeaderKind::None;
    int Number = 0;
    WizardFault Fault;
};

Header ReadHeader(const QString& line) {
    const QString upper = TrimDescriptionLine(line).toUpper();
    Header header;
    qsizetype start = 0;
    if (upper.startsWith(kPageHeader)) {
        header.Kind = HeaderKind::Page;
        start = kPageHeader.size();
    } else if (upper.startsWith(kSelectionHeader)) {
        header.Kind = HeaderKind::Selection;
        start = kSelectionHeader.size();
    } else {
        return header;
    }
    // The first "]" anywhere in the line ends the number. If there is none, or it comes before the
    // number's start, the text is empty and conversion fails.
    const qsizetype close = upper.indexOf(u']');
    const QString text = close < start ? QString() : upper.mid(start, close - start);
    bool ok = false;
    // Surrounding blanks are allowed, so "[PAGE= 12 ]" gives 12. "[PAGE=x]" gives a fault quoting
    // 'X', upper-cased.
    header.Number = text.trimmed().toInt(&ok, 10);
    if (!ok)
        header.Fault = {WizardFault::Kind::Conversion,
                        QStringLiteral("'%1' is not a valid integer value.").arg(text)};
    return header;
}

int LineCount(const QStringList& lines) { return static_cast<int>(lines.size()); }

PanePlace Faulted(WizardFault fault) {
    PanePlace place;
    place.Fault = std::move(fault);
    return place;
}

WizardFault WizardError(const char* text) {
    return {WizardFault::Kind::Wizard, QLatin1String(text)};
}

// The header line with the comment after it, when there is one.
QString HeaderLine(const QString& header, const QString& comment) {
    return comment.isEmpty() ? header : header + kCommentGap + comment;
}

}  // namespace

// Position i in this list is action i + 1 in the description, since both block builders add one to
// the chosen index.
QStringList WizardActionNames() {
    return {QStringLiteral("Jump to another page"),   QStringLiteral("Start movie at beginning"),
            QStringLiteral("Start movie at chapter"), QStringLiteral("Display message"),
            QStringLiteral("Start Special Video"),    QStringLiteral("Change Language"),
            QStringLiteral("Change Subtitle"),        QStringLiteral("Return to Movie")};
}

// A final newline adds no empty line, so "a\nb\n" gives two lines, while "a\n\n" keeps one empty
// line after "a".
QStringList PaneLines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    if (lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

// Only 1 to highest passes, so "0", "-3", "abc" and an empty field all give nullopt.
std::optional<int> WizardNumber(const QString& text, int highest) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (!ok || number < 1 || number > highest) return std::nullopt;
    return number;
}

PanePlace PageInsertionPoint(const QStringList& lines, int page) {
    PanePlace place;
    // The place starts at the end of the pane, so a page numbered above all others is appended.
    place.Line = LineCount(lines);
    for (int i = 0; i < LineCount(lines); ++i) {
        const Header header = ReadHeader(lines[i]);
        if (header.Kind != HeaderKind::Page) continue;
        if (header.Fault) {
            // Met while searching: the search stops; past the point it only hides a double.
            if (place.Line == LineCount(lines)) return Faulted(header.Fault);
            continue;
        }
        // With pages 1, 3 and 5, a new page 3 gets the line of [PAGE=3] with NumberExists set, and
        // page 4 goes at the line of [PAGE=5].
        if (header.Number >= page && place.Line == LineCount(lines)) place.Line = i;
        if (header.Number == page) place.NumberExists = true;
    }
    return place;
}

PanePlace FindPageHeader(const QStringList& lines, int page) {
    for (int i = 0; i < LineCount(lines); ++i) {
        const Header header = ReadHeader(lines[i]);
        if (header.Kind != HeaderKind::Page) continue;
        // Any faulted page header before the wanted one ends the search with its fault, and the
        // first matching header wins.
        if (header.Fault) return Faulted(header.Fault);
        if (header.Number == page) {
            PanePlace place;
            place.Line = i;
            place.NumberExists = true;
            return place;
        }
    }
    return Faulted(WizardError("Page number not found!"));
}

PanePlace SelectionInsertionPoint(const QStringList& lines, int pageLine, int selection) {
    PanePlace place;
    int end = LineCount(lines);  // the line that ends the page's block
    // The scan starts after the page header and stops at the next page header.
    for (int i = pageLine + 1; i < LineCount(lines); ++i) {
        const Header header = ReadHeader(lines[i]);
        if (header.Kind == HeaderKind::Page) {
            end = i;
            break;
        }
        if (header.Kind != HeaderKind::Selection) continue;
        if (header.Fault) {
            // A faulted selection header ends the search only while no place has been found. After
            // that it is skipped.
            if (place.Line < 0) return Faulted(header.Fault);
            continue;
        }
        if (header.Number >= selection && place.Line < 0) place.Line = i;
        if (header.Number == selection) place.NumberExists = true;
    }
    // With no selection numbered as high, the block goes at the end of the page's block, above a
    // blank line that ends it before the next page.
    if (place.Line < 0) {
        place.Line = end;
        if (end < LineCount(lines) && end > pageLine + 1 && lines[end - 1].trimmed().isEmpty())
            --place.Line;
    }
    if (place.Line > pageLine + 1 && lines[place.Line - 1].trimmed().isEmpty()) --place.Line;
    return place;
}

QStringList PageBlockLines(const PageFields& f) {
    // The header carries its comment, keys are indented four blanks and optional fields are left
    // out when empty. The final empty line separates the block from what follows.
    QStringList lines{HeaderLine(kPageHeader + f.Number + u']', f.Comment)};
    auto add = [&lines](const char* key, const QString& value) {
        lines.append(QStringLiteral("    ") + QLatin1String(key) + u'=' + value);
    };
    auto addFilled = [&add](const char* key, const QString& value) {
        if (!value.isEmpty()) add(key, value);
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    addFilled("CopyFrom", f.CopyFrom);
    // Mode 2 is a still image and mode 1 a video part, and only the chosen mode's fields are
    // written.
    add("BackgroundMode", f.StillImage ? QStringLiteral("2") : QStringLiteral("1"));
    if (f.StillImage) {
        add("PictureFile", f.PictureFile);
        addFilled("PictureDuration", f.PictureDuration);
    } else {
        add("VideoLoop", flag(f.VideoLoop));
        add("VideoRange", f.VideoRange);
    }
    addFilled("JumpAtEnd", f.JumpAtEnd);
    // The action index is zero-based and the written number one-based, so index 3 with parameter 2
    // writes ActionAtEnd=4#2. An empty parameter leaves "4#".
    if (f.ActionAtEnd) add("ActionAtEnd", QString::number(f.Action + 1) + u'#' + f.Parameter);
    add("SelectionAvailable", flag(f.SelectionAvailable));
    // The ordering (2 by columns, 1 by rows) and the three optional fields are written only with
    // SelectionAvailable=1.
    if (f.SelectionAvailable) {
        add("SelectionOrdering", f.ByColumns ? QStringLiteral("2") : QStringLiteral("1"));
        addFilled("DefaultSelection", f.DefaultSelection);
        addFilled("ProhibitSelectionBefore", f.ProhibitBefore);
        addFilled("ProhibitSelectionAfter", f.ProhibitAfter);
    }
    lines.append(QString());
    return lines;
}

QStringList SelectionBlockLines(const SelectionFields& f) {
    // The header is indented four blanks and the keys eight, with no trailing empty line. Area and
    // Parameter are written even when empty.
    QStringList lines{
        HeaderLine(QStringLiteral("    ") + kSelectionHeader + f.Number + u']', f.Comment)};
    auto add = [&lines](const char* key, const QString& value) {
        lines.append(QStringLiteral("        ") + QLatin1String(key) + u'=' + value);
    };
    if (!f.CopyFrom.isEmpty()) add("CopyFrom", f.CopyFrom);
    add("Area", f.Area);
    add("Action", QString::number(f.Action + 1));
    add("Parameter", f.Parameter);
    return lines;
}

WizardInsertion PlanPageInsertion(const QStringList& lines, const PageFields& fields) {
    WizardInsertion plan;
    const std::optional<int> page = WizardNumber(fields.Number, kWizardHighestPage);
    if (!page) {
        plan.Place = Faulted(WizardError("Illegal page number!"));
        return plan;
    }
    plan.Place = PageInsertionPoint(lines, *page);
    // A faulted place comes back with no lines.
    if (plan.Place.Fault) return plan;
    PageFields written = fields;
    // The block is written with the normalised number, so " 07" becomes 7.
    written.Number = QString::number(*page);
    plan.Lines = PageBlockLines(written);
    return plan;
}

WizardInsertion PlanSelectionInsertion(const QStringList& lines, const SelectionFields& fields) {
    WizardInsertion plan;
    const std::optional<int> selection = WizardNumber(fields.Number, kWizardHighestSelection);
    if (!selection) {
        plan.Place = Faulted(WizardError("Illegal selection number!"));
        return plan;
    }
    const std::optional<int> page = WizardNumber(fields.Page, kWizardHighestPage);
    if (!page) {
        plan.Place = Faulted(WizardError("Illegal page number!"));
        return plan;
    }
    // The page must already exist, and its header line bounds the selection search.
    const PanePlace header = FindPageHeader(lines, *page);
    if (header.Fault) {
        plan.Place = header;
        return plan;
    }
    plan.Place = SelectionInsertionPoint(lines, header.Line, *selection);
    if (plan.Place.Fault) return plan;
    SelectionFields written = fields;
    written.Number = QString::number(*selection);
    plan.Lines = SelectionBlockLines(written);
    return plan;
}

QString WithStartFrame(const QString& range, long long frame) {
    const qsizetype dash = range.indexOf(u'-');
    // Everything from the dash on is kept, so "120-480" with frame 150 gives "150-480", and a
    // range without a dash gives "150-".
    return QString::number(frame) + (dash >= 0 ? range.mid(dash) : QStringLiteral("-"));
}

QString WithEndFrame(const QString& range, long long frame) {
    const qsizetype dash = range.indexOf(u'-');
    // "120-480" with frame 500 gives "120-500", and a range without a dash gives "-500".
    return (dash >= 0 ? range.left(dash + 1) : QStringLiteral("-")) + QString::number(frame);
}

PagePicture PagePictureOf(const QStringList& lines, const QString& pageField) {
    PagePicture picture;
    const std::optional<int> page = WizardNumber(pageField, kWizardHighestPage);
    if (!page) {
        picture.Fault = WizardError("Illegal page number!");
        return picture;
    }
    const PanePlace header = FindPageHeader(lines, *page);
    if (header.Fault) {
        picture.Fault = header.Fault;
        return picture;
    }
    // Only the page's own block is searched, up to the next page header. Selection headers inside
    // it do not stop the search.
    for (int i = header.Line + 1; i < LineCount(lines); ++i) {
        if (ReadHeader(lines[i]).Kind == HeaderKind::Page) break;
        const QString line = TrimDescriptionLine(lines[i]);
        // The key matches in any letter case after trimming, and the first PictureFile line wins.
        if (!line.toUpper().startsWith(kPictureKey)) continue;
        // The name as written: discs are burnt in any letter case, and the file is found
        // whatever its case on a file system that tells them apart.
        picture.Value = CleanDescriptionLine(line.mid(kPictureKey.size()));
        return picture;
    }
    picture.Fault = WizardError("No PictureFile entry found!");
    return picture;
}

}  // namespace lumora
