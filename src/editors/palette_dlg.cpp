// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/palette_dlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include "editors/palette_image.h"
#include "model/layout/game_palette.h"
#include "widgets/dialog_buttons.h"

namespace {

constexpr QSize ClientSize(306, 170);
constexpr QRect FrameGeometry(5, 10, 296, 96);
constexpr int ChoiceLeft = 15;
constexpr int ChoiceTop = 20;
constexpr int ChoiceStep = 40;
constexpr int ChoicesPerRow = 7;
constexpr QSize ButtonSize(77, 27);

// The colour a picture's background ring is painted in: the palette entry
// nearest the dialog's own background.
std::uint8_t BackgroundEntry(const QWidget& widget)
{
    const QColor colour = widget.palette().color(widget.backgroundRole());
    return static_cast<std::uint8_t>(vyr::NearestPaletteEntry(colour.red(), colour.green(), colour.blue()));
}

// OK and Cancel are bold and stand at their place.
void Dress(QPushButton* button, QPoint place)
{
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setGeometry(QRect(place, ButtonSize.expandedTo(button->sizeHint())));
}

}  // namespace

int ChoiceImageNumber(int choice)
{
    if (choice == 1)
        return 2;
    if (choice == 2)
        return 1;
    return choice;
}

QString ChoiceAccessibleName(int choice, bool marked)
{
    const QString entry = PaletteEntryName(vyr::ChoiceColour(choice));
    if (marked)
        return QCoreApplication::translate("TPaletteDlg", "Colour choice %1: %2, picked").arg(choice).arg(entry);
    return QCoreApplication::translate("TPaletteDlg", "Colour choice %1: %2").arg(choice).arg(entry);
}

void DrawChoice(QImage& picture, std::uint8_t colour, bool marked, std::uint8_t background)
{
    constexpr std::uint8_t DarkMark = 1;
    constexpr std::uint8_t LightMark = 31;
    const QRgb ground = GameColourTable().value(background);
    const std::uint8_t mark = qGray(ground) < 96 ? LightMark : DarkMark;
    FillEntry(picture, QRect(0, 0, ChoiceSize, ChoiceSize), marked ? mark : background);
    FillEntry(picture, QRect(1, 1, ChoiceSize - 2, ChoiceSize - 2), background);
    // The choices are fixed and none lies above 241, so v + 14 is always an entry.
    FillEntry(picture, QRect(2, 2, ChoiceSize - 4, ChoiceSize - 4), static_cast<std::uint8_t>(colour + 14));
}

TPaletteDlg::TPaletteDlg(vyr::EditSet& set, QWidget* parent)
    : TFormDialog({.objectName = "PaletteDlg", .title = tr("Cockpit colors"), .centred = true, .centredEachTime = true},
                  parent),
      set_(set)
{
    // The caption is the game's, one letter from its parent's ("Cockpit
    // Colors"); a screen reader tells the two apart by this name.
    setAccessibleName(tr("Cockpit colour picker"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    frame->setGeometry(FrameGeometry);
    for (int n = choices_.Low; n <= choices_.High; ++n) {
        auto* picture = new PaletteImage(QSize(ChoiceSize, ChoiceSize), frame);
        picture->setObjectName(QStringLiteral("Image%1").arg(ChoiceImageNumber(n)));
        const int column = (n - choices_.Low) % ChoicesPerRow;
        const int row = (n - choices_.Low) / ChoicesPerRow;
        // The picture at its place; the focus mark goes in the margin around it.
        picture->move(QPoint(ChoiceLeft + ChoiceStep * column, ChoiceTop + ChoiceStep * row) -
                      picture->PictureRect().topLeft());
        picture->setAccessibleDescription(tr("Space marks this colour, Enter picks it and closes."));
        connect(picture, &PaletteImage::clicked, this, [this, n] { Image2Click(n); });
        connect(picture, &PaletteImage::doubleClicked, this, [this, n] { Image2DblClick(n); });
        choices_[n] = picture;
    }

    // OK keeps the colour picked last; Cancel puts the first one back (done).
    const auto [ok, cancel] = MakeOkCancel(this, &QDialog::accept);
    Dress(ok, QPoint(70, 135));
    Dress(cancel, QPoint(160, 135));

    setFixedSize(ClientSize);
}

void TPaletteDlg::PickColour(std::uint8_t colour, const DialogRunner& run)
{
    set_.PickedColour = colour;
    startColour_ = colour;
    run(*this);
}

void TPaletteDlg::FormShow()
{
    DrawChoices();
    // The keyboard starts on the picked colour, else on the first choice.
    PaletteImage* start = choices_[choices_.Low];
    for (int n = choices_.Low; n <= choices_.High; ++n)
        if (vyr::ChoiceColour(n) == set_.PickedColour)
            start = choices_[n];
    start->setFocus(Qt::OtherFocusReason);
}

void TPaletteDlg::DrawChoices()
{
    const std::uint8_t background = BackgroundEntry(*this);
    for (int n = choices_.Low; n <= choices_.High; ++n) {
        const std::uint8_t colour = vyr::ChoiceColour(n);
        const bool marked = colour == set_.PickedColour;
        DrawChoice(choices_[n]->Picture(), colour, marked, background);
        choices_[n]->setAccessibleName(ChoiceAccessibleName(n, marked));
        choices_[n]->update();
    }
}

void TPaletteDlg::Image2Click(int choice)
{
    // The choices are distinct, so marking the picked colour marks this choice alone.
    set_.PickedColour = vyr::ChoiceColour(choice);
    DrawChoices();
}

void TPaletteDlg::Image2DblClick(int choice)
{
    set_.PickedColour = vyr::ChoiceColour(choice);
    accept();
}

void TPaletteDlg::done(int result)
{
    if (result != QDialog::Accepted)
        set_.PickedColour = startColour_;
    TFormDialog::done(result);
}
