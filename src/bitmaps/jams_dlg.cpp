// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/jams_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "bitmaps/bitmap_dlg.h"
#include "model/files/file_io.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/prompter.h"
#include "widgets/text.h"
#include "widgets/theme_icon.h"

namespace {

const QString BitmapSuffix = QStringLiteral("bmp");

}  // namespace

TJamsDlg::TJamsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "JamsDlg", .title = tr("Team Bitmaps"), .centred = true, .bold = true}, parent),
      set_(set),
      prompter_(prompter)
{
    QFont regular = font();
    regular.setBold(false);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* rows = new QGridLayout(frame);
    rows->setContentsMargins(8, 10, 10, 10);
    rows->setHorizontalSpacing(7);
    rows->setVerticalSpacing(1);

    const QIcon openGlyph = ThemeIcon("document-open", QStyle::SP_DirOpenIcon);
    const QIcon viewGlyph = ThemeIcon("video-display", QStyle::SP_ComputerIcon);
    for (int t = edits_.Low; t <= edits_.High; ++t) {
        auto* label = new QLabel(frame);
        label->setObjectName(QStringLiteral("Label%1").arg(t));
        label->setFont(regular);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(84);

        auto* edit = new QLineEdit(frame);
        edit->setObjectName(QStringLiteral("Edit%1").arg(t));
        edit->setFont(regular);
        edit->setMinimumWidth(300);
        edit->setToolTip(tr("Write here bitmap file name with full path to it."));
        edit->setAccessibleDescription(edit->toolTip());
        label->setBuddy(edit);

        const int side = std::max(21, edit->sizeHint().height());
        auto* open = new QToolButton(frame);
        open->setObjectName(QStringLiteral("SpeedButton%1").arg(t));
        open->setToolTip(tr("Click here to select bitmap file."));
        open->setAccessibleDescription(open->toolTip());
        open->setIcon(openGlyph);
        open->setFixedSize(side, side);
        connect(open, &QToolButton::clicked, this, [this, t] { SpeedButtonClick(t); });

        auto* view = new QToolButton(frame);
        view->setObjectName(QStringLiteral("SpeedButton%1").arg(vyr::TeamCount + t));
        view->setToolTip(tr("Click here to see bitmap."));
        view->setAccessibleDescription(view->toolTip());
        view->setIcon(viewGlyph);
        view->setFixedSize(side, side);
        connect(view, &QToolButton::clicked, this, [this, t] { SpeedButton15Click(t); });

        // Team t in grid row t; the grid's rows begin at 0, which stays empty.
        rows->addWidget(label, t, 0);
        rows->addWidget(edit, t, 1);
        rows->addWidget(open, t, 2);
        rows->addItem(new QSpacerItem(2, 0), t, 3);
        rows->addWidget(view, t, 4);
        // A team name is shown as its bytes, never as markup, and its
        // '&' is no mnemonic (the label has a buddy): see FormShow.
        label->setTextFormat(Qt::PlainText);
        labels_[t] = label;
        edits_[t] = edit;
        openButtons_[t] = open;
        viewButtons_[t] = view;
    }
    rows->setColumnStretch(1, 1);

    const auto [ok, cancel] = MakeOkCancel(this, &TJamsDlg::OKBtnClick);
    ok->setMinimumSize(77, 27);
    cancel->setMinimumSize(77, 27);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel}, {.centred = true, .gap = 18});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 8);
    column->setSpacing(9);
    column->addWidget(frame);
    column->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(481, 413)));
}

TJamsDlg::~TJamsDlg()
{
    // The viewer is also a child of this dialog; deleting it here first takes it off the list of
    // children, so it is not deleted twice.
    DestroyViewer();
}

void TJamsDlg::FormShow()
{
    DestroyViewer();
    viewer_ = new TBitmapDlg(prompter_, this);
    ShowSection(vyr::BitmapsSection::FromSet(set_));
    for (int t = edits_.Low; t <= edits_.High; ++t) {
        const RowName name = TeamRowName(FromBytes(vyr::TextOf(set_.TeamName[t])), t);
        ShowRowName(labels_[t], {NoMnemonic(name.text), name.placeholder});
        // Spoken names follow the team names.
        const QString team = labels_[t]->text().isEmpty() ? tr("team %1").arg(t) : labels_[t]->text();
        edits_[t]->setAccessibleName(tr("Bitmap file of %1").arg(team));
        openButtons_[t]->setAccessibleName(tr("Choose bitmap file of %1").arg(team));
        viewButtons_[t]->setAccessibleName(tr("Show bitmap of %1").arg(team));
    }
    // A long team name widens the caption column rather than being cut.
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(QSize(481, 413)));
    findChild<QPushButton*>(QStringLiteral("OKBtn"))->setFocus();
}

void TJamsDlg::SpeedButtonClick(int team)
{
    QLineEdit* edit = edits_[team];
    // Taken apart by the file layer's rule: at '/' on Linux, at either
    // separator on Windows; the folder keeps its separator only when it is
    // the root.
    const std::string name = ToPath(edit->text());
    FileRequest request;
    request.folder = FromPath(vyr::FolderPart(name));
    if (request.folder.isEmpty())
        request.folder = StartFolder(team);
    request.fileName = FromPath(vyr::FileNamePart(name));
    request.filter = tr("Bitmap (*.bmp)");
    request.defaultSuffix = BitmapSuffix;
    if (const auto chosen = prompter_.PickOpenFile(request)) {
        edit->setText(*chosen);
        lastFolder_ = vyr::FolderPart(ToPath(*chosen));
    }
}

QString TJamsDlg::StartFolder(int team) const
{
    // A row without a folder would open the picker in the working folder
    // (the program's own, on Windows). The folder last picked in comes
    // first, then the folder of the nearest row that names one, then the
    // game folder; only a folder that is there counts.
    std::vector<std::string> candidates{lastFolder_};
    for (int distance = 1; distance < vyr::TeamCount; ++distance)
        for (const int t : {team - distance, team + distance})
            if (t >= edits_.Low && t <= edits_.High)
                candidates.push_back(vyr::FolderPart(ToPath(edits_[t]->text(), set_.BitmapName[t].Str())));
    candidates.push_back(set_.GamePath().Str());
    for (const std::string& folder : candidates)
        if (!folder.empty() && vyr::StatusOf(folder).folder)
            return FromPath(folder);
    return {};
}

void TJamsDlg::SpeedButton15Click(int team)
{
    // There is no viewer before FormShow or after done, and a row without a file has nothing to
    // show.
    if (!viewer_)
        return;
    const QString shown = edits_[team]->text();
    if (shown.isEmpty())
        return;
    // The bytes OK would store: the set's own when the row is unchanged.
    viewer_->ShowFile(ToPath(shown, set_.BitmapName[team].Str()));
}

void TJamsDlg::ShowSection(const vyr::BitmapsSection& section)
{
    for (int t = edits_.Low; t <= edits_.High; ++t)
        edits_[t]->setText(FromPath(section.Names[t]));
}

vyr::BitmapsSection TJamsDlg::GatherSection() const
{
    vyr::BitmapsSection section;
    for (int t = edits_.Low; t <= edits_.High; ++t)
        section.Names[t] = ToPath(edits_[t]->text(), set_.BitmapName[t].Str());
    return section;
}

void TJamsDlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}

void TJamsDlg::done(int result)
{
    // QDialog's accept and reject both end in done, so the viewer goes away with OK and with
    // Cancel alike. It has to be made anew by the next FormShow.
    DestroyViewer();
    TFormDialog::done(result);
}

void TJamsDlg::DestroyViewer()
{
    // May be called repeatedly, as done and the destructor do: deleting null does nothing, and the
    // pointer is cleared so that Viewer() gives no dead window.
    delete viewer_;
    viewer_ = nullptr;
}
