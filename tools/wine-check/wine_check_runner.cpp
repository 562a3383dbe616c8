// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the editor's converter runner, RunVyrjam, on a set of awkward bitmap
// names with a Windows stand-in converter (vyrjam_check.c) through the real
// Wine, and checks what reached the converter: every argument exactly as the
// set stores it, the texture folder as its working folder, and every
// texture file written. Once with the converter in the texture folder, once
// with it on the PATH; then once more under the C locale, where only the
// difference is shown.
//
//   wine_check_runner CONVERTER.exe WORK-FOLDER
//
// Exits 0 when everything arrived, 1 when something did not, 2 on wrong use.

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bitmaps/jam_runner.h"
#include "model/defaults.h"
#include "model/edit_set.h"
#include "widgets/prompter.h"

namespace {

// Every message the runner gives, printed and kept.
class PrintingPrompter final : public Prompter {
public:
    void ShowError(const QString& text) override { Keep(QStringLiteral("error"), text); }
    void ShowInformation(const QString& text) override { Keep(QStringLiteral("information"), text); }
    Answer AskSaveChanges() override { return Answer::Cancel; }
    bool Confirm(const QString&) override { return false; }
    std::optional<QString> PickOpenFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> PickSaveFile(const FileRequest&) override { return std::nullopt; }

    QStringList messages;

private:
    void Keep(const QString& kind, QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n    "));
        std::cout << "  message (" << kind.toStdString() << "): " << text.toStdString() << "\n";
        messages << text;
    }
};

// Bytes as a reader sees them: control characters and the backslash escaped.
std::string Shown(const std::string& bytes)
{
    std::string shown;
    for (const unsigned char c : bytes) {
        if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return "[" + shown + "]";
}

std::string Unhex(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

struct Log {
    bool present = false;
    std::string commandLine, folder, unixFolder, bitmap;
    std::vector<std::string> arguments;
};

Log ReadLog(const std::string& path)
{
    Log log;
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return log;
    log.present = true;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        const QByteArray key = line.left(blank);
        const std::string value = Unhex(line.mid(blank + 1));
        if (key == "cmdline")
            log.commandLine = value;
        else if (key == "arg")
            log.arguments.push_back(value);
        else if (key == "cwd")
            log.folder = value;
        else if (key == "unixcwd")
            log.unixFolder = value;
        else if (key == "bitmap")
            log.bitmap = value;
    }
    return log;
}

bool MakeFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool CopyExecutable(const std::string& from, const std::string& to)
{
    if (!QFile::copy(QString::fromUtf8(from.c_str()), QString::fromUtf8(to.c_str())))
        return false;
    return ::chmod(to.c_str(), 0755) == 0;
}

std::string RealPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> whole(::realpath(path.c_str(), nullptr), &std::free);
    return whole ? std::string(whole.get()) : path;
}

// The awkward bitmap names, one a team, each kept as UTF-8 bytes; `pics`
// is the folder that holds them.
std::vector<std::string> BitmapNames(const std::string& pics)
{
    return {
        pics + "/my car.bmp",         // blanks
        pics + "/say \"hi\".bmp",     // quotes
        pics + "/back\\\"quote.bmp",  // backslash before a quote
        pics + "/trailing\\",         // a trailing backslash
        pics + "/blank trailing \\",  // a blank and a trailing backslash
        pics + "/tab\there.bmp",      // a tab
        pics + "/semi;amp&.bmp",      // ; and &
        pics + "/J\xC3\xB6rg \xC3\x91"
               "and\xC3\xBA \xE2\x82\xAC.bmp",   // UTF-8: Jörg Ñandú €
        pics + "/\xE6\x97\xA5\xE6\x9C\xAC.bmp",  // UTF-8: 日本
        pics + "/two\\\\\" q.bmp",               // two backslashes, a quote, a blank
        pics + "/100% ^caret!.bmp",              // characters cmd.exe would act on
        pics + "/plain.bmp",
        "C:\\pics\\car 13.bmp",  // a Windows name, as a set from Windows holds it
        pics + "/'single' quotes.bmp",
    };
}

bool IsAscii(const std::string& text)
{
    for (const unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// One run of the runner. `strict`: every difference is a failure; otherwise
// differences are shown only.
bool Round(const char* title, const std::string& converter, const std::string& base, bool onPath, bool strict,
           const std::string& gameName = "vyr spiel \xC3\xBC;&'")
{
    std::cout << "\n== " << title << " ==\n";
    const std::string game = base + "/" + gameName;
    const std::string textures = game + "/gamejams";
    const std::string pics = base + "/pics";
    const std::string bin = base + "/bin";
    if (!MakeFolder(base) || !MakeFolder(game) || !MakeFolder(textures) || !MakeFolder(pics) || !MakeFolder(bin)) {
        std::cout << "FAIL  cannot make the folders under " << base << "\n";
        return false;
    }
    const std::string installed = (onPath ? bin : textures) + "/vyrjam.exe";
    if (!CopyExecutable(converter, installed)) {
        std::cout << "FAIL  cannot copy the converter to " << installed << "\n";
        return false;
    }
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    if (onPath)
        ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    std::cout << "converter: " << installed << "\n";

    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(game + "/");
    const std::vector<std::string> names = BitmapNames(pics);
    bool ok = true;
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string& name = names[static_cast<std::size_t>(t - 1)];
        if (name.size() > vyr::ShortString::MaxLength) {
            std::cout << "FAIL  bitmap name of team " << t << " is too long for the set: " << Shown(name) << "\n";
            return false;
        }
        set.BitmapName[t].Assign(name);
        if (name.front() == '/') {
            QFile picture(QString::fromUtf8(name.c_str()));
            if (picture.open(QIODevice::WriteOnly))
                picture.write("BM stand-in bitmap\n");
        }
    }

    PrintingPrompter prompter;
    QElapsedTimer clock;
    clock.start();
    const JamWatchTimes times{std::chrono::minutes(3), std::chrono::milliseconds(100)};
    const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, times);
    std::cout << "started: " << outcome.started.size() << " converters in " << clock.elapsed() << " ms\n";
    while (outcome.watcher && !outcome.watcher->Reported() && clock.elapsed() < 4LL * 60 * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    std::cout << "all ended after " << clock.elapsed() << " ms\n";
    if (onPath)
        ::setenv("PATH", oldPath.c_str(), 1);
    if (outcome.started.size() != static_cast<std::size_t>(vyr::TeamCount)) {
        std::cout << "FAIL  only " << outcome.started.size() << " of 14 converters started\n";
        ok = false;
    }
    if (strict && !prompter.messages.isEmpty()) {
        std::cout << "FAIL  the runner reported a failure\n";
        ok = false;
    }

    const std::string folder = RealPath(textures);
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string jam(TextureName[t]);
        const std::string bitmap = set.BitmapName[t].Str();
        const Log log = ReadLog(textures + "/" + jam + ".log");
        const std::vector<std::string> expected{"-b" + bitmap, "-j" + jam, "/y"};
        std::vector<std::string> problems;
        if (!log.present) {
            problems.push_back("no log: the converter did not run");
        } else {
            if (log.arguments != expected) {
                std::string got;
                for (const std::string& a : log.arguments)
                    got += " " + Shown(a);
                problems.push_back("arguments" + got);
            }
            if (log.unixFolder != folder)
                problems.push_back("working folder " + Shown(log.unixFolder) + ", not " + Shown(folder));
        }
        struct stat info {};
        if (::stat((textures + "/" + jam).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            problems.push_back(jam + " was not written");
        const bool fine = problems.empty();
        const char* word = fine ? "ok  " : strict ? "FAIL" : "diff";
        std::cout << word << "  team " << t << " " << Shown(expected[0]) << " -> " << jam << "\n";
        if (log.present && (strict || !fine))
            std::cout << "        command line " << Shown(log.commandLine) << "\n"
                      << "        folder " << Shown(log.folder) << ", bitmap " << log.bitmap << "\n";
        for (const std::string& problem : problems)
            std::cout << "        " << problem << "\n";
        if (!fine && !strict && IsAscii(bitmap) && IsAscii(folder))
            std::cout << "        (an ASCII name should arrive under any locale)\n";
        if (!fine && strict)
            ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: wine_check_runner CONVERTER.exe WORK-FOLDER\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::cout.setf(std::ios::unitbuf);  // in order with what Wine writes
    QApplication app(argc, argv);
    const std::string converter = argv[1];
    const std::string work = argv[2];
    if (!MakeFolder(work)) {
        std::cout << "wine-check: FAILED: cannot make " << work << "\n";
        return 1;
    }

    bool ok = Round("converter in the texture folder (UTF-8 locale)", converter, work + "/folder", false, true);
    ok = Round("converter on the PATH (UTF-8 locale)", converter, work + "/path", true, true) && ok;

    // What the README warns of: under the C locale Wine reads the bytes of
    // a non-ASCII name as other characters, and cannot even open a
    // converter in a folder with such a name. Shown, not judged.
    const QByteArray lcAll = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    Round("LC_ALL=C, an ASCII game folder (shown only)", converter, work + "/c-ascii", false, false, "vyr game");
    Round("LC_ALL=C, the game folder above (shown only)", converter, work + "/c-locale", false, false);
    qputenv("LC_ALL", lcAll);

    std::cout << "\n" << (ok ? "wine-check: PASSED" : "wine-check: FAILED") << "\n";
    return ok ? 0 : 1;
}
