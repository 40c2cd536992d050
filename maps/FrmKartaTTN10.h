#pragma once

#include "maps/IndexMapWindow.h"

// The fixed window with the TTN10 section index.
class FrmKartaTTN10 : public maps::IndexMapWindow {
    Q_OBJECT
public:
    FrmKartaTTN10()
        : IndexMapWindow({"frmKartaTTN10", QStringLiteral("Razporeditev listov TTN10"), 14025, 9495, 14055, 9615, QStringLiteral(":/KartaTTN10.gif")}) {}
};
