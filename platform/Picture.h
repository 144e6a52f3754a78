#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

// A picture control. It reads its file at every load (only the form prepared for the screen is
// kept while the pixels read stay the same), is either stretched to its box or takes the
// picture's own size with its top-left corner kept, and lets the transparent colour of a GIF
// show what lies behind it. A file that is missing or cannot be
// decoded leaves the control empty and prints one line naming the file on stderr, once per
// file in a run.
class Picture : public QLabel {
  public:
    // designName is the name assistive tools read, e.g. "Image1(7)" or "pozadina".
    Picture(QWidget* parent, const QString& designName, const QRect& box, bool stretch = true);

    // Loads a file named as the game names it (program folder + "\polje.gif").
    bool load(const QString& gamePath);
    // Shows a picture built into the program (":/builtin/die.gif").
    void setDesignPicture(const QString& resource);
    void clearPicture();

    // The game path of the file last loaded into the control, or the resource name of its
    // design picture; empty when it shows nothing.
    const QString& source() const { return source_; }
    bool stretched() const { return stretch_; }
    bool isBlank() const { return image_.isNull(); }
    // False for a picture whose every pixel is transparent: painting it changes nothing.
    bool hasVisiblePixel() const { return visible_; }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showImage(QImage image);
    void forgetImage();
    QImage image_;
    // The picture as it is painted, in the screen's pixel format and at the size it is shown,
    // and the image it was made from.
    QImage painted_;
    QImage paintedFrom_;
    // What the screen shows of the control: nothing, painted_, or what it will show once the
    // update asked for is painted.
    enum class OnScreen { Nothing, Painted, Pending };
    OnScreen onScreen_ = OnScreen::Nothing;
    bool visible_ = false;
    bool stretch_;
    QString source_;
};
