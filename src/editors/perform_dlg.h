#pragma once
// "Teams and drivers performance": engine power and car failure per team,
// grip and random grip per driver, with whole-column steps and the game's
// original values.

#include <array>
#include <cstdint>
#include <string>

#include "model/edit_set.h"
#include "model/perform_rules.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLabel;
class QLineEdit;
class QTabWidget;

// The game's original values, team rows 1..14; power in shown form.
extern const vyr::Table<vyr::Table<std::uint16_t, 1, 14>, 1, 3> OrigTeamPerf;
// Four words per team t from 4(t - 1) + 1: 1st driver's grip in practices and
// race, his grip in qualifying, then the same for the 2nd driver.
extern const vyr::Table<std::uint16_t, 1, 56> OrigDriverGrip;
// Two words per team t: 2t - 1 for the 1st driver, 2t for the 2nd.
extern const vyr::Table<std::uint16_t, 1, 28> OrigRandomGrip;

// The rules live in vyr_core, where vyr-set and the tables use them too.
using vyr::ApplyPerform;
using vyr::DriverCar;
using vyr::EnginePage;
using vyr::FirstDriverPage;
using vyr::PerformCells;
using vyr::PerformFromSet;
using vyr::PowerBound;
using vyr::QualifyingColumn;
using vyr::RaceColumn;
using vyr::SecondDriverPage;
using vyr::StepCells;
using vyr::StepGroup;
using vyr::ThirdColumn;
using vyr::WordBound;

// The "Original" buttons: the engine columns, or the grip and random grip
// columns of both driver pages.
void PutOriginalEngine(PerformCells& cells);
void PutOriginalDrivers(PerformCells& cells);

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

private:
    QWidget* BuildPage(int page);
    PerformCells Gather() const;
    void Scatter(const PerformCells& cells);
    void Step(StepGroup group, int sign, const QLineEdit* stepBox);
    void FitToContents();

    vyr::EditSet& set_;
    Prompter& prompter_;
    std::array<std::array<bool, vyr::TeamCount>, 2> noCar_{};

    std::array<std::array<std::array<QLineEdit*, vyr::TeamCount>, 3>, 3> cells_{};
    std::array<std::array<QLabel*, vyr::TeamCount>, 3> rowLabels_{};
    QTabWidget* notebook_ = nullptr;
    QWidget* closers_ = nullptr;
    // The step box of each page: ValueEB, Value2EB, Value3EB.
    std::array<QLineEdit*, 3> stepBoxes_{};
};
