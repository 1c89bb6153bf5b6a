/*
 * Runs the configuration dialog and, after OK, pushes the edited settings out to the windows and
 * parts that act on them. The dialog edits context_.Settings in place, so ApplyAfterOk reads the
 * new values straight from there; both hooks are optional and skipped when unset.
 */
#include "player/engine/ConfigurationRun.h"

#include "common/PopupTexts.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"

namespace lumora {

ConfigurationRun::ConfigurationRun(PlayerContext& context, ConfigDialogView& dialog, Hooks hooks)
    : context_(context), dialog_(dialog), hooks_(std::move(hooks)) {
    context_.State.AddRow(QStringLiteral("ConfigDialogOpen"),
                          [this] { return dialog_.ConfigurationOpen(); });
    context_.State.AddRow(QStringLiteral("ConfigPage"),
                          [this] { return dialog_.ConfigurationPage(); });
}

bool ConfigurationRun::OpenConfiguration() {
    // A second request while the dialog is already open returns false without showing it again.
    if (dialog_.ConfigurationOpen()) return false;
    if (!dialog_.EditConfiguration(context_.Settings)) return false;
    ApplyAfterOk();
    return true;
}

void ConfigurationRun::ApplyAfterOk() {
    const LumoraSettings& settings = context_.Settings;
    const PlayerSession& session = context_.Session;
    if (SubtitleDisplay* subtitles = context_.Parts.Subtitles) subtitles->SyncSubtitleCue();
    // A failed reopen only shows a popup; the remaining steps still run.
    if (hooks_.ReopenRemote && !hooks_.ReopenRemote())
        context_.Popup.ShowMessagePopup(PopupMessage(Popup::SerialPortNotReopened), false);
    // The OSD takes its time-out from the settings each time it shows.
    if (!session.Fullscreen && settings.AttachMovieWindow && session.State != PlayerState::Idle)
        context_.Media.PlaceMovieWindow();
    if (hooks_.SetBarTooltips) hooks_.SetBarTooltips(settings.Tooltips);
    DisplayRefresh* display = context_.Parts.Display;
    if (display && session.State == PlayerState::Idle)
        display->ShowTimeDigits(settings.DisplayTime);
    // Turning it off takes effect at the next start.
    if (settings.AlwaysOnTop) {
        context_.Movie.SetTopmost(true);
        context_.Bar.SetTopmost(true);
    }
    // SaveSettings is optional; when it is unset, OK applies the settings without writing the
    // file.
    if (context_.SaveSettings) context_.SaveSettings();
    if (display) {
        display->RefreshButtons();
        display->RefreshIndicators();
    }
}

}  // namespace lumora
