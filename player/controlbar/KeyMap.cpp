/*
 * Turns key events into PC set-1 scan codes and resolves those codes against a key map indexed by
 * command number. ScanCodeOfKeyEvent tries the native X11 key code first, through
 * ScanCodeFromEvdev, and falls back to the Qt key through ScanCodeFromQtKey. The resulting code
 * names a key through kKeyNames and picks a command through CommandForScanCode. KeyHolder and
 * AssignKey keep the map editable from the Keyboard page, and after AssignKey no other entry holds
 * the assigned code.
 */
#include "player/controlbar/KeyMap.h"

#include <Qt>
#include <utility>

namespace lumora {
namespace {

constexpr int kNamedCodes = 89;
constexpr int kX11KeycodeOffset = 8;
constexpr int kMainBlockEnd = 88;  // evdev and set 1 agree on 1..88

// Indexed by scan code 0..88. An empty string marks a code with no shown name, so KeyName returns
// an empty QString for it too.
constexpr std::array<const char*, kNamedCodes> kKeyNames = {
    "-NONE-",  "ESC",     "1",         "2",         "3",           "4",
    "5",       "6",       "7",         "8",         "9",           "0",
    "ß -",     "` =",     "BACKSPACE", "TAB",       "Q",           "W",
    "E",       "R",       "T",         "Z Y",       "U",           "I",
    "O",       "P",       "Ü [",       "+ ]",       "RETURN",      "CTRL",
    "A",       "S",       "D",         "F",         "G",           "H",
    "J",       "K",       "L",         "Ö ;",       "Ä '",         "",
    "SHIFT",   "# \\",    "Y Z",       "X",         "C",           "V",
    "B",       "N",       "M",         ",",         ".",           "-",
    "",        "PAD *",   "ALT",       "SPACE",     "CAPS LOCK",   "F1",
    "F2",      "F3",      "F4",        "F5",        "F6",          "F7",
    "F8",      "F9",      "F10",       "NUM LOCK",  "SCROLL LOCK", "POS 1",
    "UPARROW", "PAGE UP", "PAD -",     "LEFTARROW", "PAD 5",       "RIGHTARROW",
    "PAD +",   "END",     "DOWNARROW", "PGDN",      "INS",         "DEL",
    "",        "",        "< \\",      "F11",       "F12"};

// Extended keys and their set-1 twins.
constexpr std::array<std::pair<int, int>, 14> kExtendedKeys = {{{96, 28},
                                                                {97, 29},
                                                                {98, 53},
                                                                {100, 56},
                                                                {102, 71},
                                                                {103, 72},
                                                                {104, 73},
                                                                {105, 75},
                                                                {106, 77},
                                                                {107, 79},
                                                                {108, 80},
                                                                {109, 81},
                                                                {110, 82},
                                                                {111, 83}}};

// Keys by Qt key, for events without a native code.
constexpr std::array<std::pair<int, int>, 62> kQtKeys = {{
    {Qt::Key_Escape, 1},  {Qt::Key_1, 2},         {Qt::Key_2, 3},         {Qt::Key_3, 4},
    {Qt::Key_4, 5},       {Qt::Key_5, 6},         {Qt::Key_6, 7},         {Qt::Key_7, 8},
    {Qt::Key_8, 9},       {Qt::Key_9, 10},        {Qt::Key_0, 11},        {Qt::Key_Backspace, 14},
    {Qt::Key_Tab, 15},    {Qt::Key_Q, 16},        {Qt::Key_W, 17},        {Qt::Key_E, 18},
    {Qt::Key_R, 19},      {Qt::Key_T, 20},        {Qt::Key_Y, 21},        {Qt::Key_U, 22},
    {Qt::Key_I, 23},      {Qt::Key_O, 24},        {Qt::Key_P, 25},        {Qt::Key_Return, 28},
    {Qt::Key_Enter, 28},  {Qt::Key_Control, 29},  {Qt::Key_A, 30},        {Qt::Key_S, 31},
    {Qt::Key_D, 32},      {Qt::Key_F, 33},        {Qt::Key_G, 34},        {Qt::Key_H, 35},
    {Qt::Key_J, 36},      {Qt::Key_K, 37},        {Qt::Key_L, 38},        {Qt::Key_Shift, 42},
    {Qt::Key_Z, 44},      {Qt::Key_X, 45},        {Qt::Key_C, 46},        {Qt::Key_V, 47},
    {Qt::Key_B, 48},      {Qt::Key_N, 49},        {Qt::Key_M, 50},        {Qt::Key_Comma, 51},
    {Qt::Key_Period, 52}, {Qt::Key_Asterisk, 55}, {Qt::Key_Alt, 56},      {Qt::Key_Space, 57},
    {Qt::Key_F10, 68},    {Qt::Key_Home, 71},     {Qt::Key_Up, 72},       {Qt::Key_PageUp, 73},
    {Qt::Key_Minus, 74},  {Qt::Key_Left, 75},     {Qt::Key_Right, 77},    {Qt::Key_Plus, 78},
    {Qt::Key_End, 79},    {Qt::Key_Down, 80},     {Qt::Key_PageDown, 81}, {Qt::Key_Insert, 82},
    {Qt::Key_Delete, 83}, {Qt::Key_F4, kScanF4},
}};

}  // namespace

// Codes 1..88 pass through unchanged. Other codes are looked up in kExtendedKeys; a code in
// neither gives 0.
int ScanCodeFromEvdev(int evdevCode) {
    if (evdevCode >= 1 && evdevCode <= kMainBlockEnd) return evdevCode;
    for (const auto& [evdev, scan] : kExtendedKeys)
        if (evdev == evdevCode) return scan;
    return 0;
}

int ScanCodeFromQtKey(int qtKey) {
    // F1..F10 and F11/F12 are computed rather than listed. For example, Qt::Key_F3 gives 59 + 2 =
    // 61, and Key_F12 gives 87 + 1 = 88. Keys not covered by these ranges fall to the linear
    // search of kQtKeys; an unlisted key gives 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10) return 59 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_F11 || qtKey == Qt::Key_F12) return 87 + (qtKey - Qt::Key_F11);
    for (const auto& [key, scan] : kQtKeys)
        if (key == qtKey) return scan;
    return 0;
}

int ScanCodeOfKeyEvent(unsigned nativeScanCode, int qtKey, bool nativeIsX11) {
    // Only X11 codes above the offset are tried. For example, native 38 becomes evdev 30, which
    // passes through as scan 30. An X11 code whose evdev value has no scan code, or a non-X11
    // event, falls back to the Qt key.
    if (nativeIsX11 && nativeScanCode > kX11KeycodeOffset) {
        const int scan = ScanCodeFromEvdev(static_cast<int>(nativeScanCode) - kX11KeycodeOffset);
        if (scan != 0) return scan;
    }
    return ScanCodeFromQtKey(qtKey);
}

QString KeyName(int scanCode) {
    // Rejects negatives and anything from 89 up before the array is indexed.
    if (scanCode < 0 || scanCode >= kNamedCodes) return QString();
    return QString::fromUtf8(kKeyNames[static_cast<size_t>(scanCode)]);
}

int CommandForScanCode(const KeyMapTable& keyMap, int scanCode) {
    // Codes of 0 or below return 0 at once, so unassigned entries, which hold 0, never match.
    // Entry 0 of the table is skipped, and the lowest matching command number wins.
    if (scanCode <= 0) return 0;
    for (int n = 1; n <= kLastCommand; ++n)
        if (keyMap[static_cast<size_t>(n)] == scanCode) return n;
    return 0;
}

KeyUpAction HandleKeyUp(const KeyMapTable& keyMap, int scanCode, bool isF4, bool altOnly) {
    // F4 never runs a mapped command; it only asks to exit, and only when Alt is the sole modifier
    // held.
    if (isF4) return {altOnly, 0};
    return {false, CommandForScanCode(keyMap, scanCode)};
}

// Unlike CommandForScanCode, this keeps scanning and returns the highest matching number. It does
// not check that function is in range, only that it is skipped.
int KeyHolder(const KeyMapTable& keyMap, int function, int scanCode) {
    int holder = 0;
    if (scanCode <= 0) return 0;
    for (int n = 1; n <= kLastCommand; ++n)
        if (n != function && keyMap[static_cast<size_t>(n)] == scanCode) holder = n;
    return holder;
}

void AssignKey(KeyMapTable& keyMap, int function, int scanCode) {
    // An out-of-range function leaves the map untouched.
    if (function < 1 || function > kLastCommand) return;
    // Clears every other entry holding the code, not just the one KeyHolder reported, so no code
    // is left with two commands.
    for (int n = 1; n <= kLastCommand; ++n)
        if (n != function && keyMap[static_cast<size_t>(n)] == scanCode)
            keyMap[static_cast<size_t>(n)] = 0;
    keyMap[static_cast<size_t>(function)] = scanCode;
}

}  // namespace lumora
