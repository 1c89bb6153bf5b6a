// The configuration dialog's simple controls, each bound to one key of the settings file by one
// table: the control's name, the key, the kind of control and, for numeric fields, the text an
// empty field stands for and the bounds. Filling the controls from the settings and storing them
// back, with every check, is written once here over that table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <span>

#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsKeys.h"

namespace lumora {

enum class ControlKind {
    Check,         // a check box: a bool key; value bool
    Number,        // a numeric text field: an int key; value the field's text
    Text,          // a text field: a text key; value the text
    Index,         // radio group, combo box or tab page: an int key = index + Offset; value int
    Colour,        // a colour swatch: a colour key; value int 0x00BBGGRR
    OptionalText,  // a switch (Switch, value bool) beside a text field: the text, or "" when off
    ChosenFile,    // a read-only field showing the chosen file, or kNoFileChosen
};

// What a file field shows while no existing file is chosen; never stored.
inline constexpr char kNoFileChosen[] = "*.INI";

struct ConfigBinding {
    const char* Control;
    SettingsSection Section;
    const char* Key;
    ControlKind Kind;
    int Min = 0;                   // Number: smallest value stored
    int Max = 0;                   // Number: largest value stored
    const char* Fallback = "";     // Number: the text an empty field stands for
    int Offset = 0;                // Index: the value stored for the first item
    const char* Switch = nullptr;  // OptionalText: the check box that turns the text on
};

std::span<const ConfigBinding> ConfigBindings();

// The settings key of a binding (every binding has one; the tests make sure).
const SettingsKey* KeyOf(const ConfigBinding& binding);

// The controls' values by control name (and switch name).
using ConfigValues = std::map<QString, QVariant>;

// Every bound control's value from the settings. fileExists tells whether a chosen file is there.
ConfigValues FillConfig(const LumoraSettings& settings, bool (*fileExists)(const QString&));

// Stores the values into the settings. A numeric field: empty stands for its fallback, then the
// number is held between its bounds; text that is no number keeps the old value, and the
// returned messages tell the user so, one per field. A file field that holds no chosen file
// keeps the stored path. Controls missing from values change nothing.
QStringList StoreConfig(const ConfigValues& values, LumoraSettings& settings);

// A numeric field's value as stored: nullopt for text that is no number.
std::optional<int> NumberToStore(const ConfigBinding& binding, const QString& text);

}  // namespace lumora
