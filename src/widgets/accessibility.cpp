// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include "widgets/tool_strip.h"

namespace {

// A list box named by its label ("Track", the accessible name or the buddy
// label), with the text it shows ("Italy") as its value. Qt's own interface
// gives the shown text as the name on Linux and leaves the label to a
// relation, so a screen reader says "Italy, combo box" and never what is
// chosen there. Children and actions are those of Qt's own: the pop-up list,
// the edit of an editable box, opening and closing the list.
//
// The shown text is also the box's read-only text, which is where a screen
// reader over AT-SPI looks for a list box's value (Qt 6.4 gives a list box no
// selection of its own to look in).
class AccessibleListBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleListBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        // A new value is told as the shown text put in. Qt's own event for
        // it reaches AT-SPI as a change of name and of selection, which a
        // screen reader passes over for a list box; a text put in selected
        // whole is said. (Its removal is not told: that would be said as
        // "selection deleted".)
        QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& now) {
            if (box->isEditable() || now.isEmpty())
                return;
            QAccessibleTextInsertEvent shown(box, 0, now);
            QAccessible::updateAccessibility(&shown);
        });
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return EditOf() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && EditOf())
            return QAccessible::queryAccessibleInterface(EditOf());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == Box()->view())
            return 0;
        if (EditOf() && child->object() == EditOf())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* edit = EditOf();
        if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

    // The read-only text: the shown text, selected whole (it is chosen as
    // one), with the caret at its start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return Shown().isEmpty() ? 0 : 1; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Shown();
        const int start = qBound(0, startOffset, int(shown.size()));
        const int end = endOffset < 0 ? int(shown.size()) : qBound(start, endOffset, int(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* EditOf() const { return Box()->isEditable() ? Box()->lineEdit() : nullptr; }
    QString Shown() const { return EditOf() ? EditOf()->text() : Box()->currentText(); }
};

// The place in a window that a screen reader is told about when a message
// appears: an object of the notification role that becomes shown, holding the
// message as a label, which Orca says wherever the focus is (Qt's alert event
// does not reach AT-SPI). It takes no room and no input.
class MessageNote : public QWidget {
public:
    explicit MessageNote(QWidget* window) : QWidget(window), line_(new QLabel(this))
    {
        setObjectName(QStringLiteral("MessageNote"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        line_->setObjectName(QStringLiteral("MessageNoteText"));
        setGeometry(0, 0, 0, 0);
        hide();
    }

    void Tell(const QString& message)
    {
        // Hidden and shown again, so that a second message of the same words
        // is told as well.
        hide();
        line_->setText(message);
        if (!message.isEmpty())
            show();
    }

private:
    QLabel* line_;
};

QAccessibleInterface* ProgramInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ToolStrip"))
        if (auto* strip = qobject_cast<ToolStrip*>(object))
            return new QAccessibleWidget(strip, QAccessible::ToolBar);
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new AccessibleListBox(box);
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String("MessageNote"))
        if (auto* note = qobject_cast<QWidget*>(object))
            return new QAccessibleWidget(note, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // Factories installed later are asked first, so this one comes before
    // the one the application object installed for Qt's own widgets.
    static const bool installed = [] {
        QAccessible::installFactory(&ProgramInterface);
        return true;
    }();
    (void)installed;
}

void Announce(QWidget* from, const QString& text)
{
    // The note lives in the first window of all (the main window), not in a
    // dialog: Orca says the whole of a dialog before a note in it.
    QWidget* window = from->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    auto* note = dynamic_cast<MessageNote*>(
        window->findChild<QWidget*>(QStringLiteral("MessageNote"), Qt::FindDirectChildrenOnly));
    if (!note)
        note = new MessageNote(window);
    note->Tell(text);
}

void AnnounceMessages(QStatusBar* bar)
{
    const QString idleName = bar->accessibleName();
    QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar, idleName](const QString& message) {
        // Setting the name tells the accessibility layer that it changed.
        bar->setAccessibleName(message.isEmpty() ? idleName : message);
        if (message.isEmpty())
            return;
        Announce(bar, message);
        // The last message stays readable after it has gone from the bar.
        bar->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Last message: %1").arg(message));
        QAccessibleEvent alert(bar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
}
