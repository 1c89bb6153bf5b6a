// The two small popups about the hard-disk copies of a disc's secondary audio, as the engine
// uses them: both are modal and come up at the mouse pointer.
#pragma once

#include <QString>
#include <functional>

#include "player/engine/AudioCopier.h"

namespace lumora {

// AudioCopy and AudioDelete of the settings: 0 never, 1 ask, 2 always.
inline constexpr int kAudioQuery = 1;
inline constexpr int kAudioAlways = 2;

struct AudioCopyRequest {
    int Mode = kAudioQuery;
    QString LanguageName;  // the language's long name
    QString Source;        // the file on the CD
    QString Target;        // where the copy goes
};

struct AudioCopyAnswer {
    // Nothing was copied when the user said No (Declined).
    enum class Outcome { Declined, Copied, Cancelled, Failed } Result = Outcome::Declined;
    // "Don't ask me again for this movie", as it was ticked at No or Cancel.
    bool NoAskAgain = false;
};

class AudioPopupsView {
  public:
    virtual ~AudioPopupsView() = default;
    // Asks (or, always, does not ask) and copies Source to Target with CopyAudioFile.
    virtual AudioCopyAnswer RunAudioCopy(const AudioCopyRequest& request) = 0;
    // Asks (or not) and, on Yes, runs deleteCopies while it shows that it deletes.
    virtual void RunAudioDelete(int mode, const std::function<void()>& deleteCopies) = 0;
};

}  // namespace lumora
