/*
 * Measures the texts of a window's labels, lists and trees with font metrics and compares them
 * with the room each widget has at the moment of the call, so the layout has to be settled first.
 * Three passes, over labels, list entries and trees, append to one list of messages; an empty list
 * means that none of them found anything cut. Label positions are compared in the window's own
 * coordinates, list and tree positions in those of their viewport.
 */
#include "support/cut_texts.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>

namespace {

// A label with a buddy draws "&" as a shortcut mark, not as a letter, so it must not count in the
// width. The pattern drops an "&" that no other "&" follows: "&Name" becomes "Name", and "R&&D"
// loses its second one and becomes "R&D".
QString Shown(const QLabel* label)
{
    QString text = label->text();
    if (label->buddy())
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The part of `w` its window shows: its rectangle cut by each of its parents'.
QRect VisiblePart(const QWidget* w)
{
    QRect part(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != w->window(); p = p->parentWidget())
        part &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
    part &= w->window()->rect();
    return part;
}

}  // namespace

// What the window shows cut: a one-line label narrower than its text or not
// wholly in sight, a list entry narrower than its text, a column of a tree
// beyond the right edge of its view or narrower than a text in it.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so the window need not
        // be on screen, and labels on hidden pages are passed over. Wrapped text has no single
        // width to compare, and rich text would be measured with its markup.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QString text = Shown(label);
        int needed = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
        const QRect whole(label->mapTo(window, QPoint(0, 0)), label->size());
        // contentsRect leaves out the frame and margins, which the text cannot use. A label too
        // narrow is not tested for its place as well, so it gives one message at most.
        if (label->contentsRect().width() < needed)
            cut << QStringLiteral("%1 \"%2\": %3 of %4 pixels")
                       .arg(label->objectName(), text)
                       .arg(label->contentsRect().width())
                       .arg(needed);
        else if (VisiblePart(label) != whole)
            cut << QStringLiteral("%1 \"%2\": partly outside the window").arg(label->objectName(), text);
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(window))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QRect place = list->visualItemRect(item);
            const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
            // An entry needs four pixels more than its text: 60 pixels of text want a row of 64.
            // The message gives the bare text width.
            if (place.width() < needed + 4 || place.right() > list->viewport()->width())
                cut << QStringLiteral("%1 entry %2 \"%3\": %4 of %5 pixels")
                           .arg(list->objectName())
                           .arg(i)
                           .arg(item->text())
                           .arg(place.width())
                           .arg(needed);
        }
    }
    for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>()) {
        if (!tree->isVisibleTo(window))
            continue;
        for (int column = 0; column < tree->columnCount(); ++column) {
            // The section's position follows horizontal scrolling: a column at 120 that is 90 wide
            // ends at 210, beyond a view of 200.
            const int right = tree->header()->sectionViewportPosition(column) + tree->columnWidth(column);
            if (right > tree->viewport()->width())
                cut << QStringLiteral("%1 column %2 ends at %3, beyond the view's %4")
                           .arg(tree->objectName())
                           .arg(column)
                           .arg(right)
                           .arg(tree->viewport()->width());
        }
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
            for (int column = 1; column < tree->columnCount(); ++column) {
                const QString text = (*it)->text(column);
                const int needed = tree->fontMetrics().horizontalAdvance(text);
                const QRect place = tree->visualItemRect(*it);
                // An item under a collapsed parent has no valid rectangle, and a spanned first
                // column hides the others' texts; neither can show a cut.
                if (!text.isEmpty() && !(*it)->isFirstColumnSpanned() && place.isValid() &&
                    tree->columnWidth(column) < needed)
                    cut << QStringLiteral("%1 \"%2\": column %3 is %4 of %5 pixels")
                               .arg(tree->objectName(), text)
                               .arg(column)
                               .arg(tree->columnWidth(column))
                               .arg(needed);
            }
    }
    return cut;
}
