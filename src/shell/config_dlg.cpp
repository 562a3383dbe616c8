/*
 * Lets the user edit the game folder held in the set, which the dialog keeps by reference and
 * changes only when OK is clicked. Showing the form fills the field from the set; OK turns the
 * text back into a path, clears the set's saved mark if that path differs, and stores it cut to
 * length with a separator where one fits.
 */
#include "shell/config_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/file_io.h"
#include "widgets/dialog_buttons.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

std::string WithTrailingSeparator(std::string path)
{
    constexpr std::size_t MaxLength = vyr::ShortString::MaxLength;
    if (path.size() > MaxLength)
        path = vyr::CutUtf8(path, MaxLength);
    // The limit counts bytes and includes the separator: with a limit of 79, a 78-byte path grows
    // to 79, while a 79-byte path stays as it is.
    if (!vyr::EndsWithSeparator(path) && path.size() < MaxLength)
        path += vyr::PathSeparator();
    return path;
}

TConfigDlg::TConfigDlg(vyr::EditSet& set, QWidget* parent) : TFormDialog(parent), set_(set)
{
    setObjectName(QStringLiteral("ConfigDlg"));
    setWindowTitle(QStringLiteral("Editor Configuration"));
    CenterOnScreenWhenShown(this);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    auto* row = new QHBoxLayout(frame);
    auto* label = new QLabel(QStringLiteral("VYR path"), frame);
    gamePathEdit_ = new QLineEdit(frame);
    gamePathEdit_->setObjectName(QStringLiteral("VyrPathEB"));
    gamePathEdit_->setToolTip(QStringLiteral("Write path to vyr.exe."));
    gamePathEdit_->setAccessibleDescription(gamePathEdit_->toolTip());
    gamePathEdit_->setMinimumWidth(220);
    label->setBuddy(gamePathEdit_);
    row->addWidget(label);
    row->addWidget(gamePathEdit_, 1);

    const auto [ok, cancel] = MakeOkCancel(this, &TConfigDlg::OKBtnClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addLayout(buttons);
    resize(QSize(311, 116).expandedTo(sizeHint()));
}

void TConfigDlg::FormShow()
{
    gamePathEdit_->setText(FromPath(set_.GamePath().Str()));
}

void TConfigDlg::OKBtnClick()
{
    // Read and compared before Assign below replaces the old path. An unchanged path leaves Saved
    // alone, so earlier unsaved changes stay marked.
    const std::string typed = ToPath(gamePathEdit_->text(), set_.GamePath().Str());
    // The game folder is part of the set file.
    if (typed != set_.GamePath().Str())
        set_.Saved = false;
    set_.GamePath().Assign(WithTrailingSeparator(typed));
    accept();
}
