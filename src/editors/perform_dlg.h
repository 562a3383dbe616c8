// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Teams and drivers performance": engine power and car failure per team,
// grip and random grip per driver, with whole-column steps and the game's
// original values. A view on the performance section (model/sections/perform_section.h).
// The cells of a page are built the first time the page is shown
// (PagesOnFirstShow); until then stand-ins of their size hold their places,
// so every page and the dialog have their sizes from the start.

#include "model/layout/edit_set.h"
#include "model/sections/perform_section.h"
#include "widgets/form_dialog.h"
#include "widgets/pages_on_first_show.h"

class Prompter;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QVBoxLayout;

class TPerformDlg : public TFormDialog {
    Q_OBJECT

public:
    TPerformDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();
    void Power1BtnClick(int sign);
    void Fail1BtnClick(int sign);
    void Grip1BtnClick(int sign);
    void Rnd1BtnClick(int sign);
    void Orig1BtnClick();
    void Orig2BtnClick();
    void Value2EBChange();
    void Value3EBChange();

    // Builds the cells of every page at once, as showing each page would: for
    // the tests and the fuzzer, which look for cells on pages not shown.
    void BuildAllPages();

private:
    QWidget* BuildPage(int page);
    QWidget* BuildCellGroup(int page, QWidget* parent);
    void AddColumnHeaders(QGridLayout* grid, int page);
    void AddCellRow(QGridLayout* grid, int page, int t);
    QLineEdit* NewCell(int page, int column, int t);
    void BuildCells(int page);
    void PutCellsInTabOrder();
    QVBoxLayout* BuildButtonColumn(int page, QWidget* parent);
    void AddStepBox(QVBoxLayout* column, int page, QWidget* parent);
    void AddOriginalButton(QVBoxLayout* column, int page, QWidget* parent);
    void LineUpSideColumns();
    void FitToContents();

    // The section as the window holds it: the cells' texts, which OK reads
    // into a PerformSection (FromCells) and the steps and "Original" work on.
    vyr::PerformCells GatherSection() const;
    void ShowSection(const vyr::PerformCells& cells);
    void Step(vyr::StepGroup group, int sign, const QLineEdit* stepBox);

    vyr::EditSet& set_;
    Prompter& prompter_;
    vyr::DriverRows<bool> noCar_{};

    PagesOnFirstShow* lazyPages_ = nullptr;
    vyr::PerformGrid<QLineEdit*> cells_{};  // Edit1 .. Edit127, once their page is built
    // Until then: the cells' texts, and the stand-ins that keep their places.
    vyr::PerformCells texts_;
    vyr::PerformGrid<QSpacerItem*> standIns_{};
    vyr::Table<QGridLayout*, vyr::EnginePage, vyr::SecondDriverPage> grids_{};
    vyr::Table<QWidget*, vyr::EnginePage, vyr::SecondDriverPage> pages_{};
    QSize cellSize_;
    vyr::Table<vyr::Table<QLabel*, 1, vyr::TeamCount>, vyr::EnginePage, vyr::SecondDriverPage> rowLabels_{};
    // The step box of each page: ValueEB, Value2EB, Value3EB.
    vyr::Table<QLineEdit*, vyr::EnginePage, vyr::SecondDriverPage> stepBoxes_{};
    QTabWidget* notebook_ = nullptr;
    QWidget* closers_ = nullptr;
};
