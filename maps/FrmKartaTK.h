#pragma once

#include "maps/IndexMapWindow.h"

// The fixed window with the TK25 sheet index.
class FrmKartaTK : public maps::IndexMapWindow {
    Q_OBJECT
public:
    FrmKartaTK()
        : IndexMapWindow({"frmKartaTK", QStringLiteral("Razporeditev listov TK25"), 14250, 9735, 14295, 9735, QStringLiteral(":/KartaTK.gif")}) {}
};
