// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/jam_running_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/window_place.h"

// Lists the teams still converting with their running times, and offers one button to stop them.
// The window keeps no clock and touches no process: its owner passes the complete set of rows to
// ShowRows at each look, and a click only goes out as stopRequested. ShowStopping locks the button
// for good, so a window serves one run.
TJamRunningDlg::TJamRunningDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JamRunningDlg"));
    setWindowTitle(tr("Converting Bitmaps"));
    setModal(false);

    heading_ = new QLabel(tr("vyrjam.exe is converting the bitmaps of these teams:"), this);
    heading_->setObjectName(QStringLiteral("Label1"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("RunningList"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({tr("Team"), tr("Running for")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // Otherwise the time column would take the spare width meant for the team names.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->setAccessibleName(tr("Teams still converting"));
    heading_->setBuddy(list_);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NoteLabel"));
    note_->setWordWrap(true);
    note_->hide();

    stop_ = new QPushButton(tr("&Stop"), this);
    stop_->setObjectName(QStringLiteral("StopBtn"));
    stop_->setToolTip(tr("Ends the converters of this run; the others are not touched."));
    stop_->setAccessibleDescription(stop_->toolTip());
    // Buttons in a dialog are auto-default, so Enter could otherwise stop the run.
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, &TJamRunningDlg::stopRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    resize(360, 260);
    CenterOnScreenWhenShown(this);
}

// Drops the fraction of a second and pads minutes only after an hour: 75900 ms gives "1:15",
// 3725000 ms gives "1:02:05".
QString TJamRunningDlg::RunningText(std::chrono::milliseconds running)
{
    const long long seconds = running.count() / 1000;
    const long long hours = seconds / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(hours > 0 ? QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           : QString::number(seconds / 60))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

void TJamRunningDlg::ShowRows(const std::vector<Row>& rows)
{
    // Rows are matched by position, not by team, so surplus items go from the end and the rest are
    // rewritten below. A taken item belongs to the caller, hence the delete.
    while (list_->topLevelItemCount() > static_cast<int>(rows.size()))
        delete list_->takeTopLevelItem(list_->topLevelItemCount() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(i));
        // Past the last item the list returns null; the new item appends itself to the list, which
        // then owns it.
        if (!item)
            item = new QTreeWidgetItem(list_);
        item->setText(0, rows[i].team);
        item->setText(1, RunningText(rows[i].running));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TJamRunningDlg::SetNote(const QString& note)
{
    note_->setText(note);
    // A hidden label takes no room in the layout.
    note_->setVisible(!note.isEmpty());
}

void TJamRunningDlg::ShowStopping()
{
    // A second click would restart the grace period in JamWatcher::Stop.
    stop_->setEnabled(false);
    stop_->setText(tr("Stopping..."));
}
