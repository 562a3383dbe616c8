// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Options": the game's standard options, the bytes GameOptions[1..136].
// The rows, their encodings and rules are the standard options section's
// (model/sections/options_section.h); the dialog builds one control per row.
// It opens on "Driving", and builds the controls of its other pages when
// they are first shown, when OK needs them, or at once for a screen reader;
// once built, they stay. Until then a page has the size the same page had
// when it was last built in this run for the same style, font and screen:
// the first options dialog of a run builds every page, and the main window
// makes that one ahead of the player's first click.

#include <array>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/sections/options_section.h"
#include "widgets/form_dialog.h"
#include "widgets/pages_on_first_show.h"

class Prompter;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTabWidget;

class TOptionsDlg : public TFormDialog {
    Q_OBJECT

public:
    TOptionsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();

private:
    // One set of widgets per row of OptionRows(); unused pointers stay null.
    struct RowWidgets {
        QComboBox* list = nullptr;
        QCheckBox* check = nullptr;
        QScrollBar* bar = nullptr;
        QLineEdit* edit = nullptr;  // paired edit or text edit
        std::vector<QCheckBox*> bits;
    };
    // Where a row's controls go: its group box, the box's grid and line.
    struct RowPlace {
        QGroupBox* box;
        QGridLayout* grid;
        int line;
    };

    void BuildPage(int tab);
    void BuildControls(int tab);
    void PutInTabOrder(int tab);
    QGroupBox* BuildGroup(const vyr::options::OptionGroup& group, QWidget* page);
    void BuildList(std::size_t i, QLabel* label, const RowPlace& place);
    void BuildCheck(std::size_t i, const RowPlace& place);
    void BuildPair(std::size_t i, QLabel* label, const RowPlace& place);
    void BuildText(std::size_t i, QLabel* label, const RowPlace& place);
    void BuildBits(std::size_t i, const RowPlace& place);

    void ShowRow(std::size_t i, const vyr::OptionsSection& section);
    void Change(int row);  // a paired edit changed: move its bar
    void SBScroll();       // a user scrolled a bar: rewrite every paired edit
    void ShowSection(const vyr::OptionsSection& section);
    vyr::OptionsSection GatherSection() const;

    vyr::EditSet& set_;
    Prompter& prompter_;
    QTabWidget* notebook_ = nullptr;  // TabbedNotebook1
    std::array<QWidget*, vyr::options::TabCount> pages_{};
    PagesOnFirstShow* lazyPages_ = nullptr;
    std::vector<RowWidgets> rows_;
    // What FormShow filled in, for the pages built after it, and whether a
    // bar has moved since, which rewrites every paired edit from its bar.
    vyr::OptionsSection shown_;
    bool filled_ = false;
    bool scrolled_ = false;
};
