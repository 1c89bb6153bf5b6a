/*
 * Binds each configuration dialog control, by its object name, to one settings key, and copies
 * values in both directions. kBindings is the single table. FillConfig walks it to build a map
 * from control name to QVariant for the dialog, and StoreConfig walks it again to write such a map
 * back into LumoraSettings. Both reach the settings field through KeyOf and the key's typed
 * FieldAccess. A binding whose key is unknown, or whose field has a different type, is therefore
 * skipped in both directions. Number text is parsed and clamped by NumberToStore, and a rejected
 * text becomes a message instead of a stored value.
 */
#include "player/config/ConfigBindings.h"

#include <QRegularExpression>
#include <array>

#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

using enum SettingsSection;

// A plain binding with no range, fallback, offset or switch; the helpers below fill only the
// fields their kind uses.
constexpr ConfigBinding Row(const char* control, SettingsSection section, const char* key,
                            ControlKind kind) {
    return {control, section, key, kind, 0, 0, "", 0, nullptr};
}
constexpr ConfigBinding Check(const char* control, SettingsSection section, const char* key) {
    return Row(control, section, key, ControlKind::Check);
}
constexpr ConfigBinding Text(const char* control, SettingsSection section, const char* key) {
    return Row(control, section, key, ControlKind::Text);
}
// min and max bound what is stored; fallback is the text used when the field is left blank.
constexpr ConfigBinding Number(const char* control, SettingsSection section, const char* key,
                               int min, int max, const char* fallback) {
    return {control, section, key, ControlKind::Number, min, max, fallback, 0, nullptr};
}
// offset is subtracted for the control and added back on store. For example, MovieSource 1 shows
// as index 0.
constexpr ConfigBinding Index(const char* control, SettingsSection section, const char* key,
                              int offset = 0) {
    return {control, section, key, ControlKind::Index, 0, 0, "", offset, nullptr};
}
// Colour bindings always belong to the Subtitles section.
constexpr ConfigBinding Colour(const char* control, const char* key) {
    return Row(control, Subtitles, key, ControlKind::Colour);
}

// Control names must equal the dialog's object names, and each section plus key must name a
// settings field of the type its kind reads. Otherwise the row silently does nothing. drvCDDrive2
// is the one optional text; its switch chkUseSecCD has no row of its own.
constexpr auto kBindings = std::to_array<ConfigBinding>({
    // Source
    Index("pgcSource", Main, "MovieSource", 1),
    Text("drvCDDrive", Main, "CDDrive"),
    {"drvCDDrive2", Main, "CDDrive2", ControlKind::OptionalText, 0, 0, "", 0, "chkUseSecCD"},
    Check("chkAutoPlay", Main, "AutoPlay"),
    Check("chkAutoPlayStartup", Main, "AutoPlayStartup"),
    Row("edtMovieDir", Main, "MoviePath", ControlKind::ChosenFile),
    Text("edtQIVideo", QuickIni, "Video"),
    Text("edtQIAudio", QuickIni, "Audio"),
    Text("edtQISubtitle", QuickIni, "Subtitle"),
    // Interface
    Check("chkOSDDisplay11", Osd, "Display1,1"),
    Check("chkOSDDisplay21", Osd, "Display2,1"),
    Check("chkOSDDisplay31", Osd, "Display3,1"),
    Check("chkOSDDisplay41", Osd, "Display4,1"),
    Check("chkOSDDisplay51", Osd, "Display5,1"),
    Check("chkOSDDisplay61", Osd, "Display6,1"),
    Check("chkOSDDisplay71", Osd, "Display7,1"),
    Check("chkOSDMode2", Osd, "UseMode2"),
    Check("chkOSDDisplay12", Osd, "Display1,2"),
    Check("chkOSDDisplay22", Osd, "Display2,2"),
    Check("chkOSDDisplay32", Osd, "Display3,2"),
    Check("chkOSDDisplay42", Osd, "Display4,2"),
    Check("chkOSDDisplay52", Osd, "Display5,2"),
    Check("chkOSDDisplay62", Osd, "Display6,2"),
    Check("chkOSDDisplay72", Osd, "Display7,2"),
    Check("chkOSDTMode", Osd, "TempMode"),
    Check("chkOSDTVol", Osd, "TempVolume"),
    Check("chkOSDTChap", Osd, "TempChapter"),
    Check("chkOSDTChapJ", Osd, "TempChapterJump"),
    Number("edtOSDTime", Osd, "DisplayTime", 1, 10, "3"),
    Check("chkAutoFSStartCD", Main, "AutoFullscreenStartCD"),
    Check("chkAutoFSStartMain", Main, "AutoFullscreenStartMain"),
    Check("chkAutoFSStartFile", Main, "AutoFullscreenStartFile"),
    Check("chkHideControls", Main, "HideControls"),
    Number("edtHideControls", Main, "HideControlsSec", 1, 60, "3"),
    Check("chkAttachMovie", Main, "AttachMovieWindow"),
    Check("chkAlwaysOnTop", Main, "AlwaysOnTop"),
    Check("chkDefaultSelection", Main, "DefaultSelection"),
    Check("chkHideMouse", Main, "HideMouse"),
    Number("edtHideMouse", Main, "HideMouseSec", 1, 60, "3"),
    // Menu
    Check("chkSkipByClick", Main, "SkipByClick"),
    Check("chkJumpToChap", Main, "JumpToChap"),
    Number("edtJumpToChap", Main, "JumpToChapLoops", 1, 60, "1"),
    Check("chkAutoStartMovie", Main, "AutoStartMovie"),
    Number("edtAutoStartMovie", Main, "AutoStartMovieSec", 1, 120, "120"),
    Check("chkSkipTransitions", Main, "SkipTransitions"),
    Check("chkSkipMenu", Main, "SkipMenu"),
    Check("chkSkipIntro", Main, "SkipIntro"),
    // Movie
    Check("chkMenuAtEnd", Main, "MenuAtEnd"),
    Check("chkBeginSecLang", Main, "BeginSecLang"),
    Check("chkNoPause", Main, "NoPause"),
    Check("chkBlackWindow", Main, "BlackWindow"),
    Index("rgrPanScan", Main, "PanAndScan"),
    Index("rgrAudioCopy", Main, "AudioCopy"),
    Index("rgrAudioDelete", Main, "AudioDelete"),
    Text("edtAudioDir", Main, "AudioDir"),
    // Misc
    Check("chkTooltips", Main, "Tooltips"),
    Check("chkDisplayTime", Main, "DisplayTime"),
    Check("chkRememberLangSub", Main, "RememberLangSub"),
    Check("chkAddDroppedToPL", Main, "AddDroppedToPL"),
    Number("edtMinDelay", Main, "MinDelay", 1, 5, "120"),
    Check("chkAutoEjectEnd", Main, "AutoEjectEnd"),
    Check("chkAutoEjectChange", Main, "AutoEjectChange"),
    Check("chkAutoRetract", Main, "AutoRetract"),
    Check("chkRemoteActive", Remote, "Active"),
    Index("cmbRemoteKind", Remote, "Kind", 1),
    Number("edtRemotePort", Remote, "Port", 1, 8, "2"),
    Number("edtRemoteDelay", Remote, "Delay", 0, 2000, "750"),
    // Subtitles
    Check("chkSubTrans", Subtitles, "Transparent"),
    Text("edtSubFont", Subtitles, "Font"),
    Number("edtSubSize", Subtitles, "Size", 1, 200, "15"),
    Check("chkSubBold", Subtitles, "Bold"),
    Check("chkSubItalic", Subtitles, "Italic"),
    Check("chkSubUnderline", Subtitles, "Underline"),
    Colour("shpSubColor", "Color"),
    Check("chkSubUseDC", Subtitles, "UseDialogColor"),
    Colour("shpSubColor1", "DColor1"),
    Colour("shpSubColor2", "DColor2"),
    Colour("shpSubColor3", "DColor3"),
    Colour("shpSubColor4", "DColor4"),
    Colour("shpSubColor5", "DColor5"),
    Index("rgrSubPos", Subtitles, "Position"),
    Index("rgrSubAlign", Subtitles, "Alignment"),
    Check("chkSubUseBlack", Subtitles, "UseBlackSpace"),
    Check("chkSubCenterVertical", Subtitles, "CenterVertical"),
    Check("chkSubIgnoreCR", Subtitles, "IgnoreCR"),
    Check("chkSubIgnoreStyle", Subtitles, "IgnoreStyle"),
});

// Returns a read-only pointer to the field of type T, or nullptr when the key is unknown or holds
// another type. For example, reading a bool key as int gives nullptr.
template <typename T>
const T* Read(const ConfigBinding& binding, const LumoraSettings& settings) {
    const SettingsKey* key = KeyOf(binding);
    if (!key) return nullptr;
    const auto* access = std::get_if<FieldAccess<LumoraSettings, T>>(&key->Target);
    return access ? &access->read(settings) : nullptr;
}

// Same lookup as Read, but through the accessor's get, which yields a writable field.
template <typename T>
T* Write(const ConfigBinding& binding, LumoraSettings& settings) {
    const SettingsKey* key = KeyOf(binding);
    if (!key) return nullptr;
    const auto* access = std::get_if<FieldAccess<LumoraSettings, T>>(&key->Target);
    return access ? &access->get(settings) : nullptr;
}

// Table names are plain ASCII literals, so Latin-1 conversion keeps them as written.
QString Name(const char* control) { return QString::fromLatin1(control); }

}  // namespace

std::span<const ConfigBinding> ConfigBindings() { return kBindings; }

// Looks the key up on every call; nothing is cached between bindings.
const SettingsKey* KeyOf(const ConfigBinding& binding) {
    return FindSettingsKey(binding.Section, QString::fromLatin1(binding.Key));
}

// Returns the value to store, clamped to Min..Max, or nullopt when the text is not a whole number.
// Take Min 1 and Max 60: " 0" gives 1, "75" gives 60, blank text uses Fallback, and "3.5" or "abc"
// give nullopt.
std::optional<int> NumberToStore(const ConfigBinding& binding, const QString& text) {
    const QString trimmed = text.trimmed();
    const QString shown = trimmed.isEmpty() ? QString::fromLatin1(binding.Fallback) : trimmed;
    // Allows only an optional sign and ASCII digits, so inner spaces, decimals and exponents fail.
    // Being static, the pattern is compiled once.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(shown).hasMatch()) return std::nullopt;
    bool fits = false;
    qlonglong number = shown.toLongLong(&fits);
    // Digits beyond any integer still say which end of the range is meant.
    if (!fits) number = shown.startsWith(u'-') ? binding.Min : binding.Max;
    // For example, "99999999999999999999" does not fit in qlonglong, so it becomes Max and is
    // returned as Max.
    if (number < binding.Min) return binding.Min;
    if (number > binding.Max) return binding.Max;
    return static_cast<int>(number);
}

// fileExists is consulted only for a non-empty ChosenFile path. An empty path, or one naming no
// existing file, shows kNoFileChosen instead.
ConfigValues FillConfig(const LumoraSettings& settings, bool (*fileExists)(const QString&)) {
    ConfigValues values;
    for (const ConfigBinding& binding : kBindings) {
        const QString control = Name(binding.Control);
        switch (binding.Kind) {
            case ControlKind::Check:
                if (const bool* on = Read<bool>(binding, settings)) values[control] = *on;
                break;
            case ControlKind::Number:
                if (const int* n = Read<int>(binding, settings))
                    values[control] = QString::number(*n);
                break;
            case ControlKind::Index:
                // The control gets the stored value minus Offset. For example, a stored Kind of 1
                // shows as index 0.
                if (const int* n = Read<int>(binding, settings))
                    values[control] = *n - binding.Offset;
                break;
            case ControlKind::Colour:
                if (const int* n = Read<int>(binding, settings)) values[control] = *n;
                break;
            case ControlKind::Text:
                if (const QString* text = Read<QString>(binding, settings)) values[control] = *text;
                break;
            case ControlKind::OptionalText:
                if (const QString* text = Read<QString>(binding, settings)) {
                    values[control] = *text;
                    // The switch control has no table row; it is set here from the text, on
                    // exactly when the text is non-empty.
                    values[Name(binding.Switch)] = !text->isEmpty();
                }
                break;
            case ControlKind::ChosenFile:
                if (const QString* path = Read<QString>(binding, settings))
                    values[control] = !path->isEmpty() && fileExists(*path)
                                          ? *path
                                          : QString::fromLatin1(kNoFileChosen);
                break;
        }
    }
    return values;
}

// Controls absent from values are left untouched, so a partial map changes only the fields it
// names. Returns one message for each Number text that was rejected; that field keeps its old
// value.
QStringList StoreConfig(const ConfigValues& values, LumoraSettings& settings) {
    QStringList messages;
    for (const ConfigBinding& binding : kBindings) {
        const auto found = values.find(Name(binding.Control));
        if (found == values.end()) continue;
        const QVariant& value = found->second;
        switch (binding.Kind) {
            case ControlKind::Check:
                if (bool* on = Write<bool>(binding, settings)) *on = value.toBool();
                break;
            case ControlKind::Number:
                if (int* n = Write<int>(binding, settings)) {
                    // A message names the key, the trimmed text and the kept value, for example:
                    // Size: "abc" is not a number; 15 is kept.
                    if (const std::optional<int> stored = NumberToStore(binding, value.toString()))
                        *n = *stored;
                    else
                        messages.append(QStringLiteral("%1: \"%2\" is not a number; %3 is kept.")
                                            .arg(Name(binding.Key), value.toString().trimmed(),
                                                 QString::number(*n)));
                }
                break;
            case ControlKind::Index:
                // Adds Offset back, reversing FillConfig, so index 0 stores 1 for MovieSource.
                if (int* n = Write<int>(binding, settings)) *n = value.toInt() + binding.Offset;
                break;
            case ControlKind::Colour:
                if (int* n = Write<int>(binding, settings)) *n = value.toInt();
                break;
            case ControlKind::Text:
                if (QString* text = Write<QString>(binding, settings)) *text = value.toString();
                break;
            case ControlKind::OptionalText:
                if (QString* text = Write<QString>(binding, settings)) {
                    const auto on = values.find(Name(binding.Switch));
                    // A missing switch counts as off, which stores an empty string and drops the
                    // typed text.
                    const bool switchedOn = on != values.end() && on->second.toBool();
                    *text = switchedOn ? value.toString() : QString();
                }
                break;
            case ControlKind::ChosenFile:
                if (QString* path = Write<QString>(binding, settings)) {
                    const QString chosen = value.toString();
                    // A blank choice or the placeholder keeps the stored path, so a path shown as
                    // kNoFileChosen because its file is missing is not erased.
                    if (!chosen.isEmpty() && chosen != QLatin1String(kNoFileChosen)) *path = chosen;
                }
                break;
        }
    }
    return messages;
}

}  // namespace lumora
