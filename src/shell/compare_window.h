#pragma once
// File › Compare with set file and Compare with game files: every field in
// which the set differs from another set file, or from what the two imports
// would make of the game folder (exactly what an export would change in the
// game), grouped by editor, with a filter and a copy as text.

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "model/edit_set.h"
#include "model/set_compare.h"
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

    void ApplyFilter();
    void FitColumns();
    const vyr::FieldDifference& DifferenceOf(const QTreeWidgetItem* item) const;

    std::vector<vyr::FieldDifference> differences_;
    QString beforeName_;
    QString afterName_;
};
