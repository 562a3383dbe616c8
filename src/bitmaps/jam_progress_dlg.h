// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Converting Progress": shows how far the starting of the converters has
// got. It has no title-bar buttons; the player cannot close it.

#include <QDialog>

class QProgressBar;

class TJamProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit TJamProgressDlg(QWidget* parent = nullptr);

    // Moves the gauge and repaints it at once; a value outside 0..100 is ignored.
    void SetProgress(int value);
    QProgressBar* Gauge() const { return progressBar_; }

public slots:
    void reject() override;  // Esc does nothing

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* progressBar_ = nullptr;
};
