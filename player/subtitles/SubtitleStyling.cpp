#include "player/subtitles/SubtitleStyling.h"

#include <QStringList>

#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {
namespace {

// The colour every shadow label starts with; text labels overwrite it.
constexpr int kBlack = 0;
// Label k for k < 5 is the text of line k, and label k + 5 is that line's shadow.
constexpr int kLabels = 2 * kSubtitleLabelLines;  // text labels 0..4, shadow labels 5..9

// Holds the labels and the cue's position while StyleCue runs; Apply changes them in place.
struct CueStyler {
    const LumoraSettings& settings;
    const SubtitleDefaults& defaults;
    std::array<SubtitleLabel, kLabels> labels{};
    // Shared by the whole cue, so the last "P" or "p" code applied wins.
    int position = 1;

    bool UseDefaults() const { return !settings.IgnoreStyle; }

    // Each field is chosen on its own. An empty FontName, a Size of -1 and a Style of 0 count as
    // unset in the disc defaults, and Charset always comes from the settings.
    SubtitleFont DefaultFont() const {
        SubtitleFont font;
        font.Name =
            !defaults.FontName.isEmpty() && UseDefaults() ? defaults.FontName : settings.Font;
        font.Size = defaults.Size != -1 && UseDefaults() ? defaults.Size : settings.Size;
        // Example: with defaults.Style 0 and settings.Bold set, the result is kStyleBold alone.
        font.Style = defaults.Style != 0 && UseDefaults() ? defaults.Style : SettingsStyle();
        font.Charset = settings.Charset;
        return font;
    }

    unsigned SettingsStyle() const {
        return (settings.Bold ? kStyleBold : 0u) | (settings.Italic ? kStyleItalic : 0u) |
               (settings.Underline ? kStyleUnderline : 0u);
    }

    int DefaultColour() const {
        return defaults.Colour != -1 && UseDefaults() ? defaults.Colour : settings.Color;
    }

    // Case-sensitive and position-free: "ib" and "bi" both give bold|italic, while "B" and any
    // other letters add nothing.
    static unsigned StyleLetters(const QString& value) {
        return (value.contains(u'b') ? kStyleBold : 0u) |
               (value.contains(u'i') ? kStyleItalic : 0u) |
               (value.contains(u'u') ? kStyleUnderline : 0u);
    }

    template <typename Change>
    void ForLabels(int first, int last, Change change) {
        for (int k = first; k <= last; ++k) change(labels[static_cast<size_t>(k)]);
    }

    // Applies one code to label k (and to the labels it reaches). False on a bad number.
    bool Apply(const StyleCode& code, int k) {
        SubtitleLabel& label = labels[static_cast<size_t>(k)];
        // Lowercase "c" only colours text labels, so shadows stay black.
        const bool text = k < kSubtitleLabelLines;
        const QString& key = code.Key;
        if (key == u"c" || key == u"C") {
            const std::optional<int> colour = ReadColourInteger(code.Value);
            if (!colour) return false;
            // "C" sets all five text labels and never a shadow. Because a line's codes also run
            // again in the shadow pass, the last "C" in that pass sets the colour of every text
            // label.
            if (key == u"C")
                ForLabels(0, kSubtitleLabelLines - 1,
                          [&](SubtitleLabel& l) { l.Colour = *colour; });
            else if (text)
                label.Colour = *colour;
        } else if (key == u"P" || key == u"p") {
            const std::optional<int> value = ReadSubtitleInteger(code.Value);
            if (!value) return false;
            position = *value;
        } else if (key == u"f") {
            // Takes any value, even an empty one, so "f" can never fail a cue.
            label.Font.Name = code.Value;
        } else if (key == u"F") {
            // Reaches all ten labels, but a label reached before its own turn is reset to the
            // defaults when StyleCue gets to it. The code therefore lasts only on labels that were
            // already built.
            ForLabels(0, kLabels - 1, [&](SubtitleLabel& l) { l.Font.Name = code.Value; });
        } else if (key == u"s" || key == u"S") {
            const std::optional<int> size = ReadSubtitleInteger(code.Value);
            if (!size) return false;
            if (key == u"S")
                ForLabels(0, kLabels - 1, [&](SubtitleLabel& l) { l.Font.Size = *size; });
            else
                label.Font.Size = *size;
        } else if (key == u"y") {
            label.Font.Style = StyleLetters(code.Value);
        } else if (key == u"Y") {
            const unsigned style = StyleLetters(code.Value);
            ForLabels(0, kLabels - 1, [&](SubtitleLabel& l) { l.Font.Style = style; });
        } else if (key == u"o") {
            // Expects "x,y". For example, "10,20" has its comma at 2, giving the point (10, 20). A
            // value with no comma has no y and fails.
            const qsizetype comma = code.Value.indexOf(u',');
            const std::optional<int> x = ReadSubtitleInteger(QStringView(code.Value).left(comma));
            const std::optional<int> y =
                comma < 0 ? std::nullopt
                          : ReadSubtitleInteger(QStringView(code.Value).mid(comma + 1));
            if (!x || !y) return false;
            label.PlaceAt = QPoint(*x, *y);
        }
        // Unknown keys are ignored and do not fail the cue.
        return true;
    }
};

}  // namespace

// Example: "a{c:255}b" gives the text "ab" and the code {c, 255}. With "{a{b}c}", the code runs to
// the first "}", so the key is "a{b" and the text is "c}".
CodedLine CutStyleCodes(QStringView line) {
    CodedLine result;
    qsizetype from = 0;
    while (from < line.size()) {
        const qsizetype open = line.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : line.indexOf(u'}', open + 1);
        if (close < 0) {
            result.Text += line.mid(from);
            break;
        }
        result.Text += line.mid(from, open - from);
        const QStringView code = line.mid(open + 1, close - open - 1);
        // Only the first colon splits the code, so the value may contain colons of its own. A code
        // without a colon gets an empty value.
        const qsizetype colon = code.indexOf(u':');
        result.Codes.append(
            colon < 0 ? StyleCode{code.toString(), QString()}
                      : StyleCode{code.left(colon).toString(), code.mid(colon + 1).toString()});
        from = close + 1;
    }
    return result;
}

// Without ignoreCR, "a||b" gives three lines, the middle one empty. Splitting always yields at
// least one line, even for empty text.
QStringList CueLines(const QString& text, bool ignoreCR) {
    if (ignoreCR) return {QString(text).replace(u'|', u' ')};
    return text.split(u'|');
}

std::optional<StyledCue> StyleCue(const QString& text, const LumoraSettings& settings,
                                  const SubtitleDefaults& defaults, const QString& dialogString) {
    const QStringList lines = CueLines(text, settings.IgnoreCR);
    // Lines past the fifth are dropped: seven lines give n = 5.
    const int n = static_cast<int>(std::min<qsizetype>(lines.size(), kSubtitleLabelLines));
    CueStyler styler{settings, defaults};
    styler.position =
        defaults.Position != -1 && !settings.IgnoreStyle ? defaults.Position : settings.Position;
    // Codes are cut once here and applied twice, once to a line's text label and once to its
    // shadow label.
    std::array<CodedLine, kSubtitleLabelLines> coded;
    for (int j = 0; j < n; ++j) coded[static_cast<size_t>(j)] = CutStyleCodes(lines[j]);

    const bool dialog = !dialogString.isEmpty() && settings.UseDialogColor;
    // Counts the lines that start with dialogString, starting at 1 even when the first line is
    // unmarked. For example, "-Hi", "there", "-Bye" take DColor[1], DColor[1] and DColor[2].
    int speaker = 0;
    // Text labels of lines 1..n first, then their shadow labels.
    for (int k : {0, 1}) {
        for (int j = 0; j < n; ++j) {
            const int index = k * kSubtitleLabelLines + j;
            SubtitleLabel& label = styler.labels[static_cast<size_t>(index)];
            // The reset undoes whatever an all-label code from an earlier line did to this label.
            label.Font = styler.DefaultFont();
            label.PlaceAt.reset();
            label.Colour = kBlack;
            if (k == 0) {
                label.Colour = styler.DefaultColour();
                if (dialog) {
                    if (lines[j].startsWith(dialogString)) ++speaker;
                    speaker = std::max(speaker, 1);
                    label.Colour = settings.DColor[static_cast<size_t>(speaker)];
                }
            }
            // One bad code makes the whole cue nullopt.
            for (const StyleCode& code : coded[static_cast<size_t>(j)].Codes)
                if (!styler.Apply(code, index)) return std::nullopt;
        }
    }

    StyledCue cue;
    cue.LineCount = n;
    cue.Position = styler.position;
    // Slots from n up get empty text, but they keep whatever the labels hold, which is the initial
    // values unless an all-label code reached them.
    for (int j = 0; j < kSubtitleLabelLines; ++j) {
        const size_t s = static_cast<size_t>(j);
        cue.Text[s] = styler.labels[s];
        cue.Shadow[s] = styler.labels[s + kSubtitleLabelLines];
        // A shadow shows exactly its line's text.
        const QString shown = j < n ? coded[s].Text : QString();
        cue.Text[s].Text = shown;
        cue.Shadow[s].Text = shown;
    }
    return cue;
}

}  // namespace lumora
