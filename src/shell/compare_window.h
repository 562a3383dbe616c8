// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File › Compare with set file and Compare with game files: every field in
// which the set differs from another set file, or from what the two imports
// would make of the game folder (exactly what an export would change in the
// game), grouped by editor, with a filter and a copy as text. With taking
// enabled, every group and field has a check box, and "Take into my set"
// brings the checked fields of the other side into the set as one step.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/sharing/set_compare.h"
#include "widgets/prompter.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TCompareWindow : public QDialog {
    Q_OBJECT

public:
    explicit TCompareWindow(QWidget* parent = nullptr);

    // Compares the set with the set file `fileName`. A missing or damaged
    // file is reported through `prompter` and gives false: nothing to show.
    // Throws IoError when the file cannot be read.
    bool CompareWithSetFile(const vyr::EditSet& set, const std::string& fileName, Prompter& prompter);
    // Compares what the game folder holds with the set. A file that is not
    // there, or cannot be read, is named in the window and left out.
    void CompareWithGameFiles(const vyr::EditSet& set);

    // Puts the taken set into the player's set as one undoable step of that name.
    using Taker = std::function<void(const QString& stepName, const vyr::EditSet& taken)>;
    // Gives every field that can be taken a check box. `set` is the player's
    // set, which `taker` changes; compare first, then enable.
    void EnableTaking(vyr::EditSet& set, Prompter& prompter, Taker taker);
    // The dump names of the checked fields.
    std::vector<std::string> CheckedKeys() const;
    // The name a check box has for a screen reader: "Take Race laps, Monza from season97.vye",
    // "Take all of Description from season97.vye".
    QString TakeName(const QString& what) const;
    void TakeBtnClick();

    // The differences from `beforeName`'s values to `afterName`'s.
    void ShowDifferences(std::vector<vyr::FieldDifference> differences, const QString& beforeName,
                         const QString& afterName, const QString& summary, const QStringList& notes = {});
    // What the list shows now (the filter applied), as plain text.
    QString Text() const;
    void CopyBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* summaryLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QTreeWidget* differenceTree_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* takeButton_ = nullptr;

    void ApplyFilter();
    void FitColumns();
    void AddCheckBoxes();
    void CheckChanged(QTreeWidgetItem* item, int column);
    // Compares again after a take: the fields taken drop out of the list.
    void Recompare();
    const vyr::FieldDifference& DifferenceOf(const QTreeWidgetItem* item) const;

    std::vector<vyr::FieldDifference> differences_;
    QString beforeName_;
    QString afterName_;

    // The other side: a set file's set, or what the game's files hold.
    std::optional<vyr::EditSet> other_;
    QString otherName_;           // "season97.vye", "the game files"
    bool otherIsBefore_ = false;  // the game's side is the before column
    vyr::EditSet* set_ = nullptr;
    Prompter* prompter_ = nullptr;
    Taker taker_;
    bool syncing_ = false;
};
