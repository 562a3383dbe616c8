// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/editors.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

namespace {

// The dialog type is fixed by the template argument, so the lambda captures nothing and dialogs of
// different types fit one table. Each call of make builds a new dialog that the caller owns.
template <typename Dialog>
EditorEntry OneUse(const char* name, const char* button, unsigned owned)
{
    return {name, button, owned, [](vyr::EditSet& set, Prompter& prompter) -> std::unique_ptr<QDialog> {
                return std::make_unique<Dialog>(set, prompter);
            }};
}

// The cockpit dialog with its picker, paired as the main window pairs them.
class CockpitPair : public TCockpitDlg {
public:
    CockpitPair(vyr::EditSet& set, Prompter& prompter) : TCockpitDlg(set, prompter), palette_(set, this)
    {
        // Done in the body because palette_ is built only after the base class, and the picker
        // itself takes a pointer to this dialog.
        SetPaletteDialog(&palette_);
    }

private:
    TPaletteDlg palette_;
};

}  // namespace

const std::vector<EditorEntry>& AllEditors()
{
    // Built on the first call and shared by later ones. Groups may overlap: CarPerfGroup stands in
    // the first two rows, whose masks are 1 | 2 = 3 and 4 | 2 = 6.
    static const std::vector<EditorEntry> editors = {
        OneUse<TNamesDlg>("names and car numbers", "Names1", NamesGroup | CarPerfGroup),
        OneUse<TPerformDlg>("teams and drivers performance", "Performance1", TeamPerfGroup | CarPerfGroup),
        OneUse<TOptionsDlg>("options", "Options1", OptionsGroup),
        OneUse<TOptions2Dlg>("speed limit and damage", "Options2", SpeedDamageGroup),
        OneUse<TRaceLapsDlg>("race laps", "RaceLaps1", LapsGroup),
        OneUse<TPitLineDlg>("pit lane order", "PitOrder1", PitGroup),
        OneUse<TAidsDlg>("driving aids", "DrivAids1", AidsGroup),
        OneUse<CockpitPair>("cockpit colours", "Cockpit1", ColoursGroup),
        OneUse<TJamsDlg>("team bitmaps", "bmpjam1", BitmapsGroup),
    };
    return editors;
}

void ShowAndConfirm(QDialog& dialog)
{
    dialog.show();
    // Lets the pending show and layout events run, so the button has its final place before the
    // click. A dialog without an OKBtn is closed unconfirmed.
    QCoreApplication::processEvents();
    if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")))
        QTest::mouseClick(ok, Qt::LeftButton);
    dialog.close();
}

void ShowEveryPage(QWidget& window)
{
    // A click needs a tab bar on screen; a tab widget that is hidden, such as one nested in a page
    // not shown, is switched by index instead. Visibility is asked anew at each step, since
    // showing one page can reveal or hide another tab widget.
    const auto show = [](QTabWidget* pages, int page) {
        if (pages->isVisible())
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(page).center());
        else
            pages->setCurrentIndex(page);
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page)
            show(pages, page);
        show(pages, shown);
    }
}
