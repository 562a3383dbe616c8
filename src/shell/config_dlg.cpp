// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/config_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/files/file_io.h"
#include "widgets/dialog_buttons.h"
#include "widgets/languages.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

// Edits the game folder kept in the set and, where the caller lends them, the play command and the
// language. The constructor builds all the rows; FormShow fills the boxes and hides a row whose
// pointer is null, so SetPlayCommand and SetLanguage have to be called before it runs.
// FindGameBtnClick only puts a folder into the path's box. Nothing reaches the set or the lent
// strings until OKBtnClick, which brings the folder into its stored form through
// WithTrailingSeparator.
std::string WithTrailingSeparator(const std::string& typed)
{
    // An empty text is the separator alone, as the dialog always stored it.
    if (typed.empty())
        return std::string(1, vyr::PathSeparator());
    return vyr::AsGameFolder(typed).kept;
}

// The set is held by reference, so it must outlive the dialog. The boxes stay empty here because
// the optional rows depend on pointers that are set after construction.
TConfigDlg::TConfigDlg(vyr::EditSet& set, QWidget* parent) : TFormDialog(parent), set_(set)
{
    setObjectName(QStringLiteral("ConfigDlg"));
    setWindowTitle(tr("Editor Configuration"));
    CenterOnScreenWhenShown(this);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    auto* grid = new QGridLayout(frame);
    auto* label = new QLabel(tr("VYR path"), frame);
    gamePathEdit_ = new QLineEdit(frame);
    gamePathEdit_->setObjectName(QStringLiteral("VyrPathEB"));
    gamePathEdit_->setToolTip(tr("Write path to vyr.exe."));
    gamePathEdit_->setAccessibleDescription(gamePathEdit_->toolTip());
    gamePathEdit_->setMinimumWidth(220);
    label->setBuddy(gamePathEdit_);
    auto* find = new QPushButton(tr("&Find the Game..."), frame);
    find->setObjectName(QStringLiteral("FindGameBtn"));
    // Qt lets a push button in a dialog become the one Enter presses; this keeps Enter from
    // starting a search.
    find->setAutoDefault(false);
    find->setToolTip(tr("Looks for vyr.exe and qelstate.sav in the usual places and lets you choose the folder; "
                        "nothing is changed until OK."));
    find->setAccessibleDescription(find->toolTip());
    connect(find, &QPushButton::clicked, this, &TConfigDlg::FindGameBtnClick);
    auto* commandLabel = new QLabel(tr("&Play command"), frame);
    // A plain QWidget pointer is enough for FormShow to hide the label along with its box;
    // setBuddy below needs the QLabel.
    playCommandLabel_ = commandLabel;
    playCommandEdit_ = new QLineEdit(frame);
    playCommandEdit_->setObjectName(QStringLiteral("PlayCommandEB"));
    playCommandEdit_->setPlaceholderText(tr("empty: the editor starts vyr.exe itself"));
    //: %GAME% is a word of the command and stays as it is.
    playCommandEdit_->setToolTip(
        tr("Your own command for Game \u203a Play, for another launcher: the program and its arguments, separated "
           "by blanks, \"quoted\" where one holds a blank; %GAME% stands for the game folder. No shell reads it."));
    playCommandEdit_->setAccessibleDescription(playCommandEdit_->toolTip());
    commandLabel->setBuddy(playCommandEdit_);
    grid->addWidget(label, 0, 0);
    grid->addWidget(gamePathEdit_, 0, 1);
    grid->addWidget(find, 0, 2);
    grid->addWidget(commandLabel, 1, 0);
    grid->addWidget(playCommandEdit_, 1, 1, 1, 2);
    // The language: "System" or one of the editor's by its own name, from the next start.
    auto* languageLabel = new QLabel(tr("&Language"), frame);
    languageLabel_ = languageLabel;
    // One widget holds the box and its hint, so hiding the row takes both away.
    languageRow_ = new QWidget(frame);
    languageBox_ = new QComboBox(languageRow_);
    languageBox_->setObjectName(QStringLiteral("LanguageCB"));
    // The empty code means the system's language. This entry must stay first, as FormShow falls
    // back to index 0.
    languageBox_->addItem(tr("System"), QString());
    for (const EditorLanguage& language : EditorLanguages())
        languageBox_->addItem(language.name, language.code);
    languageBox_->setAccessibleName(tr("Language"));
    languageBox_->setAccessibleDescription(tr("The language of the windows, from the next start"));
    languageLabel->setBuddy(languageBox_);
    auto* languageLine = new QHBoxLayout(languageRow_);
    languageLine->setContentsMargins(0, 0, 0, 0);
    languageLine->addWidget(languageBox_);
    languageLine->addWidget(new QLabel(tr("(from the next start)"), languageRow_));
    languageLine->addStretch();
    grid->addWidget(languageLabel, 2, 0);
    grid->addWidget(languageRow_, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    const auto [ok, cancel] = MakeOkCancel(this, &TConfigDlg::OKBtnClick);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel});
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addLayout(buttons);
    // At least 311 by 116, and more where the layout asks for it: a hint of 300 by 150 gives 311
    // by 150. The optional rows still count here, as FormShow hides them later.
    resize(QSize(311, 116).expandedTo(sizeHint()));
}

void TConfigDlg::FormShow()
{
    gamePathEdit_->setText(FromPath(set_.GamePath().Str()));
    playCommandLabel_->setVisible(playCommand_ != nullptr);
    playCommandEdit_->setVisible(playCommand_ != nullptr);
    if (playCommand_)
        playCommandEdit_->setText(FromPath(*playCommand_));
    languageLabel_->setVisible(language_ != nullptr);
    languageRow_->setVisible(language_ != nullptr);
    if (language_) {
        // A choice the editor does not know (a language since dropped) shows as the system's.
        const int at = languageBox_->findData(QString::fromStdString(*language_));
        // findData gives -1 for a code that is not in the box, which becomes index 0. OK then
        // stores the empty code in place of the unknown one.
        languageBox_->setCurrentIndex(at < 0 ? 0 : at);
    }
}

void TConfigDlg::FindGameBtnClick()
{
    TFindGameDlg finder(places_ ? *places_ : vyr::UsualGamePlaces(), searchTimes_, this);
    finder.Search();
    // A cancelled search offers no folder, so its window is not run and the path's box keeps its
    // text.
    if (finder.Cancelled())
        return;
    // Accepting the finder changes only the box; Cancel in this dialog still drops the folder.
    if (RunDialog(finder) == QDialog::Accepted && finder.Chosen())
        gamePathEdit_->setText(FromPath(*finder.Chosen()));
}

void TConfigDlg::OKBtnClick()
{
    const std::string typed = ToPath(gamePathEdit_->text(), set_.GamePath().Str());
    // The game folder is part of the set file.
    if (typed != set_.GamePath().Str())
        set_.Saved = false;
    // Assigned after the comparison, which needs the old folder. Saved is only cleared here, so
    // changes that were unsaved before stay marked as such.
    set_.GamePath().Assign(WithTrailingSeparator(typed));
    if (playCommand_)
        *playCommand_ = ToPath(playCommandEdit_->text(), *playCommand_);
    // Stores the code held as the entry's data, not the name shown. Like the play command, it
    // leaves Saved alone, as neither belongs to the set.
    if (language_)
        *language_ = languageBox_->currentData().toString().toStdString();
    accept();
}
