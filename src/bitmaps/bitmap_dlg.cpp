// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/bitmap_dlg.h"

#include <QFrame>
#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

TBitmapDlg::TBitmapDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter)
{
    setObjectName(QStringLiteral("BitmapDlg"));
    setWindowTitle(tr("Bitmap Viewer"));
    setModal(false);

    // The window is small and holds no text but "Close", so the drawn
    // geometry renders cleanly in any font.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(5, 10, 266, 174);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(10, 15, 256, 164);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image_->setAccessibleName(tr("No bitmap shown"));

    auto* close = new QPushButton(DialogButtons::CloseText(), this);
    close->setObjectName(QStringLiteral("OKBtn"));
    close->setGeometry(100, 190, 77, 27);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TBitmapDlg::OKBtnClick);

    setFixedSize(276, 222);
    CenterOnScreenWhenShown(this);
}

bool TBitmapDlg::ShowFile(const std::string& path)
{
    // Read through the file layer, by the path's bytes: a named pipe or a
    // device is refused instead of hanging the window, and a name whose bytes
    // are not UTF-8 is still found.
    QByteArray bytes;
    try {
        const auto content = vyr::ReadWholeFile(path, MaxBitmapBytes);
        bytes = QByteArray(reinterpret_cast<const char*>(content.data()), static_cast<qsizetype>(content.size()));
    } catch (const vyr::IoError& e) {
        prompter_.ShowError(ShownText(e.Message()));
        return false;
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        prompter_.ShowError(reader.errorString());
        return false;
    }
    const QString fileName = FromPath(path);
    picture_ = std::move(loaded);
    image_->setPixmap(QPixmap::fromImage(picture_));
    const QString shownName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    image_->setAccessibleName(tr("Bitmap %1").arg(shownName));
    image_->setAccessibleDescription(fileName);
    show();
    raise();
    activateWindow();
    return true;
}

void TBitmapDlg::OKBtnClick()
{
    hide();
}

void TBitmapDlg::BitBtn1Click()
{
    hide();
}

void TBitmapDlg::reject()
{
    BitBtn1Click();
}
