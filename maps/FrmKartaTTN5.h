#pragma once

#include "maps/IndexMapWindow.h"

// The fixed window with the TTN5 block index.
class FrmKartaTTN5 : public maps::IndexMapWindow {
    Q_OBJECT
public:
    FrmKartaTTN5()
        : IndexMapWindow({"frmKartaTTN5", QStringLiteral("Razporeditev listov TTN5"), 14130, 9705, 14175, 9735, QStringLiteral(":/KartaTTN5.gif")}) {}
};
