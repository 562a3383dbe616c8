// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question before a command changes many fields at once (File › Import
// Table): what it will change, field by field with the old and the new
// value, and OK to go on or Cancel to leave the set as it is.

#include <QDialog>
#include <vector>

#include "model/sharing/set_compare.h"

class QTreeWidget;

class TChangesDlg : public QDialog {
    Q_OBJECT

public:
    TChangesDlg(const QString& question, const std::vector<vyr::FieldDifference>& changes, QWidget* parent = nullptr);

private:
    QTreeWidget* list_ = nullptr;  // ChangesList
};
