// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

namespace {

// A list box named by its label ("Track", the accessible name or the buddy
// label), with the text it shows ("Italy") as its value. Qt's own interface
// gives the shown text as the name on Linux and leaves the label to a
// relation, so a screen reader says "Italy, combo box" and never what is
// chosen there. Children and actions are those of Qt's own: the pop-up list,
// the edit of an editable box, opening and closing the list.
class AccessibleListBox : public QAccessibleWidget {
public:
    explicit AccessibleListBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box()->isEditable() && Box()->lineEdit() ? Box()->lineEdit()->text() : Box()->currentText();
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

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* EditOf() const { return Box()->isEditable() ? Box()->lineEdit() : nullptr; }
};

QAccessibleInterface* ProgramInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new AccessibleListBox(box);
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

void AnnounceMessages(QStatusBar* bar)
{
    const QString idleName = bar->accessibleName();
    QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar, idleName](const QString& message) {
        // Setting the name tells the accessibility layer that it changed.
        bar->setAccessibleName(message.isEmpty() ? idleName : message);
        if (message.isEmpty())
            return;
        QAccessibleEvent alert(bar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
}
