// The audio copy popup TfrmAudioCopy and the audio delete popup TfrmAudioDelete: small
// borderless windows with rounded corners at the pointer, modal while they run.
#pragma once

#include <QDialog>

#include "player/engine/AudioPopupsView.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace lumora {

class TfrmAudioCopy : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAudioCopy(QWidget* parent = nullptr);
    AudioCopyAnswer Run(const AudioCopyRequest& request);

    // The buttons, as a click on them does.
    void cmdYesClick();
    void cmdNoClick();
    void cmdCancelClick();

  protected:
    // ESC and closing the window answer No, or cancel a copy under way.
    void reject() override;

  private:
    QLabel* lblTop_;
    QLabel* lblLanguage_;
    QLabel* lblBottom_;
    QPushButton* cmdYes_;
    QPushButton* cmdNo_;
    QPushButton* cmdCancel_;
    QCheckBox* chkNoAsk_;
    QProgressBar* Progress_;
    AudioCopyRequest request_;
    AudioCopyAnswer answer_;
    bool copyCancelled_ = false;
    bool copying_ = false;
};

class TfrmAudioDelete : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAudioDelete(QWidget* parent = nullptr);
    void Run(int mode, const std::function<void()>& deleteCopies);

    void cmdYesClick();
    void cmdNoClick();

  protected:
    void reject() override { cmdNoClick(); }

  private:
    QLabel* lblTop_;
    QLabel* lblBottom_;
    QPushButton* cmdYes_;
    QPushButton* cmdNo_;
    std::function<void()> deleteCopies_;
};

// Both popups as the engine sees them.
class AudioPopupForms : public AudioPopupsView {
  public:
    AudioCopyAnswer RunAudioCopy(const AudioCopyRequest& request) override {
        return frmAudioCopy.Run(request);
    }
    void RunAudioDelete(int mode, const std::function<void()>& deleteCopies) override {
        frmAudioDelete.Run(mode, deleteCopies);
    }
    TfrmAudioCopy frmAudioCopy;
    TfrmAudioDelete frmAudioDelete;
};

}  // namespace lumora
