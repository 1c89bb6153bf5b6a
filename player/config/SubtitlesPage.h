// The subtitles page: font, style and colours with an example drawn in them, the dialog colours,
// the place of the text and the transparent overlay's switch with its restart note.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace lumora {

class SubtitlesPage : public QWidget {
    Q_OBJECT
  public:
    // transparentInUse: whether this run draws subtitles on the transparent overlay.
    explicit SubtitlesPage(std::function<bool()> transparentInUse, QWidget* parent = nullptr);

    // Draws the example in the font, size, style and colour of the controls.
    void RestyleExample();

  private:
    void ChooseFont();
    void ChooseColour(const QString& swatch);

    std::function<bool()> transparentInUse_;
    QLabel* example_ = nullptr;
};

}  // namespace lumora
