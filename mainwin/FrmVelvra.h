#pragma once

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWindow;

// The start-up window: two coordinate boxes, "OK", the seven answer labels, the
// buttons that open the map and about windows, and the stay-on-top option pair.
// It only moves text between its controls and FindSheets; every rule of the answer
// belongs to the finder. Each control's object name is its member's name.
class FrmVelvra : public QWidget {
    Q_OBJECT

  public:
    FrmVelvra();

  private slots:
    void cmdOK_Click();
    void cmdHelp_Click();
    void cmdKartaTTN_Click();
    void cmdKartaTTN5_Click();
    void cmdKarteTTN10_Click();
    void cmdkartaTK_Click();
    void optNaVrhu_Click();
    void optNavadno_Click();

  private:
    void SetWindowOnTop(QWindow* window, bool onTop);
    void KeepTabStopOnSelectedOption();

    QLabel* lblNapis;
    QGroupBox* frmModalnost;
    QRadioButton* optNaVrhu;
    QRadioButton* optNavadno;
    QPushButton* cmdHelp;
    QLabel* lblY1;
    QLabel* lblX;
    QLineEdit* txtYkm;
    QPushButton* cmdOK;
    QPushButton* cmdKartaTTN;
    QLabel* lblX1;
    QLabel* lblY;
    QLineEdit* txtXkm;
    QFrame* Line1;
    QLabel* lblYY;
    QLabel* lblYYst;
    QPushButton* cmdKartaTTN5;
    QPushButton* cmdKarteTTN10;
    QPushButton* cmdkartaTK;
    QLabel* lblXX;
    QLabel* lblXXst;
    QLabel* lblTTN;
    QLabel* lblTTNout;
    QLabel* lblTK25;
    QLabel* lblTK25Sifra;
    QLabel* lblTK25out;
    QLabel* lblAtlas;
    QLabel* lblAtlasout;
    QLabel* lblAtlasNaziv;
};
