#pragma once

#include <QFrame>
#include <QPixmap>
#include <QSizeF>

namespace maps {

// A box with a two-pixel sunken border that shows its picture unscaled, pixel for
// pixel, from the top-left corner of its inner area and nothing beyond that area.
// Where the picture does not reach, the button-face colour shows. Children placed in
// inner() are clipped to the inner area as well.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The picture's size in logical pixels on this box's screen: device pixels are
    // kept, so on a finer screen it spans fewer logical pixels.
    QSizeF pictureSize() const;
    // Border width on each side, in logical pixels.
    int borderWidth() const { return frameWidth(); }

    // Holder for child controls, spanning the inner area.
    QWidget* inner() const { return inner_; }
    // Moves and sizes the box and its inner holder at once, also while hidden (a hidden
    // widget hears of its new size only when shown).
    void place(const QRect& outer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitInner();

    QPixmap picture_;
    QWidget* inner_;
};

}  // namespace maps
