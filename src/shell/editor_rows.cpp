// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editor_rows.h"

#include <QtGlobal>
#include <algorithm>

#include "bitmaps/jams_dlg.h"
#include "editors/aids_dlg.h"
#include "editors/cockpit_dlg.h"
#include "editors/names_dlg.h"
#include "editors/options2_dlg.h"
#include "editors/options_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/perform_dlg.h"
#include "editors/pit_line_dlg.h"
#include "editors/race_laps_dlg.h"
#include "shell/set_history.h"

namespace {

// Ties each EditorId to what is needed to open its dialog, above all a factory function. Make and
// MakeCockpit share one signature, so a plain function pointer in the row can hold either.
// EditorRows builds the table once and hands out a reference to it, and EditorRowOf finds a row by
// its id. Captions are only marked for translation here; whoever shows one has to translate it in
// the TMainForm context.
template <typename Dialog>
QDialog* Make(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
{
    // A dialog used with this template needs a constructor that takes the set, the prompter and
    // the parent in this order.
    return new Dialog(set, prompter, parent);
}

// The cockpit colours dialog comes with its palette picker, whose state
// lives as long as the dialog.
QDialog* MakeCockpit(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
{
    auto* cockpit = new TCockpitDlg(set, prompter, parent);
    // The picker gets the cockpit dialog as its parent, which ties their lifetimes together. This
    // second object is why the cockpit row cannot use Make.
    cockpit->SetPaletteDialog(new TPaletteDlg(set, cockpit));
    return cockpit;
}

using E = EditorId;

}  // namespace

// The table is a local static, so references to its rows stay valid for the rest of the run. A row
// that ends after keptForRun has a null opening, which callers must test before calling it.
const std::array<EditorRow, EditorCount>& EditorRows()
{
    // clang-format off
    static const std::array<EditorRow, EditorCount> rows = {{
        {E::Names,       "Names1",       QT_TRANSLATE_NOOP("TMainForm", "Names and Car Numbers"),         step_name::Names,       &Make<TNamesDlg>,    false},
        {E::Performance, "Performance1", QT_TRANSLATE_NOOP("TMainForm", "Teams and Drivers Performance"), step_name::Performance, &Make<TPerformDlg>,   false},
        {E::Options,     "Options1",     QT_TRANSLATE_NOOP("TMainForm", "Standard VYR Options"),          step_name::Options,     &Make<TOptionsDlg>,  false},
        {E::SpeedDamage, "Options2",     QT_TRANSLATE_NOOP("TMainForm", "Speed Limit and Car Damage"),    step_name::SpeedDamage, &Make<TOptions2Dlg>, false},
        {E::RaceLaps,    "RaceLaps1",    QT_TRANSLATE_NOOP("TMainForm", "Number of laps in 100% races"),  step_name::RaceLaps,    &Make<TRaceLapsDlg>, false},
        {E::PitOrder,    "PitOrder1",    QT_TRANSLATE_NOOP("TMainForm", "Pitlane Teams Order"),           step_name::PitOrder,    &Make<TPitLineDlg>,  false},
        {E::DrivingAids, "DrivAids1",    QT_TRANSLATE_NOOP("TMainForm", "Driving Aids"),                  step_name::DrivingAids, &Make<TAidsDlg>,     false},
        {E::Cockpit,     "Cockpit1",     QT_TRANSLATE_NOOP("TMainForm", "Cockpit Colors"),                step_name::Cockpit,     &MakeCockpit,        true,  &vyr::NormaliseCockpitColours},
        {E::Bitmaps,     "bmpjam1",      QT_TRANSLATE_NOOP("TMainForm", "Bitmaps"),                       step_name::Bitmaps,     &Make<TJamsDlg>,     false},
    }};
    // clang-format on
    return rows;
}

const EditorRow& EditorRowOf(EditorId id)
{
    const auto& rows = EditorRows();
    // The result is used without a test against end, which holds because each EditorId value has
    // its row. A new editor needs the enum value, a row and a higher EditorCount together.
    return *std::find_if(rows.begin(), rows.end(), [id](const EditorRow& row) { return row.id == id; });
}
