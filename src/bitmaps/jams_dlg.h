// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Team Bitmaps": one bitmap file per team, typed or picked, and a viewer to
// look at it. The converter run turns these files into the game's textures.
// The rules are the team bitmaps section's (model/sections/bitmaps_section.h).

#include <QString>
#include <string>

#include "model/sections/bitmaps_section.h"
#include "model/layout/edit_set.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLabel;
class QLineEdit;
class QToolButton;
class TBitmapDlg;

class TJamsDlg : public TFormDialog {
    Q_OBJECT

public:
    TJamsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);
    ~TJamsDlg() override;

    // Creates the viewer (hidden), sets the row captions and fills the boxes.
    void FormShow() override;
    // Open buttons SpeedButton1..14: picks the file of team t.
    void SpeedButtonClick(int team);
    // View buttons SpeedButton15..28: shows the file of team t in the viewer.
    void SpeedButton15Click(int team);
    void OKBtnClick();

    // The viewer while the dialog is open, otherwise null.
    TBitmapDlg* Viewer() const { return viewer_; }

    void done(int result) override;

private:
    template <typename Widget>
    using Rows = vyr::Table<Widget*, 1, vyr::TeamCount>;

    void ShowSection(const vyr::BitmapsSection& section);
    vyr::BitmapsSection GatherSection() const;
    QString StartFolder(int team) const;
    void DestroyViewer();

    vyr::EditSet& set_;
    Prompter& prompter_;
    TBitmapDlg* viewer_ = nullptr;
    // The folder of the last bitmap picked while the dialog is open.
    std::string lastFolder_;

    Rows<QLabel> labels_;            // Label1 .. Label14
    Rows<QLineEdit> edits_;          // Edit1 .. Edit14
    Rows<QToolButton> openButtons_;  // SpeedButton1 .. SpeedButton14
    Rows<QToolButton> viewButtons_;  // SpeedButton15 .. SpeedButton28
};
