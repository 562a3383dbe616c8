#include "editors/cockpit_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "model/errors.h"
#include "model/game_palette.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/text.h"

namespace {

constexpr QSize ClientSize(431, 364);
constexpr QSize ButtonSize(77, 27);
constexpr std::uint8_t Ground = 1;
constexpr int StripeCount = 14;

const char* const PartCaptions[CockpitParts] = {"Cockpit", "Mirrors", "Front wing"};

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
    static const char* const PartNames[CockpitParts] = {"cockpit", "mirrors", "front wing"};
    const QString team = teamName.isEmpty() ? QStringLiteral("team without a name") : teamName;
    return QStringLiteral("Cockpit colour of %1, %2: %3")
        .arg(team, QLatin1String(PartNames[std::clamp(part, 1, CockpitParts) - 1]), PaletteEntryName(colour));
}

void NormaliseCockpitColours(vyr::EditSet& set)
{
    for (std::uint8_t& colour : set.CockpitColour)
        if (colour == 146 || colour == 147)
            colour = 148;
}

CockpitColours TakeWorkColours(vyr::EditSet& set)
{
    NormaliseCockpitColours(set);
    return set.CockpitColour;
}

void StoreWorkColours(vyr::EditSet& set, const CockpitColours& work)
{
    if (work != set.CockpitColour)
        set.Saved = false;
    set.CockpitColour = work;
}

void DrawSwatch(QImage& picture, int colour)
{
    FillEntry(picture, picture.rect(), Ground);
    for (int k = 1; k <= StripeCount; ++k) {
        const int entry = colour + k - 1;
        if (entry < vyr::PaletteSize)
            FillEntry(picture, QRect(4 * k - 3, 1, 3, SwatchHeight - 2), static_cast<std::uint8_t>(entry));
    }
}

TCockpitDlg::TCockpitDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("CockpitDlg"));
    setWindowTitle(QStringLiteral("Cockpit Colors"));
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
    for (int part = 1; part <= CockpitParts; ++part) {
        auto* caption = new QLabel(QLatin1String(PartCaptions[part - 1]), frame);
        caption->setObjectName(QStringLiteral("Label%1").arg(14 + part));
        grid->addWidget(caption, 0, part, Qt::AlignHCenter | Qt::AlignBottom);
        grid->setColumnMinimumWidth(part, SwatchWidth + 38);
    }
    for (int team = 1; team <= vyr::TeamCount; ++team) {
        auto* name = new QLabel(frame);
        name->setObjectName(QStringLiteral("Label%1").arg(team));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, team, 0);
        name->setTextFormat(Qt::PlainText);  // a team name is shown as its bytes, never as markup
        teamLabels_[team] = name;
        for (int part = 1; part <= CockpitParts; ++part) {
            const int swatch = SwatchNumber(team, part);
            auto* picture = new PaletteImage(QSize(SwatchWidth, SwatchHeight), frame);
            picture->setObjectName(QStringLiteral("Image%1").arg(swatch));
            picture->setCursor(Qt::PointingHandCursor);
            picture->setAccessibleDescription(QStringLiteral("Space or Enter picks another colour."));
            connect(picture, &PaletteImage::clicked, this, [this, swatch] { Image1Click(swatch); });
            grid->addWidget(picture, team, part, Qt::AlignCenter);
            swatches_[swatch] = picture;
        }
    }

    const auto [ok, cancel] = MakeOkCancel(this, &TCockpitDlg::OKBtnClick);
    Dress(ok);
    Dress(cancel);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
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
    setFixedSize(ClientSize.expandedTo(layout()->totalSizeHint()));
}

void TCockpitDlg::FormShow()
{
    WorkColour_ = TakeWorkColours(set_);
    for (int team = 1; team <= vyr::TeamCount; ++team)
        ShowRowName(teamLabels_[team], TeamRowName(FromBytes(vyr::TextOf(set_.TeamName[team])), team));
    for (int swatch = 1; swatch <= SwatchCount; ++swatch)
        DrawSwatchOf(swatch);
    FitToContents();
}

void TCockpitDlg::DrawSwatchOf(int swatch)
{
    PaletteImage* picture = swatches_[swatch];
    const int colour = WorkColour_[ColourIndex(SwatchTeam(swatch), SwatchPart(swatch))];
    DrawSwatch(picture->Picture(), colour);
    picture->setAccessibleName(
        SwatchAccessibleName(teamLabels_[SwatchTeam(swatch)]->text(), SwatchPart(swatch), colour));
    picture->update();
}

void TCockpitDlg::Image1Click(int swatch)
{
    RunCommand(prompter_, [&] {
        if (!swatches_.Contains(swatch))
            throw vyr::RangeError();
        if (!picker_)
            return;
        const int i = ColourIndex(SwatchTeam(swatch), SwatchPart(swatch));
        picker_->PickColour(WorkColour_[i]);
        WorkColour_[i] = set_.PickedColour;
        DrawSwatchOf(swatch);
        // The keyboard goes on from the swatch that opened the picker.
        activateWindow();
        swatches_[swatch]->setFocus(Qt::OtherFocusReason);
    });
}

void TCockpitDlg::OKBtnClick()
{
    RunCommand(prompter_, [&] {
        StoreWorkColours(set_, WorkColour_);
        accept();
    });
}
