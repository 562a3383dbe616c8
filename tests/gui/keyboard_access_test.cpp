// SPDX-License-Identifier: GPL-3.0-or-later
// Every window by keyboard and through the accessibility layer: Tab reaches
// every input control once, in the order the eye reads the window; every
// control has a name a screen reader can say; the pit list, the cockpit
// swatches and the picker do by keyboard what the mouse does.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QFrame>
#include <QRegularExpression>
#include <QToolBar>
#include <QUndoStack>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "bitmaps/bitmap_dlg.h"
#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_running_dlg.h"
#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "editors/pit_line_dlg.h"
#include "model/layout/defaults.h"
#include "model/text/labels.h"
#include "model/sharing/set_compare.h"
#include "model/text/text_field.h"
#include "shell/about_box.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "exchange/exe_exchange.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "shell/compare_window.h"
#include "shell/history_window.h"
#include "shell/main_form.h"
#include "shell/restore_dlg.h"
#include "widgets/accessibility.h"
#include "support/accessibility_events.h"
#include "support/all_windows.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "widgets/changes_dlg.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

// Parts of a composite control, which the control itself stands for.
bool InsideComposite(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

// A row of tool buttons: a tool bar, or a frame that holds tool buttons and
// nothing else.
bool IsToolStrip(const QWidget* w)
{
    if (qobject_cast<const QToolBar*>(w))
        return true;
    if (!qobject_cast<const QFrame*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QLabel*>(w))
        return false;
    const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), [](const QWidget* child) {
        return qobject_cast<const QToolButton*>(child) != nullptr;
    });
}

// Something a player acts on, an image that shows something, or a bar that
// holds such things (the menu bar, a tool strip). Exempt: layouts (no
// widgets at all), plain text labels (their buddy or their own text speaks;
// labelsSayWhatTheyShow checks that they do), frames and group boxes
// (containers), and the parts of composite controls (scroll bars of a list,
// the arrows of a tab bar).
// A text that can be read by keyboard (the main window's file name) is a
// Tab stop of its own.
bool TakesTab(const QLabel* label)
{
    return (label->focusPolicy() & Qt::TabFocus) && (label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

bool IsControl(const QWidget* w)
{
    if (qobject_cast<const QMenuBar*>(w) || IsToolStrip(w))
        return true;
    if (InsideComposite(w))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->pixmap().isNull() || label->objectName().startsWith(QLatin1String("Image")) || TakesTab(label);
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const PaletteImage*>(w);
}

// The controls Tab must reach. Exempt: images other than the colour
// pictures and progress bars (nothing to do with them), the pictures of a grid
// that is one Tab stop but the one it comes to, and the scroll bars
// beside an edit that takes the same value (see the keyboard section of
// CONTRIBUTING.md).
bool IsInputControl(const QWidget* w)
{
    // A picture of a grid that is one Tab stop is reached by the arrow keys
    // from the one Tab comes to (the cockpit colours' swatches).
    if (qobject_cast<const PaletteImage*>(w) && !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return TakesTab(label);
    if (!IsControl(w) || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QMenuBar*>(w) || IsToolStrip(w))
        return false;
    return !qobject_cast<const QScrollBar*>(w);
}

QString Describe(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// The widget under `root` that holds `w` (or `w` itself).
const QWidget* Below(const QWidget* root, const QWidget* w)
{
    while (w->parentWidget() != root)
        w = w->parentWidget();
    return w;
}

// Reading order: of two widgets, the one whose block lies wholly above the
// other's comes first; blocks side by side are read left to right. Blocks
// are compared in their nearest common container, so a group is read whole
// before the group beside it.
bool ReadBefore(const QWidget* a, const QWidget* b)
{
    std::set<const QWidget*> aboveA;
    for (const QWidget* p = a->parentWidget(); p; p = p->parentWidget())
        aboveA.insert(p);
    const QWidget* common = b->parentWidget();
    while (!aboveA.count(common))
        common = common->parentWidget();
    const QRect ra = Below(common, a)->geometry();
    const QRect rb = Below(common, b)->geometry();
    constexpr int Touch = 2;
    if (ra.y() + ra.height() <= rb.y() + Touch)
        return true;
    if (rb.y() + rb.height() <= ra.y() + Touch)
        return false;
    return ra.center().x() < rb.center().x();
}

// The page of a notebook that holds `w`, or nothing.
const QWidget* PageOf(const QWidget* w)
{
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return w;
    return nullptr;
}

QWidget* Focused()
{
    return QApplication::focusWidget();
}

// Follows Tab from the focused control until it comes back; returns the
// controls met, at most `limit`.
std::vector<QWidget*> TabCycle(QWidget* window, int limit)
{
    std::vector<QWidget*> cycle;
    QWidget* start = Focused();
    if (!start) {
        QTest::keyClick(window, Qt::Key_Tab);
        start = Focused();
    }
    if (!start)
        return cycle;
    cycle.push_back(start);
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QWidget* now = Focused();
        if (!now || now == start)
            break;
        cycle.push_back(now);
    }
    return cycle;
}

std::unique_ptr<QWidget> Shown(WindowEntry& entry, Context& c)
{
    std::unique_ptr<QWidget> window = entry.make(c);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    ShowEveryPage(*window);  // the controls of every page, also those built on first use
    QCoreApplication::processEvents();
    return window;
}

std::vector<QWidget*> ControlsOf(QWidget* window, bool (*kind)(const QWidget*), bool visibleOnly)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && kind(w) && (!visibleOnly || (w->isVisible() && w->isEnabled())))
            controls.push_back(w);
    return controls;
}

QString NameOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The widget shows every pixel of its picture as the picture holds it: no
// focus mark or ring lies over the colours.
bool ShowsItsWholePicture(PaletteImage* w)
{
    const QImage shot = w->grab().toImage();
    const QRect place = w->PictureRect();
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x)
            if (shot.pixel(place.x() + x, place.y() + y) != w->Picture().pixel(x, y))
                return false;
    return true;
}

struct Rig {
    vyr::EditSet set;
    FakePrompter prompter;
    TCockpitDlg cockpit{set, prompter};
    TPaletteDlg picker{set, &cockpit};
    std::function<void(TPaletteDlg&)> onPick;

    Rig()
    {
        MakeSampleSet(set);
        cockpit.SetPaletteDialog(&picker);
        cockpit.SetDialogRunner([this](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            if (onPick)
                onPick(picker);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
        cockpit.show();
        active = Activate();
    }
    // False when the window never became active: the keys would go elsewhere.
    [[nodiscard]] bool Activate()
    {
        QApplication::setActiveWindow(&cockpit);
        return QTest::qWaitForWindowActive(&cockpit);
    }
    bool active = false;
    PaletteImage* Swatch(int team, int part)
    {
        return Find<PaletteImage>(cockpit, QStringLiteral("Image%1").arg(SwatchNumber(team, part)));
    }
    PaletteImage* Choice(int n)
    {
        return Find<PaletteImage>(picker, QStringLiteral("Image%1").arg(ChoiceImageNumber(n)));
    }
};

}  // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallAccessibleInterfaces(); }

    // Tab from the first control reaches every enabled input control once,
    // in reading order, on every page of every window.
    void tabReachesEveryControlInReadingOrder()
    {
        QStringList problems;
        for (WindowEntry& entry : AllWindows()) {
            Context c;
            std::unique_ptr<QWidget> window = Shown(entry, c);
            auto* pages = window->findChild<QTabWidget*>();
            const int pageCount = pages ? pages->count() : 1;
            for (int page = 0; page < pageCount; ++page) {
                const QString where = entry.name + QStringLiteral(", page %1").arg(page + 1);
                if (pages) {
                    pages->setCurrentIndex(page);
                    pages->tabBar()->setFocus();
                    QCoreApplication::processEvents();
                }
                const std::vector<QWidget*> expected = ControlsOf(window.get(), IsInputControl, true);
                if (expected.empty())
                    continue;  // nothing to reach (the progress window)
                std::vector<QWidget*> cycle = TabCycle(window.get(), static_cast<int>(expected.size()) + 5);

                const std::set<QWidget*> met(cycle.begin(), cycle.end());
                if (met.size() != cycle.size())
                    problems << where + QStringLiteral(": a control met twice");
                for (QWidget* w : expected)
                    if (!met.count(w))
                        problems << where + QStringLiteral(": Tab never reaches ") + Describe(w);
                for (QWidget* w : cycle)
                    if (std::find(expected.begin(), expected.end(), w) == expected.end())
                        problems << where + QStringLiteral(": Tab stops on ") + Describe(w);

                // Start the round at the control read first, then no later
                // control may be read before an earlier one.
                const auto first = std::find_if(cycle.begin(), cycle.end(), [&](QWidget* w) {
                    return std::none_of(cycle.begin(), cycle.end(),
                                        [&](QWidget* other) { return other != w && ReadBefore(other, w); });
                });
                if (first == cycle.end()) {
                    problems << where + QStringLiteral(": no control is read first");
                    continue;
                }
                std::rotate(cycle.begin(), first, cycle.end());
                for (std::size_t j = 1; j < cycle.size(); ++j)
                    for (std::size_t i = 0; i < j; ++i)
                        if (ReadBefore(cycle[j], cycle[i])) {
                            problems << where + QStringLiteral(": Tab reaches %1 after %2")
                                                    .arg(Describe(cycle[j]), Describe(cycle[i]));
                            break;
                        }
            }
        }
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), "see the warnings above");
    }

    // Every control has a name a screen reader can say, and no two controls
    // in sight at once (on one page, or outside the pages) have the same one.
    void everyControlHasItsOwnName()
    {
        QStringList problems;
        for (WindowEntry& entry : AllWindows()) {
            Context c;
            std::unique_ptr<QWidget> window = Shown(entry, c);
            if (NameOf(window.get()).isEmpty())
                problems << entry.name + QStringLiteral(": the window has no name");
            // A window is a window or a dialog to a screen reader, not a filler.
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(window.get())->role();
            if (role != QAccessible::Window && role != QAccessible::Dialog)
                problems << entry.name + QStringLiteral(": the window's role is %1").arg(int(role));
            // A label says what it shows: a name given to it must hold its text.
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                QString shown = label->text();
                if (label->buddy())
                    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                if (!shown.isEmpty() && label->textFormat() != Qt::RichText &&
                    !NameOf(const_cast<QLabel*>(label)).contains(shown))
                    problems << entry.name + QStringLiteral(": %1 shows \"%2\" but is named \"%3\"")
                                                 .arg(Describe(label), shown, NameOf(const_cast<QLabel*>(label)));
            }
            std::map<std::pair<const QWidget*, QString>, QString> owner;
            for (QWidget* w : ControlsOf(window.get(), IsControl, false)) {
                // A row of tool buttons is a tool bar to a screen reader, not a panel.
                if (IsToolStrip(w) && QAccessible::queryAccessibleInterface(w)->role() != QAccessible::ToolBar)
                    problems << entry.name + QStringLiteral(": %1 is no tool bar").arg(Describe(w));
                const QString name = NameOf(w).trimmed();
                if (name.isEmpty()) {
                    problems << entry.name + QStringLiteral(": no name for ") + Describe(w);
                    continue;
                }
                const auto [at, fresh] = owner.emplace(std::pair{PageOf(w), name}, Describe(w));
                if (!fresh)
                    problems << entry.name +
                                    QStringLiteral(": %1 and %2 are both \"%3\"").arg(at->second, Describe(w), name);
            }
        }
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), "see the warnings above");
    }

    // Names that say what a control is for, as the windows give them.
    void namesSayWhatAControlIsFor_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("engine name") << "names and car numbers"
                                     << "Edit6"
                                     << "Team 3 engine name";
        QTest::newRow("team name") << "names and car numbers"
                                   << "Edit5"
                                   << "Team 3 name";
        QTest::newRow("driver name") << "names and car numbers"
                                     << "Edit36"
                                     << "Team 2, 2nd driver name";
        QTest::newRow("driver grip") << "teams and drivers performance"
                                     << "Edit56"
                                     << "Team 14, 1st driver grip";
        QTest::newRow("laps") << "race laps"
                              << "Edit4"
                              << "Laps in Monte Carlo";
        QTest::newRow("option with unit") << "options"
                                          << "Edit10"
                                          << "Practice in min.";
        QTest::newRow("option scale") << "options"
                                      << "ScrollBar10"
                                      << "Practice scale";
        QTest::newRow("aid") << "driving aids"
                             << "CheckBox1"
                             << QString::fromLatin1(vyr::AidNames[0]) + QStringLiteral(", ") +
                                    QString::fromLatin1(vyr::LevelNames[0]);
        QTest::newRow("toolbar") << "main window"
                                 << "SpeedButton2"
                                 << "Open file";
        QTest::newRow("toolbar exit") << "main window"
                                      << "SpeedButton4"
                                      << "Exit";
        QTest::newRow("pit arrow") << "pit lane order"
                                   << "Up"
                                   << "Move team up";
        QTest::newRow("file button") << "team bitmaps"
                                     << "SpeedButton2"
                                     << "Choose bitmap file of Tessaro";
        QTest::newRow("view button") << "team bitmaps"
                                     << "SpeedButton16"
                                     << "Show bitmap of Tessaro";
        QTest::newRow("swatch") << "cockpit colours"
                                << "Image17"
                                << "Cockpit colour of Brume, mirrors: light blue 124";
    }
    void namesSayWhatAControlIsFor()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        for (WindowEntry& entry : AllWindows()) {
            if (entry.name != window)
                continue;
            Context c;
            std::unique_ptr<QWidget> shown = Shown(entry, c);
            QCOMPARE(NameOf(Find<QWidget>(*shown, control)), name);
            return;
        }
        QFAIL("no such window");
    }

    // A list box is named by its label, its accessible name or its buddy,
    // and the text it shows is its value (Qt's own interface gives the shown
    // text as the name on Linux). A key that changes the choice changes the
    // value, tells the accessibility layer so, and leaves the name.
    void listBoxesAreNamedByTheirLabel()
    {
        for (WindowEntry& entry : AllWindows()) {
            if (entry.name != QLatin1String("options"))
                continue;
            Context c;
            std::unique_ptr<QWidget> shown = Shown(entry, c);
            auto* track = Find<QComboBox>(*shown, "TrackCB");
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(track);
            QCOMPARE(box->role(), QAccessible::ComboBox);
            QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Track"));
            QCOMPARE(box->text(QAccessible::Value), track->currentText());
            // The pop-up list is the box's child, and knows the box as its parent.
            QCOMPARE(box->childCount(), 1);
            QCOMPARE(box->child(0)->object(), track->view());
            QCOMPARE(box->child(0)->parent()->object(), track);
            QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
            // Over AT-SPI a screen reader reads the value from the box's text,
            // shown whole and selected whole.
            QAccessibleTextInterface* text = box->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), track->currentText());
            int start = -1;
            int end = -1;
            QCOMPARE(text->selectionCount(), 1);
            text->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, int(track->currentText().size())));

            const QString before = track->currentText();
            track->setFocus();
            AccessibilityEvents heard;
            QTest::keyClick(track, track->currentIndex() + 1 < track->count() ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(track->currentText() != before);
            QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Track"));
            QCOMPARE(box->text(QAccessible::Value), track->currentText());
            const auto told = std::find_if(heard.events.begin(), heard.events.end(), [&](const AccessibilityEvent& e) {
                return e.object == track && e.value == track->currentText();
            });
            QVERIFY2(told != heard.events.end(), "no event about the new choice");
            QCOMPARE(told->name, QStringLiteral("Track"));
            // The new text is told as put in: what Orca says when the value changes.
            const auto inserted =
                std::find_if(heard.events.begin(), heard.events.end(), [&](const AccessibilityEvent& e) {
                    return e.object == track && e.type == QAccessible::TextInserted;
                });
            QVERIFY2(inserted != heard.events.end(), "the new choice is not told as text");
            QCOMPARE(inserted->value, track->currentText());
            return;
        }
        QFAIL("no options window");
    }

    // A box without a name of its own is named by its buddy label.
    void aListBoxWithoutANameIsNamedByItsBuddy()
    {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("&Baud rate"), &window);
        auto* box = new QComboBox(&window);
        box->addItems({QStringLiteral("9600"), QStringLiteral("19200")});
        label->setBuddy(box);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Baud rate"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("9600"));
    }

    // Pictures say what they show: the viewer its file, a palette entry its run and number.
    void picturesSayWhatTheyShow()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/halcyon.bmp");
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(file));
        FakePrompter prompter;
        TBitmapDlg viewer(prompter);
        auto* image = Find<QLabel>(viewer, "Image1");
        QCOMPARE(NameOf(image), QStringLiteral("No bitmap shown"));
        QVERIFY(viewer.ShowFile(file.toStdString()));
        QCOMPARE(NameOf(image), QStringLiteral("Bitmap halcyon.bmp"));
        QCOMPARE(QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description), file);

        QCOMPARE(PaletteEntryName(1), QStringLiteral("grey 1"));
        QCOMPARE(PaletteEntryName(47), QStringLiteral("red 47"));
        QCOMPARE(PaletteEntryName(148), QStringLiteral("dark blue 148"));
        QCOMPARE(PaletteEntryName(218), QStringLiteral("olive 218"));
        QCOMPARE(PaletteEntryName(0), QStringLiteral("colour 0"));
        QCOMPARE(PaletteEntryName(250), QStringLiteral("colour 250"));
    }

    // Ctrl+Up and Ctrl+Down move the selected team as the arrow buttons and
    // a drag do, and the entries' names follow their places.
    void pitListMovesByKeyboardAsByMouse()
    {
        vyr::EditSet set;
        MakeSampleSet(set);
        FakePrompter prompter;
        TPitLineDlg byKeys(set, prompter), byMouse(set, prompter);
        for (TPitLineDlg* d : {&byKeys, &byMouse}) {
            d->show();
            QCoreApplication::processEvents();
        }
        auto* keysList = Find<TPitLineLB>(byKeys, "PitLineLB");
        auto* mouseList = Find<TPitLineLB>(byMouse, "PitLineLB");
        const auto teams = [](TPitLineLB* list) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            return shown;
        };
        const QStringList before = teams(keysList);

        keysList->Select(4);
        mouseList->Select(4);
        keysList->setFocus();
        QTest::keyClick(keysList, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(keysList, Qt::Key_Up, Qt::ControlModifier);
        QTest::mouseClick(Find<QToolButton>(byMouse, "Up"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(byMouse, "Up"), Qt::LeftButton);
        QCOMPARE(teams(keysList), teams(mouseList));
        QCOMPARE(keysList->SelectedIndex(), 2);
        QCOMPARE(mouseList->SelectedIndex(), 2);
        QCOMPARE(teams(keysList)[2], before[4]);
        // What the accessibility layer says for an entry follows its place.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(keysList);
        QCOMPARE(list->childCount(), vyr::PitPositionCount);
        QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("Pit position 3: ") + before[4]);
        QCOMPARE(list->child(4)->text(QAccessible::Name), QStringLiteral("Pit position 5: ") + before[3]);

        QTest::keyClick(keysList, Qt::Key_Down, Qt::ControlModifier);
        QTest::mouseClick(Find<QToolButton>(byMouse, "Down"), Qt::LeftButton);
        QCOMPARE(teams(keysList), teams(mouseList));
        QCOMPARE(keysList->SelectedIndex(), 3);

        // Plain Up only moves the selection, as in any list; nothing moves at the top.
        QTest::keyClick(keysList, Qt::Key_Up);
        QCOMPARE(keysList->SelectedIndex(), 2);
        const QStringList moved = teams(keysList);
        keysList->Select(0);
        QTest::keyClick(keysList, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(teams(keysList), moved);

        // The arrows are in the Tab order and work with Space.
        auto* down = Find<QToolButton>(byKeys, "Down");
        QVERIFY(down->focusPolicy() & Qt::TabFocus);
        down->setFocus();
        QTest::keyClick(down, Qt::Key_Space);
        QCOMPARE(keysList->SelectedIndex(), 1);
        QCOMPARE(teams(keysList)[1], moved[0]);

        QTest::mouseClick(Find<QPushButton>(byKeys, "OKBtn"), Qt::LeftButton);
        QCOMPARE(set.PitOrder[2], static_cast<std::uint8_t>(keysList->item(1)->data(Qt::UserRole).toUInt()));
    }

    // Space and Enter on a swatch open the picker as a click does; in the
    // picker, the arrows move between choices, Space marks one as a click
    // does and Enter picks it and closes as a double-click does.
    void swatchAndChoiceByKeyboardAsByMouse_data()
    {
        QTest::addColumn<bool>("useKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }
    void swatchAndChoiceByKeyboardAsByMouse()
    {
        QFETCH(bool, useKeys);
        Rig rig;
        QVERIFY(rig.active);
        PaletteImage* swatch = rig.Swatch(3, 2);
        int opened = 0;
        // First pick: choice 10 (dark blue 144) marked, then OK.
        rig.onPick = [&](TPaletteDlg& p) {
            ++opened;
            if (useKeys) {
                // The focus starts on the marked choice (124 is choice 9) and walks to choice 10.
                QCOMPARE(Focused(), static_cast<QWidget*>(rig.Choice(9)));
                QTest::keyClick(Focused(), Qt::Key_Right);
                QCOMPARE(Focused(), static_cast<QWidget*>(rig.Choice(10)));
                QTest::keyClick(Focused(), Qt::Key_Space);
            } else {
                QTest::mouseClick(rig.Choice(10), Qt::LeftButton);
            }
            QCOMPARE(rig.Choice(10)->Picture().pixelIndex(0, 0), 1);
            QVERIFY(NameOf(rig.Choice(10)).endsWith(QLatin1String(", picked")));
            QVERIFY(p.isVisible());
            QTest::mouseClick(Find<QPushButton>(p, "OKBtn"), Qt::LeftButton);
        };
        QCOMPARE(rig.cockpit.WorkColour()[vyr::ColourIndex(3, 2)], 124);
        if (useKeys) {
            swatch->setFocus();
            QTest::keyClick(swatch, Qt::Key_Space);
        } else {
            QTest::mouseClick(swatch, Qt::LeftButton);
        }
        QCOMPARE(opened, 1);
        QCOMPARE(rig.cockpit.WorkColour()[vyr::ColourIndex(3, 2)], 144);
        QCOMPARE(NameOf(swatch), QStringLiteral("Cockpit colour of %1, mirrors: dark blue 144")
                                     .arg(QString::fromLatin1(vyr::TextOf(rig.set.TeamName[3]).c_str())));

        // Second pick: choice 14 taken at once (Enter, or a double-click).
        rig.onPick = [&](TPaletteDlg& p) {
            ++opened;
            if (useKeys) {
                QCOMPARE(Focused(), static_cast<QWidget*>(rig.Choice(10)));
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(Focused(), Qt::Key_Right);
                QTest::keyClick(Focused(), Qt::Key_Right);  // nothing beyond the last
                QCOMPARE(Focused(), static_cast<QWidget*>(rig.Choice(14)));
                QTest::keyClick(Focused(), Qt::Key_Return);
            } else {
                QTest::mouseDClick(rig.Choice(14), Qt::LeftButton);
            }
            QVERIFY(!p.isVisible());
            QCOMPARE(p.result(), int(QDialog::Accepted));
        };
        if (useKeys)
            QTest::keyClick(swatch, Qt::Key_Enter);
        else
            QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(opened, 2);
        QCOMPARE(rig.cockpit.WorkColour()[vyr::ColourIndex(3, 2)], 218);

        // Arrows move between swatches as they are laid out: right is the
        // next part, down the next team.
        QVERIFY(rig.Activate());
        swatch->setFocus();
        QTest::keyClick(swatch, Qt::Key_Right);
        QCOMPARE(Focused(), static_cast<QWidget*>(rig.Swatch(3, 3)));
        QTest::keyClick(Focused(), Qt::Key_Down);
        QCOMPARE(Focused(), static_cast<QWidget*>(rig.Swatch(4, 3)));
        QTest::keyClick(Focused(), Qt::Key_Left);
        QTest::keyClick(Focused(), Qt::Key_Left);
        QTest::keyClick(Focused(), Qt::Key_Left);  // nothing left of the cockpit column
        QCOMPARE(Focused(), static_cast<QWidget*>(rig.Swatch(4, 1)));
        QCOMPARE(opened, 2);

        QTest::mouseClick(Find<QPushButton>(rig.cockpit, "OKBtn"), Qt::LeftButton);
        QCOMPARE(rig.set.CockpitColour[vyr::ColourIndex(3, 2)], 218);
    }

    // To the accessibility layer a swatch and a choice are buttons whose
    // press does what a click does.
    void picturesArePressableButtons()
    {
        Rig rig;
        QVERIFY(rig.active);
        int opened = 0;
        rig.onPick = [&](TPaletteDlg& p) {
            ++opened;
            QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(rig.Choice(5));
            QCOMPARE(choice->role(), QAccessible::Button);
            QVERIFY(choice->state().focusable);
            QVERIFY(choice->actionInterface());
            choice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(rig.set.PickedColour, 48);
            QCOMPARE(NameOf(rig.Choice(5)), QStringLiteral("Colour choice 5: yellow 48, picked"));
            QTest::mouseClick(Find<QPushButton>(p, "OKBtn"), Qt::LeftButton);
        };
        QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(rig.Swatch(1, 1));
        QCOMPARE(swatch->role(), QAccessible::Button);
        swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, 1);
        QCOMPARE(rig.cockpit.WorkColour()[vyr::ColourIndex(1, 1)], 48);
        QCOMPARE(NameOf(rig.Swatch(1, 1)), QStringLiteral("Cockpit colour of Halcyon, cockpit: yellow 48"));
    }

    // The focus mark shows on a focused picture, on a light and on a dark
    // ground, and the mark of the picked choice stays in sight on a dark one.
    void focusAndPickMarksShowOnAnyGround_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("light") << QColor(240, 240, 240);
        QTest::newRow("dark") << QColor(30, 30, 30);
    }
    void focusAndPickMarksShowOnAnyGround()
    {
        QFETCH(QColor, ground);
        vyr::EditSet set;
        MakeSampleSet(set);
        set.PickedColour = 144;
        TPaletteDlg picker(set);
        QPalette palette = picker.palette();
        palette.setColor(QPalette::Window, ground);
        picker.setPalette(palette);
        picker.show();
        QApplication::setActiveWindow(&picker);
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        const int marked = 10;
        auto* choice = Find<PaletteImage>(picker, QStringLiteral("Image%1").arg(ChoiceImageNumber(marked)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(choice));

        // The picked ring differs clearly from the ground.
        const QRgb ring = GameColourTable()[choice->Picture().pixelIndex(0, 0)];
        QVERIFY(qAbs(qGray(ring) - qGray(ground.rgb())) > 100);

        // Focused, the picture shows black and white around it; unfocused, nothing does.
        const auto marksOf = [](PaletteImage* w) {
            const QImage shot = w->grab().toImage();
            int black = 0, white = 0;
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, 0);
                black += p == qRgb(0, 0, 0);
                white += p == qRgb(255, 255, 255);
            }
            return std::pair{black, white};
        };
        const auto [black, white] = marksOf(choice);
        QVERIFY(black > 3 && white > 3);
        QVERIFY(ShowsItsWholePicture(choice));
        const int picked = choice->Picture().pixelIndex(0, 0);

        // An arrow key moves the focus: the choice it leaves keeps its picked
        // ring and its colour, and the mark frames the next choice without covering it.
        QTest::keyClick(choice, Qt::Key_Right);
        auto* other = Find<PaletteImage>(picker, QStringLiteral("Image%1").arg(ChoiceImageNumber(marked + 1)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(other));
        const auto [blackAfter, whiteAfter] = marksOf(choice);
        QCOMPARE(blackAfter + whiteAfter, 0);
        QVERIFY(ShowsItsWholePicture(choice));
        QCOMPARE(choice->Picture().pixelIndex(0, 0), picked);
        const auto [blackOther, whiteOther] = marksOf(other);
        QVERIFY(blackOther > 3 && whiteOther > 3);
        QVERIFY(ShowsItsWholePicture(other));
    }

    // A focused swatch shows every stripe of its colour, and after the picker
    // closes the focus is back on the swatch that opened it.
    void swatchFocusFramesTheColourAndComesBack()
    {
        Rig rig;
        PaletteImage* swatch = rig.Swatch(2, 3);
        rig.onPick = [&](TPaletteDlg& p) {
            QTest::keyClick(Focused(), Qt::Key_Right);
            QTest::keyClick(Focused(), Qt::Key_Space);
            QTest::mouseClick(Find<QPushButton>(p, "OKBtn"), Qt::LeftButton);
        };
        swatch->setFocus();
        QVERIFY(ShowsItsWholePicture(swatch));
        QTest::keyClick(swatch, Qt::Key_Space);
        QCOMPARE(rig.cockpit.focusWidget(), static_cast<QWidget*>(swatch));
        QTRY_VERIFY_WITH_TIMEOUT(swatch->hasFocus(), 2000);
        QVERIFY(ShowsItsWholePicture(swatch));
        // Picked by mouse, the same.
        PaletteImage* other = rig.Swatch(5, 1);
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(rig.cockpit.focusWidget(), static_cast<QWidget*>(other));
        QTRY_VERIFY_WITH_TIMEOUT(other->hasFocus(), 2000);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
