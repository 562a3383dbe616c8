// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// As the player reads it: the mnemonic's mark out, "&&" as "&", rich text
// as its plain text, a menu item without the shortcut after its tab and
// without the "..." that says it opens a window (Qt leaves it out of the
// tool tip a menu item has by default, as it does the mnemonic's mark).
QString AsRead(QString text)
{
    // Rich text is flattened first, because the & that starts an HTML entity would otherwise be
    // taken for a mnemonic's mark below.
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The shortcut goes before the dots are looked for, as they stand in front of the tab:
    // "Open...", a tab and "Ctrl+O" becomes "Open..." and then "Open". A text without a tab stays
    // whole.
    text = text.section(QLatin1Char('\t'), 0, 0);
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    QString read;
    // A mark is dropped and the letter after it kept; for "&&" the index moves to the second one,
    // which is then added below. "Save && &Exit" reads "Save & Exit". A lone & at the very end
    // stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&')) {
                read += text[i];
                continue;
            }
        }
        read += text[i];
    }
    return read.trimmed();
}

void AddMenu(QStringList& texts, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // A default tool tip reads the same as the item's text after AsRead, so ShownTexts keeps
        // just one of the two.
        texts << action->text() << action->toolTip();
        if (action->menu())
            AddMenu(texts, action->menu()->actions());
    }
}

void AddItems(QStringList& texts, const QAbstractItemModel* model, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            texts << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString();
            // By Qt's convention child rows hang from column 0, so descending there alone reaches
            // a tree's branches without listing them once per column. In a flat list or table an
            // item has no rows and the recursion stops.
            if (column == 0)
                AddItems(texts, model, index);
        }
}

void AddView(QStringList& texts, const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // A tree has one header, a table two. A header is itself an item view on the same model, so
    // ShownTexts comes here for it as well, and the repeated texts drop out there.
    for (const QHeaderView* header : view->findChildren<QHeaderView*>()) {
        // isHidden tells of a header switched off on purpose; isVisible would also be false for
        // every header of a window that is not on screen.
        if (header->isHidden())
            continue;
        const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section)
            texts << model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    }
    AddItems(texts, model, QModelIndex());
}

// Texts with arguments become patterns: "%1 of %n" matches "Monza of 3".
QRegularExpression PatternOf(const QString& text)
{
    // Matches "%1", "%L1", "%n" and "%Ln"; all digits are taken, so "%12" is one argument.
    static const QRegularExpression argument(QStringLiteral("%L?(\\d+|n)"));
    QString pattern;
    qsizetype at = 0;
    for (auto match = argument.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // The text between arguments is escaped so that its signs stand for themselves: in "Laps
        // (%1)" the brackets must be in the shown text, and only the argument is free.
        pattern += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral("(.*)");
        at = found.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at));
    // Anchored, so "Open" does not match "Open file"; the dot option lets an argument's value run
    // over a line break.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

QStringList ShownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    // Visibility is judged relative to the window, so this works before it is shown. A tab page
    // that is not the current one counts as hidden, so its texts are missing until it is brought
    // to the front.
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w))
            continue;
        texts << w->toolTip();
        // The first class that fits takes the widget, so each adds the texts of one branch only.
        if (const auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        else if (const auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->placeholderText();
        else if (const auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        else if (const auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        else if (const auto* view = qobject_cast<QAbstractItemView*>(w))
            AddView(texts, view);
        else if (const auto* bar = qobject_cast<QMenuBar*>(w))
            AddMenu(texts, bar->actions());
        // Apart from the chain above, because a tool button has already been taken there as a
        // QAbstractButton.
        if (const auto* tool = qobject_cast<QToolButton*>(w); tool && tool->menu())
            AddMenu(texts, tool->menu()->actions());
    }
    QStringList read;
    for (const QString& text : texts) {
        const QString once = AsRead(text);
        // Compared after AsRead, so "&Open" and "Open..." count as one text; the order of first
        // sight is kept.
        if (!once.isEmpty() && !read.contains(once))
            read << once;
    }
    return read;
}

namespace {

// The text of a <translation> or <numerusform>: lupdate writes a carriage
// return ("\r\n" in a message) as an element of its own, <byte value="xd"/>.
QString TsText(QXmlStreamReader& reader)
{
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            const QString value = reader.attributes().value(QLatin1String("value")).toString();
            // "xd" loses its x and is read as hexadecimal d, 13, the carriage return.
            text += QChar(value.mid(value.startsWith(QLatin1Char('x')) ? 1 : 0).toUInt(nullptr, 16));
            // Passes the byte element's own end, so that the next end element met is the one that
            // closes the text.
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    return text;
}

}  // namespace

Translations Translations::FromTs(const QString& tsText)
{
    Translations translations;
    QXmlStreamReader reader(tsText);
    // Carried from the message element to the translation inside it, which does not say itself
    // whether it is plural.
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (reader.name() == QLatin1String("translation")) {
            // Obsolete entries show nowhere.
            const auto type = reader.attributes().value(QLatin1String("type"));
            // Skipping the whole element also passes over the plural forms inside it, which the
            // loop would otherwise add.
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                reader.skipCurrentElement();
            // A plural translation's forms follow as elements of their own.
            else if (!numerus)
                translations.Add(TsText(reader));
        } else if (reader.name() == QLatin1String("numerusform")) {
            translations.Add(TsText(reader));
        }
    }
    return translations;
}

void Translations::Add(const QString& text)
{
    // Brought to the same form as the texts from ShownTexts, or a mnemonic or trailing dots would
    // keep the two from matching.
    const QString read = AsRead(text);
    // A text of arguments alone ("%1 (%2)") would match anything.
    static const QRegularExpression argument(QStringLiteral("%L?(\\d+|n)"));
    // The arguments go first because "%n" and "%L1" hold letters of their own. "%1 (%2)" leaves
    // only brackets and is not added, nor is the empty text of an entry not yet translated.
    if (HasLetter(QString(read).remove(argument)))
        patterns_.push_back(PatternOf(read));
}

bool Translations::Gave(const QString& shown) const
{
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [&](const QRegularExpression& pattern) { return pattern.match(shown).hasMatch(); });
}

QStringList Untranslated(const QStringList& shown, const Translations& translations, const QStringList& kept)
{
    QStringList left;
    // The signs a window adds to a translated text: the dots of a menu item
    // that opens a dialog ("Race laps..."), a group's count ("Race laps (3)").
    static const QRegularExpression added(QStringLiteral("(\\.\\.\\.| \\(\\d+\\))$"));
    // The whole text is tried first, as a translation may itself end in a count; then without the
    // added sign, so "Race laps (3)" passes if "Race laps" is a translation. What is reported is
    // the text as shown.
    for (const QString& text : shown)
        if (HasLetter(text) && !kept.contains(text) && !translations.Gave(text) &&
            !translations.Gave(QString(text).remove(added)))
            left << text;
    return left;
}
