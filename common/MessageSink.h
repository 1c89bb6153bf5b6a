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

// The message popup as the engine uses it beyond showing a text: the pending message that a
// click (or the select key) empties, showing it without waiting, and closing it. Closing by the
// player keeps the pending message; only the user's dismissal empties it.
class MessagePopupView : public MessageSink {
  public:
    virtual QString PendingMessage() const = 0;
    virtual void SetPendingMessage(const QString& text) = 0;
    virtual void ShowPending() = 0;
    virtual bool PopupVisible() const = 0;
    virtual void ClosePopup() = 0;
};

}  // namespace lumora
