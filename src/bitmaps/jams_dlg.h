// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Team Bitmaps": one bitmap file per team, typed or picked, and a viewer to
// look at it. The converter run turns these files into the game's textures.

#include <QString>
#include <array>

#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLabel;
class QLineEdit;
class QToolButton;
class TBitmapDlg;

// Stores the 14 typed names into BitmapName[1..14], each cut to 79
// characters; clears Saved when a text differs from what was stored, letter
// case included. Entries 15 to 20 are not touched.
void StoreBitmapNames(const std::array<std::string, vyr::TeamCount>& texts, vyr::EditSet& set);

class TJamsDlg : public TFormDialog {
    Q_OBJECT

public:
    TJamsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);
    ~TJamsDlg() override;

    // Creates the viewer (hidden), sets the row captions and fills the boxes.
    void FormShow() override;
    // Open buttons SpeedButton1..14: picks the file of row `row` (0-based).
    void SpeedButtonClick(int row);
    // View buttons SpeedButton15..28: shows row `row` (0-based) in the viewer.
    void SpeedButton15Click(int row);
    void OKBtnClick();

    // The viewer while the dialog is open, otherwise null.
    TBitmapDlg* Viewer() const { return viewer_; }

    void done(int result) override;

private:
    void DestroyViewer();

    vyr::EditSet& set_;
    Prompter& prompter_;
    TBitmapDlg* viewer_ = nullptr;

    std::array<QLabel*, vyr::TeamCount> labels_{};
    std::array<QLineEdit*, vyr::TeamCount> edits_{};
    std::array<QToolButton*, vyr::TeamCount> openButtons_{};
    std::array<QToolButton*, vyr::TeamCount> viewButtons_{};
};
