// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompter: its message boxes and file dialogs, found while they run
// modally and answered as a player answers them, with keys and clicks.

#include <QDir>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>

#include "support/find.h"
#include "widgets/prompter.h"

namespace {

// Acts on the modal windows that open while `run` runs: each step is offered
// the topmost modal window until it takes it (returns true). A step only
// looks; what it does to the window it posts (Later), so a box that opens in
// answer runs its loop outside this timer and the timer sees it too. Whatever
// is still open after the last step, or after five seconds, is closed, so a
// test never hangs; `missed` tells.
class ModalScript {
public:
    using Step = std::function<bool(QWidget*)>;

    void Then(Step step) { steps_.push_back(std::move(step)); }

    template <typename Run>
    void Play(Run run)
    {
        QTimer timer;
        QElapsedTimer clock;
        clock.start();
        int idleTicks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (!steps_.empty()) {
                if (steps_.front()(modal))
                    steps_.pop_front();
            } else if (++idleTicks > 25) {
                missed = true;
                modal->close();
            }
            if (clock.elapsed() > 5000) {
                missed = true;
                modal->close();
            }
        });
        timer.start(20);
        run();
        timer.stop();
    }

    bool missed = false;
    bool Finished() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
};

// Runs `act` on `widget` from the event loop, once the current timer is done.
template <typename Act>
void Later(QWidget* widget, Act act)
{
    QMetaObject::invokeMethod(widget, act, Qt::QueuedConnection);
}

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

BoxSeen Look(QMessageBox* box)
{
    BoxSeen seen{box->windowTitle(), box->text(), box->icon(), {}, QMessageBox::NoButton};
    for (QAbstractButton* button : box->buttons())
        seen.buttons << box->standardButton(button);
    std::sort(seen.buttons.begin(), seen.buttons.end());
    if (box->defaultButton())
        seen.defaultButton = box->standardButton(box->defaultButton());
    return seen;
}

// A step that looks at a message box and then clicks one of its buttons.
ModalScript::Step ClickInBox(BoxSeen& seen, QMessageBox::StandardButton which)
{
    return [&seen, which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->isVisible())
            return false;
        seen = Look(box);
        QAbstractButton* button = box->button(which);
        if (!button)
            return false;
        Later(box, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        return true;
    };
}

// A step that types a name into the file dialog and presses Return.
ModalScript::Step TypeIntoFileDialog(const QString& name, QFileDialog** seen = nullptr)
{
    return [name, seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        if (seen)
            *seen = dialog;
        auto* edit = Find<QLineEdit>(*dialog, QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        Later(dialog, [edit, name] {
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        return true;
    };
}

ModalScript::Step CancelFileDialog()
{
    return [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        Later(dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
        return true;
    };
}

FileRequest VyeRequest(const QString& folder)
{
    return {folder, QString(), QStringLiteral("Zazir save (*.vye)"), QStringLiteral("vye")};
}

}  // namespace

class PrompterTest : public QObject {
    Q_OBJECT

    QtPrompter prompter;

private slots:
    // An error box: the error icon and one OK; the system's line breaks show as lines.
    void errorBoxHasTheErrorIconAndOneOk()
    {
        ModalScript script;
        BoxSeen seen;
        script.Then(ClickInBox(seen, QMessageBox::Ok));
        script.Play([&] { prompter.ShowError(QStringLiteral("first line\r\nsecond line")); });
        QVERIFY(!script.missed);
        QVERIFY(script.Finished());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(seen.text, QStringLiteral("first line\nsecond line"));
    }

    void informationBoxHasItsIconAndOneOk()
    {
        ModalScript script;
        BoxSeen seen;
        script.Then(ClickInBox(seen, QMessageBox::Ok));
        script.Play([&] { prompter.ShowInformation(QStringLiteral("Done.")); });
        QVERIFY(!script.missed);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(seen.text, QStringLiteral("Done."));
    }

    // The question: Yes, No and Cancel, Yes the default; each button gives its answer.
    void questionHasYesNoCancelWithYesTheDefault_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Prompter::Answer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(Prompter::Answer::No);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(Prompter::Answer::Cancel);
    }
    void questionHasYesNoCancelWithYesTheDefault()
    {
        QFETCH(int, button);
        QFETCH(int, answer);
        ModalScript script;
        BoxSeen seen;
        script.Then(ClickInBox(seen, QMessageBox::StandardButton(button)));
        Prompter::Answer got = Prompter::Answer::Yes;
        script.Play([&] { got = prompter.AskSaveChanges(); });
        QVERIFY(!script.missed);
        QCOMPARE(int(got), answer);
        QCOMPARE(seen.text, QStringLiteral("Do you want to save changes?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    }

    // Return takes the default, Escape cancels.
    void questionByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Prompter::Answer::Yes);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Prompter::Answer::Cancel);
    }
    void questionByKeys()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        ModalScript script;
        script.Then([key](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->isVisible())
                return false;
            Later(box, [box, key] { QTest::keyClick(box, Qt::Key(key)); });
            return true;
        });
        Prompter::Answer got = Prompter::Answer::No;
        script.Play([&] { got = prompter.AskSaveChanges(); });
        QVERIFY(!script.missed);
        QCOMPARE(int(got), answer);
    }

    // Save As on an existing file asks first: No keeps the dialog open, Yes
    // takes the file. A new name gets the default suffix.
    void saveAsConfirmsAnOverwrite()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("season.vye"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        ModalScript script;
        BoxSeen first, second;
        QFileDialog* dialog = nullptr;
        script.Then(TypeIntoFileDialog(QStringLiteral("season.vye"), &dialog));
        script.Then(ClickInBox(first, QMessageBox::No));
        script.Then(TypeIntoFileDialog(QStringLiteral("season.vye")));
        script.Then(ClickInBox(second, QMessageBox::Yes));
        std::optional<QString> chosen;
        script.Play([&] { chosen = prompter.PickSaveFile(VyeRequest(dir.path())); });
        QVERIFY(!script.missed);
        QVERIFY(script.Finished());
        QVERIFY(dialog);
        // Named with the system's separators, whatever the dialog gives.
        QCOMPARE(chosen, std::optional<QString>(QDir::toNativeSeparators(existing)));
        QVERIFY2(first.text.contains(QStringLiteral("season.vye")), qPrintable(first.text));
        QVERIFY(first.buttons.contains(QMessageBox::Yes) && first.buttons.contains(QMessageBox::No));
        QCOMPARE(second.text, first.text);
        QCOMPARE(QFile(existing).size(), 3);  // the prompter only names the file

        ModalScript fresh;
        fresh.Then(TypeIntoFileDialog(QStringLiteral("new")));
        std::optional<QString> named;
        fresh.Play([&] { named = prompter.PickSaveFile(VyeRequest(dir.path())); });
        QVERIFY(!fresh.missed);
        QCOMPARE(named, std::optional<QString>(QDir::toNativeSeparators(dir.filePath(QStringLiteral("new.vye")))));
    }

    void cancelledFileDialogsGiveNothing()
    {
        QTemporaryDir dir;
        for (const bool save : {false, true}) {
            ModalScript script;
            script.Then(CancelFileDialog());
            std::optional<QString> chosen = QStringLiteral("untouched");
            script.Play([&] {
                chosen = save ? prompter.PickSaveFile(VyeRequest(dir.path()))
                              : prompter.PickOpenFile(VyeRequest(dir.path()));
            });
            QVERIFY(!script.missed);
            QVERIFY(script.Finished());
            QVERIFY(!chosen.has_value());
        }
    }
};

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"
