// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Teams and drivers performance": engine power and car failure per team,
// grip and random grip per driver, with whole-column steps and the game's
// original values.

#include <array>
#include <cstdint>
#include <string>

#include "model/edit_set.h"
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

// The pages of the dialog and the three columns of each.
enum PerformPage { EnginePage = 0, FirstDriverPage = 1, SecondDriverPage = 2 };
// Engine page: power in practices and race, power in qualifying, car failure.
// Driver pages: grip in practices and race, grip in qualifying, random grip.
enum PerformColumn { RaceColumn = 0, QualifyingColumn = 1, ThirdColumn = 2 };

inline constexpr int PowerBound = 1579;  // shown value; stored 34396
inline constexpr int WordBound = 65535;

// The dialog's 126 cell texts, as a window-free state.
struct PerformCells {
    std::array<std::array<std::array<std::string, vyr::TeamCount>, 3>, 3> Text;  // [page][column][t - 1]
    // A driver row whose seat holds no car number 1..40 (a damaged file) has
    // no values: its cells stay empty and no operation touches them.
    std::array<std::array<bool, vyr::TeamCount>, 2> NoCar{};  // [page - 1][t - 1]

    std::string& Cell(int page, int column, int t)
    {
        return Text.at(static_cast<std::size_t>(page))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(t - 1));
    }
    const std::string& Cell(int page, int column, int t) const
    {
        return Text.at(static_cast<std::size_t>(page))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(t - 1));
    }
    bool HasValues(int page, int t) const
    {
        return page == EnginePage || !NoCar.at(static_cast<std::size_t>(page - 1)).at(static_cast<std::size_t>(t - 1));
    }
};

// The car number of a team's driver (0 = 1st, 1 = 2nd), or 0 when the seat
// holds none that the tables know.
int DriverCar(const vyr::EditSet& set, int t, int driver);

PerformCells PerformFromSet(const vyr::EditSet& set);

enum class StepGroup { Power, Failure, Grip, RandomGrip };

// Adds sign x step to every cell of the group, then cuts the group into
// 0..bound. An empty step does nothing. A text that is not a whole number
// throws ConvertError; the cells before it keep their new texts.
void StepCells(PerformCells& cells, StepGroup group, int sign, const std::string& step);

// The "Original" buttons: the engine columns, or the grip and random grip
// columns of both driver pages.
void PutOriginalEngine(PerformCells& cells);
void PutOriginalDrivers(PerformCells& cells);

// OK: checks every cell first (ConvertError, RangeError; the set is then left
// as it was), clears Saved when a cell differs from the set, then stores.
// Returns whether a cell differed.
bool ApplyPerform(vyr::EditSet& set, const PerformCells& cells);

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
