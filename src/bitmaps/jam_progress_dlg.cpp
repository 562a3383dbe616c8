// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/jam_progress_dlg.h"

#include <QCloseEvent>
#include <QProgressBar>

#include "widgets/window_place.h"

// Shows a fixed-size gauge that the caller moves through SetProgress while its own loop holds up
// the event loop. Esc and close requests are both swallowed, so the window stays until the code
// that made it hides or destroys it.
TJamProgressDlg::TJamProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("JamProgressDlg"));
    setWindowTitle(tr("Converting Progress"));
    setModal(false);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("Gauge1"));
    progressBar_->setGeometry(15, 40, 227, 27);
    progressBar_->setOrientation(Qt::Horizontal);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(tr("Bitmaps converted"));
    // A style sheet, because several platform styles ignore palette colours
    // for a progress bar.
    progressBar_->setStyleSheet(QStringLiteral("QProgressBar { background: #00ffff; border: 1px solid #808080; }"
                                               "QProgressBar::chunk { background: #000080; }"));

    setFixedSize(259, 90);
    CenterOnScreenWhenShown(this);
}

void TJamProgressDlg::SetProgress(int value)
{
    // Leaves before the repaint too. For the last of 14 teams RunVyrjam counts from 100 to 100 *
    // 15 / 14 - 5 = 102; 101 and 102 are dropped here and the gauge rests at 100.
    if (value < progressBar_->minimum() || value > progressBar_->maximum())
        return;
    progressBar_->setValue(value);
    // The command runs without returning to the event loop.
    progressBar_->repaint();
}

void TJamProgressDlg::reject() {}

// Covers a close asked for by the window system, which does not arrive as a key press.
void TJamProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
