/*
 * Builds a fixed window around one picture box, with sizes designed in twips and applied in
 * pixels.
 */
#include "maps/IndexMapWindow.h"

#include <QIcon>

#include "toolkit/Toolkit.h"
#include "maps/PictureBox.h"

namespace maps {

IndexMapWindow::IndexMapWindow(const Design& design)
    : QWidget(nullptr, toolkit::fixedWindowFlags()), Picture1(new PictureBox(this)) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setWindowIcon(QIcon(QStringLiteral(":/map.ico")));
    Picture1->setObjectName("Picture1");
    Picture1->setPicture(QPixmap(design.picture));
    Picture1->setGeometry(toolkit::pxRect(0, 0, design.pictureWidth, design.pictureHeight));

    // The same pixel size fixes the window and centres it, so the two cannot disagree by a
    // rounding.
    const QSize client = toolkit::pxSize(design.clientWidth, design.clientHeight);
    setFixedSize(client);
    toolkit::centreOnScreen(this, client);
}

}  // namespace maps
