// A cue made ready to draw: split into at most five lines, each with a text label in its colour
// and a shadow label beneath it, styled from the player's settings, the disc's {DEFAULT} style,
// the dialog colours of marked lines and the style codes inside the text.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "player/disc/DiscDescription.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

inline constexpr int kSubtitleLabelLines = 5;

struct SubtitleFont {
    QString Name;
    int Size = 0;        // points
    unsigned Style = 0;  // SubtitleStyle bits
    int Charset = 0;
    bool operator==(const SubtitleFont&) const = default;
};

struct SubtitleLabel {
    QString Text;
    SubtitleFont Font;
    int Colour = 0;                 // 0x00BBGGRR; shadow labels are black
    std::optional<QPoint> PlaceAt;  // an "o" code's x, y: placed there, not by the layout
    bool operator==(const SubtitleLabel&) const = default;
};

struct StyledCue {
    int LineCount = 0;  // lines shown, at most five
    std::array<SubtitleLabel, kSubtitleLabelLines> Text;
    std::array<SubtitleLabel, kSubtitleLabelLines> Shadow;
    int Position = 1;  // 0 above the video, otherwise below
};

// A style code cut out of a line: key and value of "{key:value}".
struct StyleCode {
    QString Key;
    QString Value;
    bool operator==(const StyleCode&) const = default;
};

struct CodedLine {
    QString Text;  // the line without its codes
    QList<StyleCode> Codes;
};

// Cuts the codes out of line. A code runs from a "{" to the first "}" after it; a "{" without a
// "}" after it stays as text, and so does a "}" with no "{" before it.
CodedLine CutStyleCodes(QStringView line);

// The lines of a cue's stored text: split at "|", or joined by blanks into one with ignoreCR.
QStringList CueLines(const QString& text, bool ignoreCR);

// Styles a cue's text. nullopt when a code that needs a number does not hold one.
std::optional<StyledCue> StyleCue(const QString& text, const LumoraSettings& settings,
                                  const SubtitleDefaults& defaults, const QString& dialogString);

}  // namespace lumora
