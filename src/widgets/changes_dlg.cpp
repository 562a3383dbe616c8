// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/changes_dlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/text/messages.h"
#include "widgets/dialog_buttons.h"
#include "widgets/text.h"

namespace {

// Lays out a question above a three-column list of field changes, with OK and Cancel below. The
// constructor does the work in a fixed order: it adds one row per difference, fits the columns to
// those rows, and only then adds up the column widths for the list's minimum size. Shown puts the
// EmptyValue message in place of an empty old or new value.
QString Shown(const std::string& value)
{
    return value.empty() ? ShownText(vyr::msg::EmptyValue) : FromUtf8(value);
}

}  // namespace

TChangesDlg::TChangesDlg(const QString& question, const std::vector<vyr::FieldDifference>& changes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangesDlg"));
    setWindowTitle(tr("Confirm"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(question, this);
    label->setObjectName(QStringLiteral("QuestionLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ChangesList"));
    list_->setAccessibleName(tr("Changes"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Field"), tr("Old"), tr("New")});
    for (const vyr::FieldDifference& change : changes) {
        auto* item = new QTreeWidgetItem(list_, {FromUtf8(change.label), Shown(change.before), Shown(change.after)});
        // The first cell's accessible text describes the whole difference, while the cell itself
        // displays only the field's label.
        item->setData(0, Qt::AccessibleTextRole, FromUtf8(vyr::DescribeDifference(change)));
    }
    // Each column as wide as its widest value and a gap, so no value runs into the next.
    const int gap = list_->fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    for (int c = 0; c < list_->columnCount(); ++c) {
        list_->resizeColumnToContents(c);
        list_->setColumnWidth(c, list_->columnWidth(c) + gap);
    }
    list_->header()->setStretchLastSection(true);
    label->setBuddy(list_);
    layout->addWidget(list_, 1);

    const auto [ok, cancel] = MakeOkCancel(this, &QDialog::accept);
    layout->addLayout(OkCancelRow({ok, cancel}));

    // Wide enough for the longest field and both values, tall enough for a
    // dozen rows; a longer list scrolls.
    const int rows = std::min(static_cast<int>(changes.size()), 12);
    int width = 0;
    for (int c = 0; c < list_->columnCount(); ++c)
        width += list_->columnWidth(c);
    // Thirty changes count as 12 rows, so a font height of 16 gives 13 * 16 * 3 / 2 = 312 pixels
    // on top of the header's height. The extra row leaves space under the header even when there
    // are no changes.
    list_->setMinimumSize(std::max(width + 40, 420),
                          list_->header()->sizeHint().height() + (rows + 1) * list_->fontMetrics().height() * 3 / 2);
}
