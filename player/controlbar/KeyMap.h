// The key map: PC set-1 scan codes per player command, so settings files move between systems.
// Linux key events are translated to the same codes; a released key finds its command here. The
// Keyboard page's editing rules live here too.
#pragma once

#include <QString>
#include <array>

#include "player/commands/PlayerCommands.h"

namespace lumora {

inline constexpr int kScanF4 = 62;

// The set-1 scan code of a key event: from its evdev code when it has one (X11 key codes are
// evdev codes + 8), otherwise from its Qt key; 0 when neither is known.
int ScanCodeFromEvdev(int evdevCode);
int ScanCodeFromQtKey(int qtKey);
int ScanCodeOfKeyEvent(unsigned nativeScanCode, int qtKey, bool nativeIsX11);

// The name the user sees for a scan code; empty for codes without a name (negative ones and
// those above 88 included).
QString KeyName(int scanCode);

// The command a released key runs: the first entry 1..57 holding its scan code; 0 for none.
// Entries of 0 or below never match.
int CommandForScanCode(const KeyMapTable& keyMap, int scanCode);

// What a key release does.
struct KeyUpAction {
    bool Exit = false;  // Alt+F4
    int Command = 0;    // 0: nothing
};
KeyUpAction HandleKeyUp(const KeyMapTable& keyMap, int scanCode, bool isF4, bool altOnly);

// Assigning a key on the Keyboard page. The entry (1..57, other than function) that holds the
// code already, the last one found; 0 for none.
int KeyHolder(const KeyMapTable& keyMap, int function, int scanCode);
// Gives the key to function and takes it from its former holder (the user agreed when asked).
void AssignKey(KeyMapTable& keyMap, int function, int scanCode);

}  // namespace lumora
