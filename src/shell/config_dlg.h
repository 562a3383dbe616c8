// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Editor Configuration": the game folder, with "Find the Game" to look for
// it, and Play's own command and the windows' language, which the editor
// keeps in zazir.ini, not in the set.

#include <string>
#include <vector>

#include "exchange/game_finder.h"
#include "model/layout/edit_set.h"
#include "shell/find_game_dlg.h"
#include "widgets/form_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TConfigDlg : public TFormDialog {
    Q_OBJECT

public:
    TConfigDlg(vyr::EditSet& set, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();
    // Looks for the game; the folder the player chooses goes into the VYR
    // path's box, for OK to store.
    void FindGameBtnClick();

    // Play's own command, filled by FormShow and stored by OK; without it
    // the row is not shown.
    void SetPlayCommand(std::string* command) { playCommand_ = command; }
    // The windows' language ("en", "de", ...; empty: the system's), filled
    // by FormShow and stored by OK; it takes effect at the next start.
    // Without it the row is not shown.
    void SetLanguage(std::string* language) { language_ = language; }
    // Where "Find the Game" looks; the system's usual places by default.
    void SetSearchPlaces(std::vector<vyr::SearchPlace> places) { places_ = std::move(places); }
    void SetSearchTimes(const TFindGameDlg::Times& times) { searchTimes_ = times; }

private:
    vyr::EditSet& set_;
    std::string* playCommand_ = nullptr;
    std::string* language_ = nullptr;
    std::optional<std::vector<vyr::SearchPlace>> places_;
    TFindGameDlg::Times searchTimes_;
    QLineEdit* gamePathEdit_ = nullptr;     // VyrPathEB
    QLineEdit* playCommandEdit_ = nullptr;  // PlayCommandEB
    QWidget* playCommandLabel_ = nullptr;
    QComboBox* languageBox_ = nullptr;  // LanguageCB
    QWidget* languageRow_ = nullptr;
    QWidget* languageLabel_ = nullptr;
};

// The game folder as the dialog stores it from the text typed: what
// vyr::AsGameFolder keeps of it, and the separator alone for an empty text.
std::string WithTrailingSeparator(const std::string& typed);
