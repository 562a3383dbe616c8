// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "model/layout/defaults.h"
#include "model/text/messages.h"
#include "shell/compare_controller.h"
#include "shell/game_controller.h"
#include "shell/main_form_parts.h"
#include "shell/play_controller.h"
#include "shell/table_controller.h"
#include "widgets/accessibility.h"
#include "widgets/command.h"
#include "widgets/desktop.h"
#include "widgets/text.h"
#include "widgets/tool_strip.h"

using main_form::Cut;
using main_form::EditorFileSuffix;
using main_form::Glyph;
using main_form::HintDelayMs;
using main_form::MaxPathLength;

namespace {

// How long a confirmation stays in the status bar.
constexpr int ConfirmationMs = 8000;

// Tool tips wait as long as the editor's hints always have. The menu bar's
// button for menus that do not fit gets the program's own glyph: the
// style's own is read from a file, and that would load every image plugin
// while the menu bar is being made (see PngIcon).
class HintDelayStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // The style's icons are looked up once for the run (for each writing
    // direction and icon theme): a theme lookup that finds nothing searches
    // the theme's folders again at every call, some milliseconds on X11, and
    // a line edit with a clear button asks for its icon as it is made.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return Glyph("more");
        if (iconTheme_ != QIcon::themeName()) {
            iconTheme_ = QIcon::themeName();
            icons_.clear();
        }
        const bool rightToLeft = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const auto key = std::make_pair(icon, rightToLeft);
        auto found = icons_.find(key);
        if (found == icons_.end())
            found = icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first;
        return found->second;
    }
    // A push button with the keyboard focus is framed in the highlight
    // colour, two pixels wide, inside its edge: the style's own mark is too
    // faint to find the focus by.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus) || !(option->state & State_Enabled))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), FocusFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(2.5, 2.5, -2.5, -2.5));
        painter->restore();
    }

private:
    static constexpr int FocusFrameWidth = 2;
    mutable QString iconTheme_;
    mutable std::map<std::pair<StandardPixmap, bool>, QIcon> icons_;
};

void SetHintDelay()
{
    // Set before the window polishes its widgets, so the style is made once.
    if (!dynamic_cast<HintDelayStyle*>(QApplication::style()))
        QApplication::setStyle(new HintDelayStyle);
}

// The one local .vye file a drag carries, or nothing: several files, other
// kinds of file and remote addresses are all refused.
std::optional<std::string> DroppedSetFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return std::nullopt;
    std::optional<std::string> file = desktop::LocalFileOf(urls.front());
    if (!file)
        return std::nullopt;
    const QByteArray path = QByteArray::fromStdString(*file);
    const QByteArray suffix = "." + EditorFileSuffix().toLatin1();
    if (path.size() <= suffix.size() || path.right(suffix.size()).toLower() != suffix)
        return std::nullopt;
    return file;
}

}  // namespace

TMainForm::TMainForm(vyr::EditSet& set, Prompter& prompter, std::string settingsPath, QWidget* parent)
    : TMainForm(set, prompter, std::move(settingsPath), std::string(), parent)
{
}

TMainForm::TMainForm(vyr::EditSet& set, Prompter& prompter, std::string settingsPath, std::string startFile,
                     QWidget* parent)
    : QMainWindow(parent),
      set_(set),
      prompter_(prompter),
      settingsPath_(std::move(settingsPath)),
      startFile_(std::move(startFile))
{
    SetHintDelay();
    history_ = new SetHistory(set_, this);
    const CommandContext context{set_,
                                 prompter_,
                                 *history_,
                                 this,
                                 [this](QDialog& dialog) { return RunDialog(dialog); },
                                 [this] { ShowSet(); },
                                 [this](const vyr::msg::Text& text, bool lasting) { Say(text, lasting); }};
    game_ = std::make_unique<TGameController>(context);
    compare_ = std::make_unique<TCompareController>(context, game_->Play());
    tables_ = std::make_unique<TTableController>(context);
    connect(&game_->Play(), &TPlayController::gameChangedState, this, [this] {
        // Never over a dialog the player is working in: the Game menu keeps the offer.
        if (QApplication::activeModalWidget())
            return;
        if (prompter_.Confirm(ShownText(vyr::msg::GameChangedState)))
            compare_->ImportChanged1Click();
    });
    connect(history_, &SetHistory::SetRestored, this, &TMainForm::ShowRestoredSet);
    BuildWindow();
    FormCreate();
    // The history begins with the set as start-up left it.
    history_->Restart();
}

TMainForm::~TMainForm() = default;

TPlayController& TMainForm::Play()
{
    return game_->Play();
}

void TMainForm::Say(const vyr::msg::Text& text, bool lasting)
{
    statusBar()->showMessage(ShownText(text), lasting ? 0 : ConfirmationMs);
}

void TMainForm::BuildWindow()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VYR Editor"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 8);
    BuildToolStrip(central, column);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 4, 12, 0);
    body->setSpacing(8);
    BuildFields(central, body);
    body->addSpacing(4);
    body->addLayout(BuildCommandGrid(central));
    column->addLayout(body);
    column->addStretch();

    NoteOutsideCommands();
    setCentralWidget(central);
    setAcceptDrops(true);
    // The memo takes dropped text itself; a dropped set file is the window's.
    descriptionMemo_->viewport()->installEventFilter(this);
    // A line at the foot says what a command that cannot be undone did, for
    // some seconds, without a click; errors still come in message boxes.
    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setAccessibleName(tr("Status"));
    AnnounceMessages(status);
    status->setSizeGripEnabled(false);
    // The window keeps the size its contents need, never less than the
    // original 484 x 403; it cannot be maximised.
    const QSize size = sizeHint().expandedTo(QSize(484, 403));
    setFixedSize(size);
}

void TMainForm::BuildToolStrip(QWidget* central, QVBoxLayout* column)
{
    auto* panel = new ToolStrip(central);
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setAccessibleName(tr("Toolbar"));
    auto* strip = new QHBoxLayout(panel);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    struct ToolButton {
        const char* name;
        const char* hint;
        const char* glyph;
        std::function<void()> handler;
    };
    const ToolButton toolButtons[] = {
        {"SpeedButton1", QT_TR_NOOP("New"), "new", [this] { New1Click(); }},
        {"SpeedButton2", QT_TR_NOOP("Open file"), "open", [this] { Open1Click(); }},
        {"SpeedButton3", QT_TR_NOOP("Save file"), "save", [this] { Save1Click(); }},
        {"SpeedButton19", QT_TR_NOOP("Configure"), "configure", [this] { Configure1Click(); }},
        {"PlayButton", QT_TR_NOOP("Play"), "play", [this] { game_->Play1Click(); }},
        {"SpeedButton4", QT_TR_NOOP("Exit"), "exit", [this] { Exit1Click(); }},
    };
    for (const auto& b : toolButtons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(tr(b.hint));
        button->setAccessibleName(tr(b.hint));  // the glyph alone says nothing to a screen reader
        button->setIcon(Glyph(b.glyph));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, b.handler);
        strip->addWidget(button);
    }
    AddHistoryButtons(strip, 3);
    if (auto* play = panel->findChild<QToolButton*>(QStringLiteral("PlayButton"))) {
        play->setToolTip(tr("Play (F5): export both files and start the game"));
        play->setAccessibleDescription(play->toolTip());
    }
    strip->addStretch();
    column->addWidget(panel);
}

void TMainForm::BuildFields(QWidget* central, QVBoxLayout* body)
{
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    auto* fileLabel = new QLabel(tr("File:"), central);
    fileNameLabel_ = new QLabel(ShownText(vyr::msg::NoFileName), central);
    fileNameLabel_->setObjectName(QStringLiteral("FNameEB"));
    ShowFileLabel(fileNameLabel_->text());
    fileNameLabel_->setTextFormat(Qt::PlainText);  // a file name, never markup
    fileNameLabel_->setFrameShape(QFrame::StyledPanel);
    fileNameLabel_->setMinimumWidth(331);
    // A Tab stop of its own, so a player who cannot see it reaches the
    // set's file name by keyboard (the caption stays the program's name).
    fileNameLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fileNameLabel_->setFocusPolicy(Qt::TabFocus);
    fileLabel->setBuddy(fileNameLabel_);
    auto* descriptionLabel = new QLabel(tr("Description:"), central);
    descriptionMemo_ = new QPlainTextEdit(central);
    descriptionMemo_->setObjectName(QStringLiteral("Memo1"));
    descriptionMemo_->setAccessibleName(tr("Description"));
    descriptionMemo_->setMinimumSize(331, 61);
    descriptionMemo_->setMaximumHeight(72);
    descriptionMemo_->setTabChangesFocus(true);
    // Undo belongs to the whole set, the description included.
    descriptionMemo_->setUndoRedoEnabled(false);
    history_->WatchMemo(descriptionMemo_);
    connect(descriptionMemo_, &QPlainTextEdit::textChanged, this, &TMainForm::Memo1Change);
    fields->addWidget(fileLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(fileNameLabel_, 0, 1);
    fields->addWidget(descriptionLabel, 1, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(descriptionMemo_, 1, 1);
    body->addLayout(fields);
}

QGridLayout* TMainForm::BuildCommandGrid(QWidget* central)
{
    // The editors' buttons come from their rows (shell/editor_rows.h); the
    // exchanges with the game and the converter are the window's own.
    struct Command {
        const char* name;
        const char* caption;
        void (TGameController::*handler)();
    };
    static const Command commands[] = {
        {"vyrjam1", QT_TR_NOOP("Run vyrjam.exe"), &TGameController::vyrjam1Click},
        {"ImportSAV", QT_TR_NOOP("Import from qelstate.sav"), &TGameController::ImportSAVClick},
        {"ExportSAV", QT_TR_NOOP("Export to qelstate.sav"), &TGameController::ExportSAVClick},
        {"ImportEXE", QT_TR_NOOP("Import from vyr.exe"), &TGameController::ImportEXEClick},
        {"ExportEXE", QT_TR_NOOP("Export to vyr.exe"), &TGameController::ExportEXEClick},
    };
    // Where each button stands; built row by row, which is also the order of Tab.
    static const char* const grid[][2] = {
        {"Names1", "RaceLaps1"}, {"bmpjam1", "PitOrder1"},   {"Options1", "DrivAids1"},  {"Cockpit1", "Performance1"},
        {"Options2", "vyrjam1"}, {"ImportSAV", "ExportSAV"}, {"ImportEXE", "ExportEXE"},
    };
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(16);
    buttons->setVerticalSpacing(6);
    int row = 0;
    for (const auto& names : grid) {
        int col = 0;
        for (const char* name : names) {
            auto* button = new QPushButton(central);
            button->setObjectName(QLatin1String(name));
            button->setMinimumSize(210, 25);
            button->setAutoDefault(false);
            const auto& rows = EditorRows();
            const auto editor = std::find_if(rows.begin(), rows.end(),
                                             [name](const EditorRow& r) { return qstrcmp(r.button, name) == 0; });
            if (editor != rows.end()) {
                button->setText(tr(editor->caption));
                connect(button, &QPushButton::clicked, this, [this, id = editor->id] { ShowEditor(id); });
            } else {
                const auto command = std::find_if(std::begin(commands), std::end(commands),
                                                  [name](const Command& c) { return qstrcmp(c.name, name) == 0; });
                button->setText(tr(command->caption));
                connect(button, &QPushButton::clicked, this,
                        [game = game_.get(), handler = command->handler] { (game->*handler)(); });
            }
            buttons->addWidget(button, row, col++);
        }
        ++row;
    }
    return buttons;
}

void TMainForm::AddHistoryButtons(QHBoxLayout* strip, int at)
{
    const struct {
        const char* name;
        QAction* action;
    } buttons[] = {{"UndoBtn", undoAction_}, {"RedoBtn", redoAction_}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(strip->parentWidget());
        button->setObjectName(QLatin1String(b.name));
        // The button takes the action's glyph, state and text ("Undo Race laps") as its hint.
        button->setDefaultAction(b.action);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        strip->insertWidget(at++, button);
    }
}

void TMainForm::NoteOutsideCommands()
{
    const char* names[] = {"ExportSAV", "ExportEXE", "vyrjam1"};
    for (const char* name : names)
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setToolTip(tr("Changes the game's files: Edit \u203A Undo cannot take it back."));
}

void TMainForm::FormCreate()
{
    // The hint delay of 2000 ms is set first of all, in the constructor.
    // Kept whole: the converter returns here, and a folder cut short would be
    // another folder. Asked of the file layer, so a folder named in any
    // script is kept as itself.
    set_.StartDir = vyr::WorkingFolder();

    const vyr::Settings settings = vyr::ReadSettings(settingsPath_);
    recent_ = settings.Recent;
    game_->Play().SetOwnCommand(settings.PlayCommand);
    tables_->SetSeparator(settings.TableSeparator);
    language_ = settings.Language;
    FillRecentMenu();
    // The file name is kept whole: a name cut short would be another file.
    set_.CurrentFileName = settings.LastFile;
    set_.GamePath().Assign(Cut(settings.VyrPath, MaxPathLength));

    if (!startFile_.empty()) {
        // A set named on the command line takes the last file's place; its
        // full name is kept, as the open dialog gives one.
        set_.CurrentFileName = vyr::WholePath(startFile_);
    }
    if (!set_.CurrentFileName.empty()) {
        // A set named on the command line that does not open leaves the
        // remembered set as it was: one typo must not forget it.
        if (!LoadAtStart(set_.CurrentFileName) && !startFile_.empty())
            keptLastFile_ = settings.LastFile;
    } else {
        vyr::SetDefaults(set_);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(QString::fromLatin1(vyr::DefaultDescription));
        fillingMemo_ = false;
    }
    set_.Saved = true;
}

bool TMainForm::FormCloseQuery()
{
    bool mayClose = false;
    // A save that fails inside the question keeps the window open: closing
    // would lose the changes the player just asked to keep.
    RunCommand(prompter_, [&] { mayClose = AskToSave(); });
    return mayClose;
}

void TMainForm::FormClose()
{
    RunCommand(prompter_, [this] {
        vyr::WriteSettings(settingsPath_, {keptLastFile_.value_or(set_.CurrentFileName), set_.GamePath().Str(), recent_,
                                           game_->Play().OwnCommand(), tables_->Separator(), language_});
    });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedSetFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (DroppedSetFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const auto file = DroppedSetFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop is over: the question may come first, and the
    // program the file came from waits until the drop returns.
    QTimer::singleShot(0, this, [this, name = *file] { OpenFile(name); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == descriptionMemo_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (DroppedSetFile(static_cast<QDropEvent*>(event)->mimeData())) {
                if (event->type() == QEvent::Drop)
                    dropEvent(static_cast<QDropEvent*>(event));
                else
                    static_cast<QDropEvent*>(event)->acceptProposedAction();
                return true;
            }
            break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
