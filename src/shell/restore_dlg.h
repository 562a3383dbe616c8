#pragma once
// File › Restore game files: the backups the exports keep in the game folder,
// with their dates and sizes; restoring one asks first and reports the outcome.

#include <QDialog>
#include <string>
#include <vector>

#include "exchange/restore.h"
#include "widgets/prompter.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TRestoreDlg : public QDialog {
    Q_OBJECT

public:
    // `gamePath` is the game folder with its final separator.
    TRestoreDlg(std::string gamePath, Prompter& prompter, QWidget* parent = nullptr);

    // Lists the backups as the folder holds them now.
    void FillList();
    void RestoreBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* folderLabel_ = nullptr;
    QTreeWidget* backupList_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPushButton* restoreButton_ = nullptr;

    void SelectionChanged();
    void FitColumns();
    const vyr::BackupInfo* Selected() const;

    std::string gamePath_;
    Prompter& prompter_;
    std::vector<vyr::BackupInfo> backups_;
};
