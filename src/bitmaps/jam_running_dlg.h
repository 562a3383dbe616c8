#pragma once
// "Converting Bitmaps": while the converters of a run are going, names each
// team still converting and how long it has run, and offers Stop. Closing
// it only hides it; the converters go on.

#include <QDialog>
#include <QString>
#include <chrono>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class TJamRunningDlg : public QDialog {
    Q_OBJECT

public:
    struct Row {
        QString team;
        std::chrono::milliseconds running{};
    };

    explicit TJamRunningDlg(QWidget* parent = nullptr);

    // The teams still converting, in team order.
    void ShowRows(const std::vector<Row>& rows);
    // A line under the list (Wine setting up a new prefix); empty hides it.
    void SetNote(const QString& note);
    // Stop was pressed: the button waits for the converters to end.
    void ShowStopping();

    // "0:07", "12:30", "1:02:03".
    static QString RunningText(std::chrono::milliseconds running);

signals:
    void stopRequested();

private:
    QLabel* heading_ = nullptr;    // Label1
    QTreeWidget* list_ = nullptr;  // RunningList
    QLabel* note_ = nullptr;       // NoteLabel
    QPushButton* stop_ = nullptr;  // StopBtn
};
