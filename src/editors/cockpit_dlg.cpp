// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/cockpit_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "model/layout/game_palette.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/text.h"

namespace {

// Shows each team's cockpit colours as striped swatches and lets the player pick new ones through
// the palette dialog. FormShow copies the set's colours into work_, and every swatch is drawn from
// that copy. A click runs the picker, puts the result in work_ and redraws the one swatch. OK
// passes the copy to StoreChecked, so picks reach the set's cockpit colours only then. Labels have
// to be filled before swatches are drawn, because a swatch's accessible name uses its team label's
// text.
constexpr QSize ClientSize(431, 364);
constexpr QSize ButtonSize(77, 27);
constexpr std::uint8_t Ground = 1;
// Fourteen stripes at a pitch of 4 pixels plus one closing pixel make 57, exactly SwatchWidth. The
// last stripe covers x = 53 to 55 and leaves 56 as ground.
constexpr int StripeCount = 14;

// Part j's column caption and the word a screen reader says for it.
struct PartWords {
    const char* caption;
    const char* spoken;
};
const vyr::Table<PartWords, 1, vyr::CockpitParts>& Parts()
{
    static const vyr::Table<PartWords, 1, vyr::CockpitParts> parts = [] {
        vyr::Table<PartWords, 1, vyr::CockpitParts> words;
        words[1] = {QT_TRANSLATE_NOOP("TCockpitDlg", "Cockpit"), QT_TRANSLATE_NOOP("TCockpitDlg", "cockpit")};
        words[2] = {QT_TRANSLATE_NOOP("TCockpitDlg", "Mirrors"), QT_TRANSLATE_NOOP("TCockpitDlg", "mirrors")};
        words[3] = {QT_TRANSLATE_NOOP("TCockpitDlg", "Front wing"), QT_TRANSLATE_NOOP("TCockpitDlg", "front wing")};
        return words;
    }();
    return parts;
}

// OK and Cancel are bold and at least ButtonSize.
void Dress(QPushButton* button)
{
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setMinimumSize(ButtonSize);
}

}  // namespace

QString SwatchAccessibleName(const QString& teamName, int part, int colour)
{
    const QString team =
        teamName.isEmpty() ? QCoreApplication::translate("TCockpitDlg", "team without a name") : teamName;
    return QCoreApplication::translate("TCockpitDlg", "Cockpit colour of %1, %2: %3")
        .arg(team,
             QCoreApplication::translate("TCockpitDlg", Parts()[std::clamp(part, Parts().Low, Parts().High)].spoken),
             PaletteEntryName(colour));
}

void DrawSwatch(QImage& picture, int colour)
{
    // The whole picture is painted first, which gives the gaps and any skipped stripes their
    // ground colour.
    FillEntry(picture, picture.rect(), Ground);
    // Stripe s (from 0) shows entry c + s, three pixels wide from x = 4s + 1.
    for (int stripe = 0; stripe < StripeCount; ++stripe) {
        const int entry = colour + stripe;
        // For colour 250, stripes 0 to 5 show entries 250 to 255 and the other eight are skipped.
        // Without the test, the cast would wrap 256 round to entry 0.
        if (entry < vyr::PaletteSize)
            FillEntry(picture, QRect(4 * stripe + 1, 1, 3, SwatchHeight - 2), static_cast<std::uint8_t>(entry));
    }
}

TCockpitDlg::TCockpitDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "CockpitDlg", .title = tr("Cockpit Colors")}, parent), set_(set), prompter_(prompter)
{
    BuildWindow();
}

void TCockpitDlg::BuildWindow()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(frame);
    // Team names end at x = 110; each swatch sits centred in a 95-pixel column
    // under its caption, 38 pixels from the next.
    grid->setContentsMargins(8, 4, 17, 8);
    grid->setHorizontalSpacing(0);
    // Rows 20 pixels apart: the swatch's 16 and the margin its focus mark takes.
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, 105);
    for (int part = Parts().Low; part <= Parts().High; ++part) {
        auto* caption = new QLabel(tr(Parts()[part].caption), frame);
        caption->setObjectName(QStringLiteral("Label%1").arg(14 + part));
        grid->addWidget(caption, 0, part, Qt::AlignHCenter | Qt::AlignBottom);
        grid->setColumnMinimumWidth(part, SwatchWidth + 38);
    }
    for (int team = teamLabels_.Low; team <= teamLabels_.High; ++team) {
        auto* name = new QLabel(frame);
        name->setObjectName(QStringLiteral("Label%1").arg(team));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, team, 0);
        name->setTextFormat(Qt::PlainText);  // a team name is shown as its bytes, never as markup
        teamLabels_[team] = name;
        for (int part = Swatches::Low; part <= Swatches::High; ++part) {
            auto* picture = new PaletteImage(QSize(SwatchWidth, SwatchHeight), frame);
            picture->setObjectName(QStringLiteral("Image%1").arg(SwatchNumber(team, part)));
            picture->setCursor(Qt::PointingHandCursor);
            picture->setAccessibleDescription(tr("Space or Enter picks another colour."));
            connect(picture, &PaletteImage::clicked, this, [this, team, part] { Image1Click(team, part); });
            grid->addWidget(picture, team, part, Qt::AlignCenter);
            swatches_[team][part] = picture;
        }
    }
    // The grid is one Tab stop, so Tab goes on to OK; inside it the arrow keys move.
    swatches_[teamLabels_.Low][Swatches::Low]->MakeGridOneTabStop();

    const auto [ok, cancel] = MakeOkCancel(this, &TCockpitDlg::OKBtnClick);
    Dress(ok);
    Dress(cancel);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel}, {.centred = true, .spacing = 8});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 8);
    column->setSpacing(8);
    column->addWidget(frame, 1);
    column->addLayout(buttons);
    FitToContents();
}

void TCockpitDlg::FitToContents()
{
    // Long team names widen the name column: the dialog grows, never cuts them.
    layout()->invalidate();
    // Worked out afresh each time, so the dialog also shrinks back, down to ClientSize, when the
    // names get shorter.
    setFixedSize(ClientSize.expandedTo(layout()->totalSizeHint()));
}

void TCockpitDlg::FormShow()
{
    vyr::NormaliseCockpitColours(set_);
    for (int team = teamLabels_.Low; team <= teamLabels_.High; ++team)
        ShowRowName(teamLabels_[team], TeamRowName(FromBytes(vyr::TextOf(set_.TeamName[team])), team));
    ShowSection(vyr::CockpitSection::FromSet(set_));
    FitToContents();
}

// The swatches, named after the team labels.
void TCockpitDlg::ShowSection(const vyr::CockpitSection& section)
{
    work_ = section;
    for (int team = swatches_.Low; team <= swatches_.High; ++team)
        for (int part = Swatches::Low; part <= Swatches::High; ++part)
            DrawSwatchOf(team, part);
}

vyr::CockpitSection TCockpitDlg::GatherSection() const
{
    return work_;
}

void TCockpitDlg::DrawSwatchOf(int team, int part)
{
    PaletteImage* picture = swatches_[team][part];
    // ColourIndex turns team and part into the position in the colour array; Image1Click uses the
    // same mapping, so both address one entry.
    const int colour = work_.Colour[vyr::ColourIndex(team, part)];
    DrawSwatch(picture->Picture(), colour);
    // Renewed with every redraw, so the spoken colour keeps matching the one shown.
    picture->setAccessibleName(SwatchAccessibleName(teamLabels_[team]->text(), part, colour));
    // Drawing into the image does not repaint the widget by itself; this schedules it.
    picture->update();
}

void TCockpitDlg::Image1Click(int team, int part)
{
    RunCommand(prompter_, [&] {
        PaletteImage* swatch = swatches_[team][part];
        if (!picker_)
            return;
        // A reference into the working copy: the assignment below changes work_, which
        // DrawSwatchOf then reads.
        std::uint8_t& colour = work_.Colour[vyr::ColourIndex(team, part)];
        picker_->PickColour(colour, [this](QDialog& picker) { return RunDialog(picker); });
        // The pick comes back through the set's PickedColour, not a return value. Nothing is
        // tested here: whatever it holds once PickColour returns becomes the swatch's colour.
        colour = set_.PickedColour;
        DrawSwatchOf(team, part);
        // The keyboard goes on from the swatch that opened the picker.
        activateWindow();
        swatch->setFocus(Qt::OtherFocusReason);
    });
}

void TCockpitDlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
