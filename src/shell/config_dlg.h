// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Editor Configuration": the game folder.

#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class QLineEdit;
class QPushButton;

class TConfigDlg : public TFormDialog {
    Q_OBJECT

public:
    TConfigDlg(vyr::EditSet& set, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();

private:
    vyr::EditSet& set_;
    QLineEdit* gamePathEdit_ = nullptr;
};

// The game folder as the dialog stores it: at most 79 characters, ending
// with the separator whenever there is room for it.
std::string WithTrailingSeparator(std::string path);
