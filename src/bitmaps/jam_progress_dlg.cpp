#include "bitmaps/jam_progress_dlg.h"

#include <QCloseEvent>
#include <QProgressBar>

#include "widgets/window_place.h"

TJamProgressDlg::TJamProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("JamProgressDlg"));
    setWindowTitle(QStringLiteral("Converting Progress"));
    setModal(false);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(15, 40, 227, 27);
    Gauge1->setOrientation(Qt::Horizontal);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setAccessibleName(QStringLiteral("Bitmaps converted"));
    // A style sheet, because several platform styles ignore palette colours
    // for a progress bar.
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { background: #00ffff; border: 1px solid #808080; }"
                                         "QProgressBar::chunk { background: #000080; }"));

    setFixedSize(259, 90);
    CenterOnScreenWhenShown(this);
}

void TJamProgressDlg::SetProgress(int value)
{
    if (value < Gauge1->minimum() || value > Gauge1->maximum())
        return;
    Gauge1->setValue(value);
    // The command runs without returning to the event loop.
    Gauge1->repaint();
}

void TJamProgressDlg::reject() {}

void TJamProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
