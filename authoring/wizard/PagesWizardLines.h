// What the page and selection wizards read from and write into an editor's PAGES pane: where a
// new PAGE or SELECTION block goes so that the pane stays ordered by page number and, within a
// page, by selection number, the block's lines, the checks of the numbers typed, the frame
// acquisitions of VideoRange and the page picture a selection is drawn on. No widgets here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

inline constexpr int kWizardHighestPage = 500;
inline constexpr int kWizardHighestSelection = 50;

// The actions of ActionAtEnd and of a selection, in the order of their numbers (1 to 8).
QStringList WizardActionNames();

// The pane's text as lines: a line break at the very end starts no further line, so "A\n" is one
// line and the empty pane none.
QStringList PaneLines(const QString& text);

// The number typed into a wizard field when it is an integer from 1 to highest.
std::optional<int> WizardNumber(const QString& text, int highest);

// Why a wizard step stops. A wizard error is shown as the wizard's own error; a conversion error
// is the standard box for a header whose number is no integer.
struct WizardFault {
    enum class Kind { None, Wizard, Conversion };
    Kind Is = Kind::None;
    QString Text;

    explicit operator bool() const { return Is != Kind::None; }
};

// A place in the pane: the index of the line a block goes before (the number of lines for the
// end of the pane), or of the line found.
struct PanePlace {
    int Line = -1;
    bool NumberExists = false;  // a block of the same number is there already
    WizardFault Fault;
};

// The first page header whose number is page or higher; the end of the pane without one.
PanePlace PageInsertionPoint(const QStringList& lines, int page);

// The first page header whose number is page: "Page number not found!" without one.
PanePlace FindPageHeader(const QStringList& lines, int page);

// Within the page whose header is at pageLine: before the first selection header of the number
// or a higher one, else before the next page header (above an empty line there), else the end of
// the pane; then above an empty line that is right above that point.
PanePlace SelectionInsertionPoint(const QStringList& lines, int pageLine, int selection);

struct PageFields {
    QString Number, CopyFrom, Comment;
    bool StillImage = false;  // BackgroundMode "Still Image", else "Video Part"
    bool VideoLoop = false;
    QString PictureFile, PictureDuration, VideoRange, JumpAtEnd;
    bool ActionAtEnd = false;
    int Action = -1;  // position in WizardActionNames(), -1 for none
    QString Parameter;
    bool SelectionAvailable = false;
    bool ByColumns = false;  // SelectionOrdering "By Columns", else "By Rows"
    QString DefaultSelection, ProhibitBefore, ProhibitAfter;
};

struct SelectionFields {
    QString Number, CopyFrom, Page, Comment, Area;
    int Action = -1;  // position in WizardActionNames(), -1 for none
    QString Parameter;
};

// The lines of a new block, ending with an empty line for a page and without one for a selection.
QStringList PageBlockLines(const PageFields& fields);
QStringList SelectionBlockLines(const SelectionFields& fields);

// FINISH: the checks, then where the block goes and what it holds. Nothing to insert on a fault.
struct WizardInsertion {
    PanePlace Place;
    QStringList Lines;
};
WizardInsertion PlanPageInsertion(const QStringList& lines, const PageFields& fields);
WizardInsertion PlanSelectionInsertion(const QStringList& lines, const SelectionFields& fields);

// "Aquire StartFrame" and "Aquire EndFrame": VideoRange with the frame put in as its start or end.
QString WithStartFrame(const QString& range, long long frame);
QString WithEndFrame(const QString& range, long long frame);

// "Load Page Picture": the PictureFile value of the page typed (as written, the comment cut off).
struct PagePicture {
    QString Value;
    WizardFault Fault;
};
PagePicture PagePictureOf(const QStringList& lines, const QString& pageField);

}  // namespace lumora
