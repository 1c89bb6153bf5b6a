// The picture preview ("Menu Picture"): a menu picture at its own size, on which the author draws
// the rectangle of a selection. Closing it only minimises it.
#pragma once

#include <QWidget>
#include <optional>

namespace lumora {

class PictureBox;

class TfrmPicture : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmPicture(QWidget* parent = nullptr);

    // Shows the JPEG picture at path; one that cannot be read is reported and the previous
    // picture stays. The rectangle stays as it is.
    bool LoadPicture(const QString& path);

    // width + "," + height of the picture shown.
    QString PictureSizeText() const;
    std::optional<QString> AreaText() const;
    PictureBox* pictureBox() const { return imgPicture_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    PictureBox* imgPicture_;
};

}  // namespace lumora
