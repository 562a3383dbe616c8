#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "bitmaps/jam_runner.h"
#include "bitmaps/jams_dlg.h"
#include "editors/aids_dlg.h"
#include "editors/cockpit_dlg.h"
#include "editors/names_dlg.h"
#include "editors/options2_dlg.h"
#include "editors/options_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/perform_dlg.h"
#include "editors/pit_line_dlg.h"
#include "editors/race_laps_dlg.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/settings_file.h"
#include "shell/about_box.h"
#include "shell/compare_window.h"
#include "shell/config_dlg.h"
#include "shell/history_window.h"
#include "shell/restore_dlg.h"
#include "widgets/command.h"
#include "widgets/png_icon.h"
#include "widgets/text.h"

namespace {

constexpr int HintDelayMs = 2000;
constexpr std::size_t MaxPathLength = 79;
constexpr std::size_t MaxDescriptionLength = 255;

const QString EditorFileFilter = QStringLiteral("Zazir save (*.vye)");
const QString EditorFileSuffix = QStringLiteral("vye");

QIcon Glyph(const char* name);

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
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return Glyph("more");
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

void SetHintDelay()
{
    // Set before the window polishes its widgets, so the style is made once.
    if (!dynamic_cast<HintDelayStyle*>(QApplication::style()))
        QApplication::setStyle(new HintDelayStyle);
}

// The program's own glyphs, drawn for it (src/resources/glyphs/NAME.svg,
// rendered by scripts/render-icons). The desktop's icon theme is not asked:
// the buttons look the same on every desktop, and looking through a theme
// costs start-up more than the whole toolbar.
QIcon Glyph(const char* name)
{
    return PngIcon(QStringLiteral(":/glyphs/") + QLatin1String(name));
}

std::string Cut(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// The one local .vye file a drag carries, or nothing: several files, other
// kinds of file and remote addresses are all refused.
std::optional<std::string> DroppedSetFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    // The name's bytes as the address carries them: a name in another
    // character set than the desktop's stays the same file.
    const QByteArray path = QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
    const QByteArray suffix = "." + EditorFileSuffix.toLatin1();
    if (path.size() <= suffix.size() || path.right(suffix.size()).toLower() != suffix)
        return std::nullopt;
    return path.toStdString();
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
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
    connect(history_, &SetHistory::SetRestored, this, &TMainForm::ShowRestoredSet);
    BuildWindow();
    FormCreate();
    // The history begins with the set as start-up left it.
    history_->Restart();
}

void TMainForm::BuildWindow()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VYR Editor"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    auto* fileMenu = menu->addMenu(QStringLiteral("&File"));
    auto addItem = [this](QMenu* m, const char* name, const char* caption, void (TMainForm::*handler)(),
                          const QKeySequence& keys = {}) {
        QAction* action = m->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
    };
    addItem(fileMenu, "New1", "&New", &TMainForm::New1Click);
    addItem(fileMenu, "Open1", "&Open...", &TMainForm::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("OpenRecent1"));
    // Looked at again each time it opens: a file may have gone since.
    connect(recentMenu_, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu);
    addItem(fileMenu, "Save1", "&Save", &TMainForm::Save1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(fileMenu, "SaveAs1", "Save &As...", &TMainForm::SaveAs1Click);
    AddCompareRestoreItems(fileMenu);
    AddTableItems(fileMenu);
    fileMenu->addSeparator();
    addItem(fileMenu, "Exit1", "E&xit", &TMainForm::Exit1Click);
    BuildEditMenu(menu);
    BuildGameMenu(menu);
    auto* helpMenu = menu->addMenu(QStringLiteral("&Help"));
    addItem(helpMenu, "About2", "&About", &TMainForm::About2Click);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 8);

    auto* panel = new QFrame(central);
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout(panel);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    struct ToolButton {
        const char* name;
        const char* hint;
        const char* glyph;
        void (TMainForm::*handler)();
    };
    const ToolButton toolButtons[] = {
        {"SpeedButton1", "New", "new", &TMainForm::New1Click},
        {"SpeedButton2", "Open file", "open", &TMainForm::Open1Click},
        {"SpeedButton3", "Save file", "save", &TMainForm::Save1Click},
        {"SpeedButton19", "Configure", "configure", &TMainForm::Configure1Click},
        {"SpeedButton4", "Exit", "exit", &TMainForm::Exit1Click},
    };
    for (const auto& b : toolButtons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(QLatin1String(b.hint));
        button->setAccessibleName(QLatin1String(b.hint));  // the glyph alone says nothing to a screen reader
        button->setIcon(Glyph(b.glyph));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, b.handler);
        strip->addWidget(button);
    }
    AddHistoryButtons(strip, 3);
    strip->addStretch();
    column->addWidget(panel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 4, 12, 0);
    body->setSpacing(8);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    auto* fileLabel = new QLabel(QStringLiteral("File:"), central);
    fileNameLabel_ = new QLabel(QString::fromLatin1(vyr::msg::NoFileName), central);
    fileNameLabel_->setObjectName(QStringLiteral("FNameEB"));
    fileNameLabel_->setTextFormat(Qt::PlainText);  // a file name, never markup
    fileNameLabel_->setFrameShape(QFrame::StyledPanel);
    fileNameLabel_->setMinimumWidth(331);
    fileNameLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), central);
    descriptionMemo_ = new QPlainTextEdit(central);
    descriptionMemo_->setObjectName(QStringLiteral("Memo1"));
    descriptionMemo_->setAccessibleName(QStringLiteral("Description"));
    fileNameLabel_->setAccessibleName(QStringLiteral("File"));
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

    struct Command {
        const char* name;
        const char* caption;
        void (TMainForm::*handler)();
    };
    const Command commands[7][2] = {
        {{"Names1", "Names and Car Numbers", &TMainForm::Names1Click},
         {"RaceLaps1", "Number of laps in 100% races", &TMainForm::RaceLaps1Click}},
        {{"bmpjam1", "Bitmaps", &TMainForm::bmpjam1Click},
         {"PitOrder1", "Pitlane Teams Order", &TMainForm::PitOrder1Click}},
        {{"Options1", "Standard VYR Options", &TMainForm::Options1Click},
         {"DrivAids1", "Driving Aids", &TMainForm::DrivAids1Click}},
        {{"Cockpit1", "Cockpit Colors", &TMainForm::Cockpit1Click},
         {"Performance1", "Teams and Drivers Performance", &TMainForm::Performance1Click}},
        {{"Options2", "Speed Limit and Car Damage", &TMainForm::Options2Click},
         {"vyrjam1", "Run vyrjam.exe", &TMainForm::vyrjam1Click}},
        {{"ImportSAV", "Import from qelstate.sav", &TMainForm::ImportSAVClick},
         {"ExportSAV", "Export to qelstate.sav", &TMainForm::ExportSAVClick}},
        {{"ImportEXE", "Import from vyr.exe", &TMainForm::ImportEXEClick},
         {"ExportEXE", "Export to vyr.exe", &TMainForm::ExportEXEClick}},
    };
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(16);
    buttons->setVerticalSpacing(6);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 2; ++col) {
            const Command& c = commands[row][col];
            auto* button = new QPushButton(QString::fromLatin1(c.caption), central);
            button->setObjectName(QLatin1String(c.name));
            button->setMinimumSize(210, 25);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, c.handler);
            buttons->addWidget(button, row, col);
        }
    }
    body->addSpacing(4);
    body->addLayout(buttons);
    column->addLayout(body);
    column->addStretch();

    NoteOutsideCommands();
    setCentralWidget(central);
    setAcceptDrops(true);
    // The memo takes dropped text itself; a dropped set file is the window's.
    descriptionMemo_->viewport()->installEventFilter(this);
    // The window keeps the size its contents need, never less than the
    // original 484 x 403; it cannot be maximised.
    const QSize size = sizeHint().expandedTo(QSize(484, 403));
    setFixedSize(size);
}

void TMainForm::FormCreate()
{
    // The hint delay of 2000 ms is set first of all, in the constructor.
    std::error_code ec;
    // Kept whole: the converter returns here, and a folder cut short would be another folder.
    set_.StartDir = std::filesystem::current_path(ec).string();

    const vyr::Settings settings = vyr::ReadSettings(settingsPath_);
    recent_ = settings.Recent;
    FillRecentMenu();
    // The file name is kept whole: a name cut short would be another file.
    set_.CurrentFileName = settings.LastFile;
    set_.GamePath().Assign(Cut(settings.VyrPath, MaxPathLength));

    if (!startFile_.empty()) {
        // A set named on the command line takes the last file's place; its
        // full name is kept, as the open dialog gives one.
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(startFile_, ec);
        set_.CurrentFileName = ec ? startFile_ : full.string();
    }
    if (!set_.CurrentFileName.empty()) {
        LoadAtStart(set_.CurrentFileName);
    } else {
        vyr::SetDefaults(set_);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(QString::fromLatin1(vyr::DefaultDescription));
        fillingMemo_ = false;
    }
    set_.Saved = true;
}

void TMainForm::LoadAtStart(std::string fileName)
{
    bool loaded = false;
    RunCommand(prompter_, [&] { loaded = LoadAndReport(fileName) == vyr::LoadOutcome::Loaded; });
    if (!loaded) {
        // A damaged or unreadable file leaves a set that is not a set; the
        // defaults take its place, and without a file name a later Save
        // cannot overwrite the damaged file.
        vyr::SetDefaults(set_);
        set_.CurrentFileName.clear();
    }
    ShowSet();
}

vyr::LoadOutcome TMainForm::LoadAndReport(const std::string& fileName)
{
    const auto outcome = vyr::LoadEditorFile(set_, fileName);
    if (outcome == vyr::LoadOutcome::Loaded)
        NoteRecent(fileName);
    const std::string namePart = vyr::FileNamePart(fileName);
    if (outcome == vyr::LoadOutcome::Missing)
        prompter_.ShowError(FromPath(vyr::msg::DontExist(namePart)));
    else if (outcome == vyr::LoadOutcome::BadChecksum)
        prompter_.ShowError(FromPath(vyr::msg::ErrorIn(namePart)));
    return outcome;
}

void TMainForm::ShowFileName()
{
    fileNameLabel_->setText(AsciiLower(FromPath(vyr::FileNamePart(set_.CurrentFileName))));
}

void TMainForm::ShowSet()
{
    ShowFileName();
    fillingMemo_ = true;
    descriptionMemo_->setPlainText(DescriptionForDisplay(vyr::TextOf(set_.Description)));
    fillingMemo_ = false;
}

void TMainForm::Memo1Change()
{
    if (fillingMemo_)
        return;
    std::string stored = DescriptionForStorage(descriptionMemo_->toPlainText());
    if (stored.size() > MaxDescriptionLength) {
        // The set keeps 255 characters; the memo shows no more than is kept.
        stored.resize(MaxDescriptionLength);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(DescriptionForDisplay(stored));
        descriptionMemo_->moveCursor(QTextCursor::End);
        fillingMemo_ = false;
    } else if (const QString shown = DescriptionForDisplay(stored); shown != descriptionMemo_->toPlainText()) {
        // A character outside Latin-1 is refused where it was typed.
        const int removed = static_cast<int>(descriptionMemo_->toPlainText().size() - shown.size());
        const int cursor = std::max(0, descriptionMemo_->textCursor().position() - removed);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(shown);
        QTextCursor at = descriptionMemo_->textCursor();
        at.setPosition(std::min(cursor, static_cast<int>(shown.size())));
        descriptionMemo_->setTextCursor(at);
        fillingMemo_ = false;
    }
    vyr::StoreText(set_.Description, stored, MaxDescriptionLength);
    set_.Saved = false;
    history_->DescriptionTyped();
}

FileRequest TMainForm::CurrentFileRequest() const
{
    FileRequest request;
    request.folder = FromPath(vyr::FolderPart(set_.CurrentFileName));
    request.fileName = FromPath(Cut(vyr::FileNamePart(set_.CurrentFileName), MaxPathLength));
    request.filter = EditorFileFilter;
    request.defaultSuffix = EditorFileSuffix;
    return request;
}

int TMainForm::RunDialog(QDialog& dialog)
{
    return runDialog_ ? runDialog_(dialog) : dialog.exec();
}

void TMainForm::SaveAs(const QString& fileName)
{
    const std::string name = ToPath(fileName);
    vyr::SaveEditorFile(set_, name);
    set_.CurrentFileName = name;
    ShowFileName();
    NoteRecent(name);
}

void TMainForm::NoteRecent(const std::string& fileName)
{
    recent_.erase(std::remove(recent_.begin(), recent_.end(), fileName), recent_.end());
    recent_.insert(recent_.begin(), fileName);
    if (recent_.size() > vyr::MaxRecentFiles)
        recent_.resize(vyr::MaxRecentFiles);
}

void TMainForm::FillRecentMenu()
{
    recentMenu_->clear();
    int number = 0;
    for (const std::string& file : recent_) {
        ++number;
        QString caption = FromPath(file);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name, never a shortcut
        caption = QStringLiteral("&%1 %2").arg(number).arg(caption);
        const bool exists = FileExists(file);
        if (!exists)
            caption += QStringLiteral(" (missing)");
        QAction* action = recentMenu_->addAction(caption);
        action->setObjectName(QStringLiteral("Recent%1").arg(number));
        action->setEnabled(exists);
        connect(action, &QAction::triggered, this, [this, file] { OpenFile(file); });
    }
    if (!recent_.empty())
        recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!recent_.empty());
    connect(clear, &QAction::triggered, this, &TMainForm::ClearRecentClick);
}

void TMainForm::ClearRecentClick()
{
    // The menu is filled again when it next opens: the item that gave this
    // command is still at work.
    recent_.clear();
}

bool TMainForm::SaveToCurrentOrChosen()
{
    if (!set_.CurrentFileName.empty()) {
        vyr::SaveEditorFile(set_, set_.CurrentFileName);
        return true;
    }
    const auto chosen = prompter_.PickSaveFile(CurrentFileRequest());
    if (!chosen)
        return false;
    SaveAs(*chosen);
    return true;
}

bool TMainForm::AskToSave()
{
    if (set_.Saved)
        return true;
    switch (prompter_.AskSaveChanges()) {
    case Prompter::Answer::Yes:
        // A cancelled save dialog means no save; the command still goes on.
        if (SaveToCurrentOrChosen()) {
            set_.Saved = true;
            history_->MarkSaved();
        }
        return true;
    case Prompter::Answer::No: return true;
    case Prompter::Answer::Cancel: return false;
    }
    return false;
}

void TMainForm::New1Click()
{
    RunCommand(prompter_, [this] {
        bool replaced = false;
        history_->RecordReplacing(QString::fromLatin1(step_name::New), [&] {
            if (!AskToSave())
                return;
            vyr::SetDefaults(set_);
            fileNameLabel_->setText(QString::fromLatin1(vyr::msg::NoFileName));
            fillingMemo_ = true;
            descriptionMemo_->setPlainText(QString::fromLatin1(vyr::DefaultDescription));
            fillingMemo_ = false;
            set_.Saved = true;
            replaced = true;
        });
        if (replaced)
            history_->MarkSaved();
    });
}

void TMainForm::Open1Click()
{
    RunCommand(prompter_, [this] {
        if (!AskToSave())
            return;
        const auto chosen = prompter_.PickOpenFile(CurrentFileRequest());
        if (chosen)
            OpenAsStep(ToPath(*chosen));
    });
}

void TMainForm::OpenFile(const std::string& fileName)
{
    RunCommand(prompter_, [&] {
        if (AskToSave())
            OpenAsStep(fileName);
    });
}

void TMainForm::OpenAsStep(const std::string& fileName)
{
    history_->RecordReplacing(
        QString::fromLatin1(step_name::Open) + QLatin1Char(' ') + FromPath(vyr::FileNamePart(fileName)), [&] {
            LoadAndReport(fileName);
            ShowSet();
            set_.Saved = true;
        });
    history_->MarkSaved();
}

void TMainForm::Save1Click()
{
    RunCommand(prompter_, [this] {
        if (SaveToCurrentOrChosen()) {
            set_.Saved = true;
            history_->MarkSaved();
        }
    });
}

void TMainForm::SaveAs1Click()
{
    RunCommand(prompter_, [this] {
        const auto chosen = prompter_.PickSaveFile(CurrentFileRequest());
        if (!chosen)
            return;
        SaveAs(*chosen);
        set_.Saved = true;
        history_->MarkSaved();
    });
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::Configure1Click()
{
    RunCommand(prompter_, [this] {
        history_->Record(QString::fromLatin1(step_name::GameFolder), [this] {
            TConfigDlg dialog(set_, this);
            RunDialog(dialog);
        });
    });
}

void TMainForm::About2Click()
{
    RunCommand(prompter_, [this] {
        TAboutBox box(this);
        RunDialog(box);
    });
}

template <typename Dialog>
void TMainForm::ShowEditor(const char* stepName)
{
    RunCommand(prompter_, [this, stepName] {
        history_->Record(QString::fromLatin1(stepName), [this] {
            Dialog dialog(set_, prompter_, this);
            RunDialog(dialog);
        });
    });
}

void TMainForm::Names1Click()
{
    ShowEditor<TNamesDlg>(step_name::Names);
}
void TMainForm::Performance1Click()
{
    ShowEditor<TPerformDlg>(step_name::Performance);
}
void TMainForm::Options1Click()
{
    ShowEditor<TOptionsDlg>(step_name::Options);
}
void TMainForm::Options2Click()
{
    ShowEditor<TOptions2Dlg>(step_name::SpeedDamage);
}
void TMainForm::RaceLaps1Click()
{
    ShowEditor<TRaceLapsDlg>(step_name::RaceLaps);
}
void TMainForm::PitOrder1Click()
{
    ShowEditor<TPitLineDlg>(step_name::PitOrder);
}
void TMainForm::DrivAids1Click()
{
    ShowEditor<TAidsDlg>(step_name::DrivingAids);
}
void TMainForm::bmpjam1Click()
{
    ShowEditor<TJamsDlg>(step_name::Bitmaps);
}

void TMainForm::vyrjam1Click()
{
    RunCommand(prompter_, [this] { history_->RunOutside([this] { RunVyrjam(set_, prompter_, this); }); });
}

void TMainForm::ImportSAVClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(QString::fromLatin1(step_name::ImportSav), [this] {
            const std::string message = vyr::MessageFor(vyr::ImportStateFile(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::ExportSAVClick()
{
    RunCommand(prompter_, [this] { history_->RunOutside([this] { vyr::ExportStateFile(set_); }); });
}

void TMainForm::ImportEXEClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(QString::fromLatin1(step_name::ImportExe), [this] {
            const std::string message = vyr::MessageFor(vyr::ImportExecutable(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::ExportEXEClick()
{
    RunCommand(prompter_, [this] {
        history_->RunOutside([this] {
            const std::string message = vyr::MessageFor(vyr::ExportExecutable(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::Cockpit1Click()
{
    RunCommand(prompter_, [this] {
        // Built on first use, not at start-up: the first paint does not show
        // them. Children of this window, they live as long as it does.
        if (!cockpitDlg_) {
            auto* cockpit = new TCockpitDlg(set_, prompter_, this);
            cockpit->SetPaletteDialog(new TPaletteDlg(set_, cockpit));
            cockpitDlg_ = cockpit;
        }
        history_->Record(QString::fromLatin1(step_name::Cockpit), [this] { RunDialog(*cockpitDlg_); });
    });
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
        vyr::WriteSettings(settingsPath_, {set_.CurrentFileName, set_.GamePath().Str(), recent_});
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

// --- Undo, history, compare and restore -------------------------------------

void TMainForm::BuildEditMenu(QMenuBar* menu)
{
    auto* editMenu = menu->addMenu(QStringLiteral("&Edit"));
    // The actions follow the stack: disabled when there is nothing to undo,
    // their text naming the step ("Undo Race laps").
    undoAction_ = history_->Stack().createUndoAction(this, QStringLiteral("&Undo"));
    undoAction_->setObjectName(QStringLiteral("Undo1"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction_->setIcon(Glyph("undo"));
    undoAction_->setIconVisibleInMenu(false);
    redoAction_ = history_->Stack().createRedoAction(this, QStringLiteral("&Redo"));
    redoAction_->setObjectName(QStringLiteral("Redo1"));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setIcon(Glyph("redo"));
    redoAction_->setIconVisibleInMenu(false);
    editMenu->addAction(undoAction_);
    editMenu->addAction(redoAction_);
    editMenu->addSeparator();
    QAction* history = editMenu->addAction(QStringLiteral("&History"));
    history->setObjectName(QStringLiteral("History1"));
    connect(history, &QAction::triggered, this, &TMainForm::History1Click);
}

void TMainForm::BuildGameMenu(QMenuBar* menu)
{
    // The same commands as the buttons. Exports and the converter change the
    // game's files, not the set: Undo cannot take them back, and the menu says so.
    auto* gameMenu = menu->addMenu(QStringLiteral("&Game"));
    const struct {
        const char* name;
        const char* caption;
        void (TMainForm::*handler)();
        bool separatorBefore;
    } items[] = {
        {"ImportSAV1", "Import from &qelstate.sav", &TMainForm::ImportSAVClick, false},
        {"ImportEXE1", "Import from &vyr.exe", &TMainForm::ImportEXEClick, false},
        {"ExportSAV1", "&Export to qelstate.sav (cannot be undone)", &TMainForm::ExportSAVClick, true},
        {"ExportEXE1", "Export to vyr.e&xe (cannot be undone)", &TMainForm::ExportEXEClick, false},
        {"vyrjam2", "&Run vyrjam.exe (cannot be undone)", &TMainForm::vyrjam1Click, false},
    };
    for (const auto& item : items) {
        if (item.separatorBefore)
            gameMenu->addSeparator();
        QAction* action = gameMenu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
}

void TMainForm::AddCompareRestoreItems(QMenu* fileMenu)
{
    fileMenu->addSeparator();
    const struct {
        const char* name;
        const char* caption;
        void (TMainForm::*handler)();
    } items[] = {
        {"CompareSet1", "&Compare with set file...", &TMainForm::CompareSet1Click},
        {"CompareGame1", "Compare with &game files...", &TMainForm::CompareGame1Click},
        {"Restore1", "&Restore game files...", &TMainForm::Restore1Click},
    };
    for (const auto& item : items) {
        QAction* action = fileMenu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
}

void TMainForm::NoteOutsideCommands()
{
    const char* names[] = {"ExportSAV", "ExportEXE", "vyrjam1"};
    for (const char* name : names)
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setToolTip(QStringLiteral("Changes the game's files: Edit \u203A Undo cannot take it back."));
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

void TMainForm::ShowRestoredSet()
{
    ShowSet();
    if (set_.CurrentFileName.empty())
        fileNameLabel_->setText(QString::fromLatin1(vyr::msg::NoFileName));
}

void TMainForm::History1Click()
{
    RunCommand(prompter_, [this] {
        if (!historyWindow_) {
            historyWindow_ = new THistoryWindow(history_->Stack(), this);
            // The keys undo and redo in the history's own window too.
            historyWindow_->addAction(undoAction_);
            historyWindow_->addAction(redoAction_);
        }
        historyWindow_->show();
        historyWindow_->raise();
        historyWindow_->activateWindow();
    });
}

void TMainForm::CompareSet1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        FileRequest request = CurrentFileRequest();
        request.fileName.clear();
        const auto chosen = prompter_.PickOpenFile(request);
        if (!chosen)
            return;
        TCompareWindow window(this);
        if (!window.CompareWithSetFile(set_, ToPath(*chosen), prompter_))
            return;
        EnableTaking(window);
        RunDialog(window);
    });
}

void TMainForm::CompareGame1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TCompareWindow window(this);
        window.CompareWithGameFiles(set_);
        EnableTaking(window);
        RunDialog(window);
    });
}

void TMainForm::Restore1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TRestoreDlg dialog(set_.GamePath().Str(), prompter_, this);
        RunDialog(dialog);
    });
}
