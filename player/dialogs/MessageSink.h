// Where the player's texts for the message popup go. A text is an optional leading font size and
// a blank, then lines separated by "|". With wait, the call returns once the user has closed the
// popup. The popup window implements this; lumo-check prints the texts instead.
#pragma once

#include <QString>

namespace lumora {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void ShowMessagePopup(const QString& text, bool wait) = 0;
};

}  // namespace lumora
