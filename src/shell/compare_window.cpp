// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/compare_window.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <array>
#include <utility>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "exchange/game_compare.h"
#include "model/files/file_io.h"
#include "model/layout/editor_file.h"
#include "model/sharing/set_take.h"
#include "model/text/messages.h"
#include "widgets/accessibility.h"
#include "widgets/command.h"
#include "widgets/row_name.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

namespace {

// The values serve both as tree columns and as indexes into the widths array in FitColumns, so
// they have to run from 0 without gaps.
enum Column { FieldColumn, BeforeColumn, AfterColumn };

// Where a take box's state goes into its name (a screen reader over AT-SPI
// hears no check box in a tree's row).
constexpr int TakeNameRole = Qt::UserRole + 1;

QString StateWords(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return TCompareWindow::tr("checked");
    case Qt::PartiallyChecked: return TCompareWindow::tr("partly checked");
    case Qt::Unchecked: break;
    }
    return TCompareWindow::tr("not checked");
}

// "Take Race laps, Monza from season97.vye, checked".
QString TakeNameWithState(const QTreeWidgetItem* item)
{
    //: %1 is what the box takes ("Take Race laps, Monza from season97.vye"), %2 its state ("checked").
    return TCompareWindow::tr("%1, %2").arg(item->data(FieldColumn, TakeNameRole).toString(),
                                            StateWords(item->checkState(FieldColumn)));
}

void RenewTakeName(QTreeWidgetItem* item)
{
    item->setData(FieldColumn, Qt::AccessibleTextRole, TakeNameWithState(item));
}

QString Fields(std::size_t count)
{
    return count == 1 ? TCompareWindow::tr("1 field") : TCompareWindow::tr("%1 fields").arg(count);
}

bool IsOtherByte(const vyr::FieldDifference& d)
{
    return d.group == vyr::compare_group::OtherBytes;
}

// What the list holds, counted as it shows it: "1 field", "2 fields and 4
// other bytes"; the bytes no field holds are no fields.
QString Listed(const std::vector<vyr::FieldDifference>& differences)
{
    const auto bytes = static_cast<std::size_t>(std::count_if(differences.begin(), differences.end(), IsOtherByte));
    const std::size_t fields = differences.size() - bytes;
    const QString byteText =
        bytes == 1 ? TCompareWindow::tr("1 other byte") : TCompareWindow::tr("%1 other bytes").arg(bytes);
    if (bytes == 0)
        return Fields(fields);
    return fields == 0 ? byteText : TCompareWindow::tr("%1 and %2").arg(Fields(fields), byteText);
}

// "1 field differs between this set and season97.vye.", "3 fields differ ...".
QString DifferSummary(const std::vector<vyr::FieldDifference>& differences, const QString& name)
{
    if (differences.empty())
        return TCompareWindow::tr("This set and %1 hold the same values.").arg(name);
    // The verb follows the count, so each form is a sentence of its own.
    if (differences.size() == 1)
        //: %1 is what differs: "1 field", "1 other byte".
        return TCompareWindow::tr("%1 differs between this set and %2.").arg(Listed(differences), name);
    //: %1 is what differs: "3 fields", "2 fields and 4 other bytes".
    return TCompareWindow::tr("%1 differ between this set and %2.").arg(Listed(differences), name);
}

// The saved state's checksum bytes among the differences: an export or an
// import renews them in the set without counting as a change of it.
QStringList ChecksumNote(const std::vector<vyr::FieldDifference>& differences)
{
    const vyr::FieldRow& checksum = vyr::RowOfKind(vyr::StateImageFields, vyr::FieldKind::Checksum);
    std::size_t count = 0;
    for (const vyr::FieldDifference& d : differences)
        for (std::size_t at = checksum.offset; at < checksum.End(); ++at)
            count += d.key == "StateImage[" + std::to_string(at) + "]";
    if (count == 0)
        return {};
    return {TCompareWindow::tr("%n other byte(s) are the saved state's checksum, which exports and imports of "
                               "qelstate.sav renew in this set without counting that as a change of the set.",
                               nullptr, static_cast<int>(count))};
}

}  // namespace

TCompareWindow::TCompareWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare"));
    CenterOnScreenWhenShown(this);

    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("SummaryLabel"));
    summaryLabel_->setTextFormat(Qt::PlainText);
    summaryLabel_->setWordWrap(true);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("NoteLabel"));
    noteLabel_->setTextFormat(Qt::PlainText);
    noteLabel_->setWordWrap(true);
    noteLabel_->hide();

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName(QStringLiteral("FilterEB"));
    filterEdit_->setPlaceholderText(tr("Part of a field's name or value"));
    filterEdit_->setClearButtonEnabled(true);
    // The clear button says what it does, to a screen reader too.
    for (QAction* clear : filterEdit_->actions()) {
        clear->setText(tr("Clear filter"));
        clear->setToolTip(clear->text());
    }
    for (QToolButton* button : filterEdit_->findChildren<QToolButton*>())
        button->setAccessibleName(tr("Clear filter"));
    filterLabel->setBuddy(filterEdit_);
    connect(filterEdit_, &QLineEdit::textChanged, this, &TCompareWindow::ApplyFilter);

    differenceTree_ = new QTreeWidget(this);
    differenceTree_->setObjectName(QStringLiteral("DifferenceTree"));
    differenceTree_->setAccessibleName(tr("Differences"));
    differenceTree_->setAllColumnsShowFocus(true);
    differenceTree_->setUniformRowHeights(true);
    differenceTree_->header()->setSectionResizeMode(QHeaderView::Interactive);

    takeButton_ = new QPushButton(tr("&Take into my set"), this);
    takeButton_->setObjectName(QStringLiteral("TakeBtn"));
    takeButton_->setAutoDefault(false);
    takeButton_->setToolTip(tr("Brings the checked fields of the other side into this set: "
                               "one step that Edit \u203A Undo takes back."));
    takeButton_->hide();
    connect(takeButton_, &QPushButton::clicked, this, &TCompareWindow::TakeBtnClick);
    connect(differenceTree_, &QTreeWidget::itemChanged, this, &TCompareWindow::CheckChanged);

    copyButton_ = new QPushButton(tr("&Copy as text"), this);
    copyButton_->setObjectName(QStringLiteral("CopyBtn"));
    copyButton_->setAutoDefault(false);
    connect(copyButton_, &QPushButton::clicked, this, &TCompareWindow::CopyBtnClick);
    auto* close = new QPushButton(QCoreApplication::translate("Buttons", "Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filterEdit_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(takeButton_);
    buttons->addWidget(copyButton_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(summaryLabel_);
    column->addWidget(noteLabel_);
    column->addLayout(filterRow);
    column->addWidget(differenceTree_, 1);
    column->addLayout(buttons);
    resize(QSize(620, 440).expandedTo(sizeHint()));
}

bool TCompareWindow::CompareWithSetFile(const vyr::EditSet& set, const std::string& fileName, Prompter& prompter)
{
    const std::string namePart = vyr::FileNamePart(fileName);
    const vyr::SetFileRead read = vyr::ReadSetFile(fileName);
    if (read.verdict == vyr::SetFileRead::Verdict::Missing) {
        prompter.ShowError(ShownText(vyr::msg::DontExist(namePart)));
        return false;
    }
    if (read.verdict == vyr::SetFileRead::Verdict::TooShort)
        throw vyr::IoError::ShortRead();
    const vyr::EditorFileBytes& other = read.bytes;
    if (read.verdict != vyr::SetFileRead::Verdict::Sound) {
        prompter.ShowError(ShownText(vyr::msg::ErrorIn(namePart)));
        return false;
    }
    auto differences = vyr::CompareSets(vyr::EncodeEditorFile(set), other);
    const QString name = FromPath(namePart);
    other_.emplace();
    vyr::DecodeEditorFile(other, *other_);
    otherName_ = name;
    otherIsBefore_ = false;
    setWindowTitle(tr("Compare with %1").arg(name));
    const QString summary = DifferSummary(differences, name);
    const QStringList notes = ChecksumNote(differences);
    ShowDifferences(std::move(differences), tr("This set"), name, summary, notes);
    return true;
}

void TCompareWindow::CompareWithGameFiles(const vyr::EditSet& set)
{
    setWindowTitle(tr("Compare with Game Files"));
    const QString folder = set.GamePath().Empty() ? tr("the current folder") : FromPath(set.GamePath().Str());
    vyr::GameComparison comparison = vyr::CompareWithGameFiles(set);
    QStringList notes;
    switch (comparison.stateFile.kind) {
    case vyr::GameFileFinding::Kind::Read: break;
    case vyr::GameFileFinding::Kind::Missing:
        notes << tr("There is no qelstate.sav in %1, so its fields are left out.").arg(folder);
        break;
    case vyr::GameFileFinding::Kind::Refused:
        //: %1 is a message that ends with its full stop.
        notes << tr("%1 Its fields are left out.").arg(ShownText(comparison.stateFile.message));
        break;
    case vyr::GameFileFinding::Kind::Unreadable:
        notes << tr("qelstate.sav cannot be read (%1), so its fields are left out.")
                     .arg(ShownText(comparison.stateFile.message));
        break;
    }
    switch (comparison.executable.kind) {
    case vyr::GameFileFinding::Kind::Read: break;
    case vyr::GameFileFinding::Kind::Missing:
        notes << tr("There is no vyr.exe in %1, so its fields are left out.").arg(folder);
        break;
    case vyr::GameFileFinding::Kind::Refused:
        notes << tr("%1 Its fields are left out.").arg(ShownText(comparison.executable.message));
        break;
    case vyr::GameFileFinding::Kind::Unreadable:
        notes << tr("vyr.exe cannot be read (%1), so its fields are left out.")
                     .arg(ShownText(comparison.executable.message));
        break;
    }

    std::vector<vyr::FieldDifference>& differences = comparison.differences;
    QString summary;
    other_ = std::move(comparison.game);
    otherName_ = tr("the game files");
    otherIsBefore_ = true;
    if (!other_) {
        summary = tr("The game folder %1 holds neither a readable qelstate.sav nor vyr.exe: there is nothing to "
                     "compare with. Check the game folder in Configure.")
                      .arg(folder);
    } else {
        summary = differences.empty() ? tr("The game's files already hold this set: an export would change nothing.")
                                      //: %1 is what would change: "3 fields", "2 fields and 4 other bytes".
                                      : tr("An export would change %1 in the game.").arg(Listed(differences));
    }
    ShowDifferences(std::move(differences), tr("In the game"), tr("This set"), summary, notes);
}

void TCompareWindow::ShowDifferences(std::vector<vyr::FieldDifference> differences, const QString& beforeName,
                                     const QString& afterName, const QString& summary, const QStringList& notes)
{
    differences_ = std::move(differences);
    beforeName_ = beforeName;
    afterName_ = afterName;
    summaryLabel_->setText(summary);
    noteLabel_->setText(notes.join(QLatin1Char('\n')));
    noteLabel_->setVisible(!notes.isEmpty());
    differenceTree_->setHeaderLabels({tr("Field"), beforeName, afterName});

    differenceTree_->clear();
    // One group per editor, in the order the fields come; each row keeps the
    // index of its difference.
    // Groups in the order of the main window's buttons.
    std::vector<std::string> order;
    for (const vyr::FieldDifference& d : differences_)
        if (std::find(order.begin(), order.end(), d.group) == order.end())
            order.push_back(d.group);
    const auto rank = [](const std::string& group) {
        return std::find(vyr::CompareGroups.begin(), vyr::CompareGroups.end(), group) - vyr::CompareGroups.begin();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string& x, const std::string& y) { return rank(x) < rank(y); });
    QHash<QString, QTreeWidgetItem*> groups;
    for (const std::string& name : order) {
        auto* group = new QTreeWidgetItem(differenceTree_);
        group->setData(FieldColumn, Qt::UserRole, ShownText(vyr::SectionWord(name)));
        group->setFirstColumnSpanned(true);
        groups.insert(FromUtf8(name), group);
    }
    for (std::size_t i = 0; i < differences_.size(); ++i) {
        const vyr::FieldDifference& d = differences_[i];
        QTreeWidgetItem* group = groups.value(FromUtf8(d.group));
        auto* item = new QTreeWidgetItem(group);
        item->setData(FieldColumn, Qt::UserRole, static_cast<qulonglong>(i));
        item->setText(FieldColumn, d.labelText.Empty() ? FromUtf8(d.label) : ShownText(d.labelText));
        for (const auto& [column, value] : {std::pair{BeforeColumn, &d.before}, std::pair{AfterColumn, &d.after}}) {
            // An empty value reads as vyr-set diff prints it, as a placeholder
            // in the lighter style, so it is not taken for a name.
            if (value->empty()) {
                item->setText(column, ShownText(vyr::msg::EmptyValue));
                StyleRowName(item, differenceTree_->font(), differenceTree_->palette(), true, column);
            } else {
                item->setText(column, FromUtf8(*value));
            }
            // A screen reader reads a row's values one after the other; each
            // says whose it is ("This set 40").
            item->setData(
                column, Qt::AccessibleTextRole,
                QStringLiteral("%1 %2").arg(column == BeforeColumn ? beforeName : afterName, item->text(column)));
        }
        item->setToolTip(FieldColumn, FromUtf8(d.key));
    }
    if (set_)
        AddCheckBoxes();
    const bool any = !differences_.empty();
    filterEdit_->setEnabled(any);
    copyButton_->setEnabled(any);
    ApplyFilter();
    // The groups open; a field's row has nothing to open and must not read
    // as "expanded", which expandAll() would make it.
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g)
        differenceTree_->topLevelItem(g)->setExpanded(true);
    FitColumns();
}

void TCompareWindow::showEvent(QShowEvent* event)
{
    // The font the window is shown in is known only now.
    FitColumns();
    QDialog::showEvent(event);
}

void TCompareWindow::FitColumns()
{
    // Every column as wide as its widest text, and the window as wide as the
    // columns need, as far as the screen allows; where it does not, the
    // field and first value columns give way, so the second value column
    // never ends beyond the window's edge.
    int total = 0;
    std::array<int, 3> widths{};
    // The last column stretches to the tree's edge: measured stretched, it
    // would grow the window at every fit (after each take), so it is measured
    // by its texts alone.
    QHeaderView* header = differenceTree_->header();
    header->setStretchLastSection(false);
    for (int column : {FieldColumn, BeforeColumn, AfterColumn}) {
        differenceTree_->resizeColumnToContents(column);
        widths[column] = differenceTree_->columnWidth(column) + 16;
        total += widths[column];
    }
    const QMargins margins = layout()->contentsMargins();
    const int overhead = margins.left() + margins.right() + 2 * differenceTree_->frameWidth() +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, differenceTree_) + 4;
    int room = std::max(width(), total + overhead);
    if (const QScreen* where = screen())
        room = std::min(room, where->availableGeometry().width() - (frameGeometry().width() - geometry().width()));
    resize(room, height());
    const int columnsRoom = room - overhead;
    for (int column : {FieldColumn, BeforeColumn})
        widths[column] = std::min(widths[column], std::max(columnsRoom / 3, columnsRoom - total + widths[column]));
    for (int column : {FieldColumn, BeforeColumn, AfterColumn})
        differenceTree_->setColumnWidth(column, widths[column]);
    header->setStretchLastSection(true);
}

const vyr::FieldDifference& TCompareWindow::DifferenceOf(const QTreeWidgetItem* item) const
{
    // Valid for field rows only. A group row holds its name in the same role, which would convert
    // to 0 and silently give the first difference. An index beyond the list throws.
    return differences_.at(static_cast<std::size_t>(item->data(FieldColumn, Qt::UserRole).toULongLong()));
}

void TCompareWindow::ApplyFilter()
{
    const QString filter = filterEdit_->text().trimmed();
    const auto matches = [&](const vyr::FieldDifference& d) {
        if (filter.isEmpty())
            return true;
        for (const std::string* text : {&d.group, &d.label, &d.key, &d.before, &d.after})
            if (FromUtf8(*text).contains(filter, Qt::CaseInsensitive))
                return true;
        return false;
    };
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = differenceTree_->topLevelItem(g);
        int shown = 0;
        for (int c = 0; c < group->childCount(); ++c) {
            const bool match = matches(DifferenceOf(group->child(c)));
            group->child(c)->setHidden(!match);
            shown += match;
        }
        const QString name = group->data(FieldColumn, Qt::UserRole).toString();
        const int all = group->childCount();
        group->setText(FieldColumn, shown == all ? QStringLiteral("%1 (%2)").arg(name).arg(all)
                                                 : tr("%1 (%2 of %3)").arg(name).arg(shown).arg(all));
        group->setHidden(shown == 0);
    }
}

QString TCompareWindow::Text() const
{
    QStringList lines{summaryLabel_->text()};
    if (!noteLabel_->text().isEmpty())
        lines << noteLabel_->text();
    if (!differences_.empty())
        lines << tr("Values: %1 \u2192 %2").arg(beforeName_, afterName_);
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = differenceTree_->topLevelItem(g);
        if (group->isHidden())
            continue;
        lines << QString() << group->text(FieldColumn);
        for (int c = 0; c < group->childCount(); ++c)
            if (!group->child(c)->isHidden())
                lines << QStringLiteral("  ") + FromUtf8(vyr::DescribeDifference(DifferenceOf(group->child(c))));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TCompareWindow::CopyBtnClick()
{
    QApplication::clipboard()->setText(Text());
}

void TCompareWindow::EnableTaking(vyr::EditSet& set, Prompter& prompter, Taker taker)
{
    // Only the addresses are kept, so the set and the prompter have to outlive the use of this
    // window. Call this after a comparison, because the button's visibility depends on whether
    // there is another side to take from.
    set_ = &set;
    prompter_ = &prompter;
    taker_ = std::move(taker);
    takeButton_->setVisible(other_.has_value());
    AddCheckBoxes();
    FitColumns();  // the boxes and the notes of shared bytes widen the first column
}

void TCompareWindow::AddCheckBoxes()
{
    const QSignalBlocker quiet(differenceTree_);
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = differenceTree_->topLevelItem(g);
        bool any = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* item = group->child(c);
            const vyr::FieldDifference& d = DifferenceOf(item);
            if (!other_ || !vyr::CanTake(d))
                continue;
            any = true;
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(FieldColumn, Qt::Unchecked);
            // A screen reader says which field the box takes and from where.
            item->setData(FieldColumn, TakeNameRole, TakeName(FromUtf8(d.label)));
            RenewTakeName(item);
            // Fields that share a byte of the file go together; say so beside them.
            // "Car number, team 2 1st driver": the kind, and whose it is after the comma.
            const auto whose = [](const std::string& label) {
                const auto comma = label.find(',');
                return comma == std::string::npos ? std::string() : label.substr(comma);
            };
            QStringList partners, kinds;
            for (const std::string& key : vyr::SharesByteWith(d.key))
                for (const vyr::FieldDifference& other : differences_)
                    if (other.key == key) {
                        partners << FromUtf8(other.label);
                        // A partner of the same team or seat is told by its kind; one of
                        // another (car 1's grip and team 20's car failure) by its whole name.
                        kinds << FromUtf8(whose(other.label) == whose(d.label)
                                              ? other.label.substr(0, other.label.find(','))
                                              : other.label);
                    }
            if (!partners.isEmpty()) {
                item->setText(FieldColumn,
                              tr("%1 (taken with %2)").arg(FromUtf8(d.label), kinds.join(QStringLiteral("; "))));
                item->setToolTip(FieldColumn,
                                 tr("One byte of the set file holds this field and %1, so they are taken together")
                                     .arg(partners.join(QStringLiteral("; "))));
                item->setData(FieldColumn, Qt::AccessibleDescriptionRole, item->toolTip(FieldColumn));
            }
        }
        if (any) {
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            group->setCheckState(FieldColumn, Qt::Unchecked);
            group->setData(
                FieldColumn, TakeNameRole,
                tr("Take all of %1 from %2").arg(group->data(FieldColumn, Qt::UserRole).toString(), otherName_));
            RenewTakeName(group);
        }
    }
    takeButton_->setEnabled(false);
}

QString TCompareWindow::TakeName(const QString& what) const
{
    return tr("Take %1 from %2").arg(what, otherName_);
}

std::vector<std::string> TCompareWindow::CheckedKeys() const
{
    // The keys come out in the order of the tree, group by group, and not in the order they were
    // checked.
    std::vector<std::string> keys;
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = differenceTree_->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            const QTreeWidgetItem* item = group->child(c);
            if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(FieldColumn) == Qt::Checked)
                keys.push_back(DifferenceOf(item).key);
        }
    }
    return keys;
}

void TCompareWindow::CheckChanged(QTreeWidgetItem* item, int column)
{
    if (column != FieldColumn || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    if (item->data(FieldColumn, Qt::AccessibleTextRole).toString() == TakeNameWithState(item))
        return;  // the change was to the name, or left the state as it was
    {
        const QSignalBlocker quiet(differenceTree_);
        RenewTakeName(item);
    }
    // The box the player turned says its new state; boxes that follow it
    // (its group, its fields, fields sharing its byte) change their names.
    if (item == differenceTree_->currentItem())
        Announce(this, item->data(FieldColumn, Qt::AccessibleTextRole).toString());
    if (syncing_ || !item->parent())
        return;
    // A field that shares a byte is checked and cleared with its partners.
    syncing_ = true;
    const Qt::CheckState state = item->checkState(FieldColumn);
    const auto partners = vyr::SharesByteWith(DifferenceOf(item).key);
    for (int g = 0; g < differenceTree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = differenceTree_->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* other = group->child(c);
            if (other != item && (other->flags() & Qt::ItemIsUserCheckable) &&
                std::find(partners.begin(), partners.end(), DifferenceOf(other).key) != partners.end())
                other->setCheckState(FieldColumn, state);
        }
    }
    syncing_ = false;
    takeButton_->setEnabled(!CheckedKeys().empty());
}

namespace {

// "Take Names and Car Numbers from season97.vye": the groups when whole
// groups are checked, the field when one is, otherwise how many.
QString TakeStepName(const std::vector<vyr::FieldDifference>& differences, const std::vector<std::string>& keys,
                     const QString& from)
{
    std::vector<std::string> groups;
    for (const vyr::FieldDifference& d : differences)
        if (std::find(keys.begin(), keys.end(), d.key) != keys.end() &&
            std::find(groups.begin(), groups.end(), d.group) == groups.end())
            groups.push_back(d.group);
    const bool whole = std::all_of(differences.begin(), differences.end(), [&](const vyr::FieldDifference& d) {
        const bool inGroup = std::find(groups.begin(), groups.end(), d.group) != groups.end();
        return !inGroup || !vyr::CanTake(d) || std::find(keys.begin(), keys.end(), d.key) != keys.end();
    });
    QString what;
    if (keys.size() == 1) {
        for (const vyr::FieldDifference& d : differences)
            if (d.key == keys.front())
                what = FromUtf8(d.label);
    } else if (whole) {
        for (const std::string& g : groups)
            what = what.isEmpty() ? FromUtf8(g) : TCompareWindow::tr("%1 and %2").arg(what, FromUtf8(g));
    } else {
        what = Fields(keys.size());
    }
    return TCompareWindow::tr("Take %1 from %2").arg(what, from);
}

}  // namespace

void TCompareWindow::TakeBtnClick()
{
    if (!set_ || !other_ || !prompter_)
        return;
    RunCommand(*prompter_, [this] {
        const std::vector<std::string> keys = CheckedKeys();
        if (keys.empty())
            return;
        const vyr::TakeOutcome outcome = vyr::TakeFields(*set_, *other_, keys);
        if (!outcome.taken) {
            prompter_->ShowError(
                //: %1 is the field refused, %2 the message that says why.
                tr("%1: %2").arg(ShownText(outcome.refusedField), ShownText(outcome.message)));
            return;
        }
        taker_(TakeStepName(differences_, keys, otherName_), outcome.result);
        Recompare();
    });
}

void TCompareWindow::Recompare()
{
    if (!other_)
        return;
    if (otherIsBefore_) {
        CompareWithGameFiles(*set_);
        return;
    }
    auto differences = vyr::CompareSets(*set_, *other_);
    const QString summary = DifferSummary(differences, otherName_);
    const QStringList notes = ChecksumNote(differences);
    ShowDifferences(std::move(differences), tr("This set"), otherName_, summary, notes);
}
