/*
 * Paints a picture inside a sunken frame and keeps a child holder fitted to the same contents
 * area. Direct placing and resize events both end in fitInner.
 */
#include "maps/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace maps {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), inner_(new QWidget(this)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // two pixels, like the designed 3-D border
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    fitInner();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QSizeF PictureBox::pictureSize() const {
    if (picture_.isNull()) return {};
    // QPixmap::size counts device pixels whatever ratio paintEvent has set, so the result is the
    // same before and after painting.
    return QSizeF(picture_.size()) / devicePixelRatioF();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Drawn at the screen's own ratio, so that one picture pixel is one device pixel.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The ratio changes no pixels: at ratio 2, a 200-pixel picture paints 100 logical pixels wide.
    if (picture_.devicePixelRatio() != ratio) picture_.setDevicePixelRatio(ratio);
    painter.setClipRect(contentsRect(), Qt::IntersectClip);
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}

void PictureBox::place(const QRect& outer) {
    setGeometry(outer);
    fitInner();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitInner();
}

void PictureBox::fitInner() {
    const QRect area = contentsRect();
    // A box smaller than its borders has an invalid contents area; the holder then gets size zero.
    inner_->setGeometry(area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0)));
}

}  // namespace maps
