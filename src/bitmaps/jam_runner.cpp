#include "bitmaps/jam_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "bitmaps/jam_progress_dlg.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

constexpr std::array<std::string_view, vyr::TeamCount> TextureFiles = {
    "williams.jam", "tyrrell.jam", "benetton.jam", "mclaren.jam", "footwork.jam", "lotus.jam",   "jordan.jam",
    "larrous.jam",  "minardi.jam", "ligier.jam",   "ferrari.jam", "sauber.jam",   "simtek.jam", "pacific.jam",
};

const QString ConverterName = QStringLiteral("vyrjam.exe");

// A folder that cannot be made current is reported as the platform reports
// a missing path.
void ChangeDirectory(const std::string& path)
{
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(path), ec);
    if (!ec)
        return;
    const int code = ec.value();
    if (code == ENOENT || code == ENOTDIR)
        throw vyr::IoError("Path not found", code);
    throw vyr::IoError(vyr::IoErrorText(code), code);
}

// The texture folder's own converter first, then the search path. Empty
// when there is none.
QString FindConverter(const QString& textureFolder)
{
    const QString local = QDir(textureFolder).filePath(ConverterName);
    // One that is there but cannot run is used all the same, so its failure
    // reaches the player instead of another converter running in its place.
    if (QFileInfo(local).isFile())
        return local;
    return QStandardPaths::findExecutable(ConverterName);
}

// Empty when the converter started, otherwise why it did not.
QString StartConverter(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return {};
    const QString reason = process.errorString();
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

QString TeamLabel(const vyr::EditSet& set, int team)
{
    const std::string name = vyr::TextOf(set.TeamName[team]);
    return name.empty() ? QStringLiteral("team %1").arg(team) : FromBytes(name);
}

// Teams that share one reason, in team order.
struct NotStarted {
    QString reason;
    QStringList teams;
};

void Note(std::vector<NotStarted>& notStarted, const QString& reason, const QString& team)
{
    for (auto& entry : notStarted) {
        if (entry.reason == reason) {
            entry.teams << team;
            return;
        }
    }
    notStarted.push_back({reason, {team}});
}

QString NotStartedMessage(const std::vector<NotStarted>& notStarted)
{
    QStringList lines{QString::fromLatin1(vyr::msg::ConverterNotStarted)};
    for (const auto& entry : notStarted)
        lines << entry.teams.join(QStringLiteral(", ")) + QStringLiteral(": ") + entry.reason;
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

const vyr::Table<std::string_view, 1, vyr::TeamCount> TextureName = [] {
    vyr::Table<std::string_view, 1, vyr::TeamCount> table;
    for (int t = 1; t <= vyr::TeamCount; ++t)
        table[t] = TextureFiles[static_cast<std::size_t>(t - 1)];
    return table;
}();

QString TextureFolder(const vyr::EditSet& set)
{
    return FromPath(set.GamePath().Str()) + QStringLiteral("gamejams");
}

JamRunOutcome RunVyrjam(vyr::EditSet& set, Prompter& prompter, QWidget* parent, const ProgressWatcher& watch)
{
    JamRunOutcome outcome;
    auto progress = std::make_unique<TJamProgressDlg>(parent);
    progress->show();
    // Lets the window appear; the player's input waits until the command is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (watch)
        watch(*progress);

    ChangeDirectory(QFile::encodeName(TextureFolder(set)).toStdString());
    const QString workingDirectory = QDir::currentPath();
    const QString converter = FindConverter(workingDirectory);

    std::vector<NotStarted> notStarted;
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string bitmap = set.BitmapName[t].Str();
        if (vyr::FileNamePart(bitmap).empty())
            continue;
        const QStringList arguments{QStringLiteral("-b") + FromPath(bitmap),
                                    QStringLiteral("-j") + FromBytes(TextureName[t]), QStringLiteral("/y")};
        const QString reason =
            converter.isEmpty()
                ? QString::fromStdString(vyr::msg::ConverterNotFound(workingDirectory.toStdString()))
                : StartConverter(converter, arguments, workingDirectory);
        if (reason.isEmpty()) {
            outcome.started.push_back(t);
        } else {
            outcome.notStarted.push_back(t);
            Note(notStarted, reason, TeamLabel(set, t));
        }
        for (int v = 100 * t / vyr::TeamCount; v <= 100 * (t + 1) / vyr::TeamCount - 5; ++v)
            progress->SetProgress(v);
    }

    // StartDir holds the file system's own bytes.
    std::optional<vyr::IoError> restoreError;
    try {
        ChangeDirectory(set.StartDir);
    } catch (const vyr::IoError& error) {
        restoreError = error;
    }
    progress.reset();

    if (!notStarted.empty())
        prompter.ShowError(NotStartedMessage(notStarted));
    if (restoreError)
        throw *restoreError;
    return outcome;
}
