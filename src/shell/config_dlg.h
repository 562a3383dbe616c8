#pragma once
// "Editor Configuration": the game folder.

#include <QDialog>

#include "model/edit_set.h"

class QLineEdit;
class QPushButton;

class TConfigDlg : public QDialog {
    Q_OBJECT

public:
    TConfigDlg(vyr::EditSet& set, QWidget* parent = nullptr);

    void FormShow();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    vyr::EditSet& set_;
    QLineEdit* VyrPathEB = nullptr;
};

// The game folder as the dialog stores it: at most 79 characters, ending
// with the separator whenever there is room for it.
std::string WithTrailingSeparator(std::string path);
