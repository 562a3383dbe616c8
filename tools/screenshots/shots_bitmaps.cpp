// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>

#include "bitmaps/bitmap_dlg.h"
#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_running_dlg.h"
#include "bitmaps/jams_dlg.h"
#include "model/text/messages.h"
#include "registry.h"
#include "widgets/text.h"

namespace {

// A team livery in 256 colours, wider than the viewer's picture box.
QString MakeLivery(const std::string& folder)
{
    // Drawn in 32-bit colour because QPainter cannot paint on an indexed image; the reduction to a
    // colour table comes last.
    QImage picture(320, 200, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 40, 120));
    // The yellow band covers rows 70 to 109 and the red one rows 115 to 126, so five rows of blue
    // stay between them.
    painter.fillRect(QRect(0, 70, 320, 40), QColor(250, 200, 0));
    painter.fillRect(QRect(0, 115, 320, 12), QColor(220, 30, 30));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    // Centred in the left 256 of the 320 pixels, so the middle of the text is at x = 128 and not
    // at the picture's own middle, 160.
    painter.drawText(QRect(0, 10, 256, 50), Qt::AlignCenter, QStringLiteral("PACIFICA 14"));
    // Ends the painting before the picture is converted, so that no painter is still active on it.
    painter.end();
    QString file = QString::fromStdString(folder) + QStringLiteral("/pacifica.bmp");
    // Indexed8 holds at most 256 colours in a table, which makes this an 8-bit bitmap.
    picture.convertToFormat(QImage::Format_Indexed8).save(file, "BMP");
    return file;
}

// Stores paths only: no file is created for them, and the names at other indexes stay as the
// sample set left them. Fixed paths keep the pictures the same on every machine.
void FillBitmapNames(vyr::EditSet& set)
{
    set.BitmapName[1].Assign("/home/player/vyr-liveries/halcyon.bmp");
    set.BitmapName[6].Assign("/home/player/vyr-liveries/lotus-gray-1996.bmp");
    set.BitmapName[11].Assign("/home/player/vyr-liveries/westmark.bmp");
    set.BitmapName[14].Assign("/home/player/vyr-liveries/pacifica.bmp");
}

}  // namespace

REGISTER_SHOT("team_bitmaps", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    FillBitmapNames(c.set);
    return std::make_unique<TJamsDlg>(c.set, c.prompter);
});

// Names from other systems: a team with '&', a path in UTF-8 and one whose
// bytes are Latin-1, both shown whole.
REGISTER_SHOT("team_bitmaps_texts", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    FillBitmapNames(c.set);
    // A widget that took '&' as a shortcut mark or the tags as rich text would drop characters
    // here, and the picture would show it.
    vyr::StoreText(c.set.TeamName[2], "B&R <i>R</i>");
    // The literal is split before the 'd' because a hex escape takes in every hex digit that
    // follows: joined, \xB3 and d would be read as the single escape \xB3d.
    c.set.BitmapName[2].Assign("/home/p/\xC5\x81\xC3\xB3"
                               "d\xC5\xBA/b&r.bmp");
    // The byte E9 followed by 'l' is not valid UTF-8, so this path cannot be decoded the way the
    // one above is. No split is needed, as neither 'l' nor 'r' is a hex digit.
    c.set.BitmapName[3].Assign("/home/p/sp\xE9l/j\xF6rg.bmp");
    return std::make_unique<TJamsDlg>(c.set, c.prompter);
});

REGISTER_SHOT("bitmap_viewer", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto viewer = std::make_unique<TBitmapDlg>(c.prompter);
    // The livery is written to the scratch folder first, then its path goes to the viewer as bytes
    // in the encoding Qt uses for file names.
    viewer->ShowFile(QFile::encodeName(MakeLivery(c.scratchDir)).toStdString());
    return viewer;
});

REGISTER_SHOT("converting_progress", [](ShotContext&) -> std::unique_ptr<QWidget> {
    auto progress = std::make_unique<TJamProgressDlg>();
    // Four updates in a row, 42, 43, 44 and 45; the picture is taken after the last.
    for (int v = 42; v <= 45; ++v)
        progress->SetProgress(v);
    return progress;
});

// Two converters still going, on the first run in a new Wine prefix.
REGISTER_SHOT("converters_running", [](ShotContext&) -> std::unique_ptr<QWidget> {
    auto running = std::make_unique<TJamRunningDlg>();
    // The times are given as fixed values, not measured, so both rows read the same in every run.
    running->ShowRows({{QStringLiteral("Lotus Gray"), std::chrono::seconds(42)},
                       {QStringLiteral("Pacifica"), std::chrono::seconds(42)}});
    running->SetNote(ShownText(vyr::msg::WinePrefixNew("/home/player/.wine")));
    return running;
});

namespace {

// A message as the editor's message boxes show it.
std::unique_ptr<QWidget> MessageShot(const QStringList& lines)
{
    // The box is only built here, never run with exec(), which would block until someone answered;
    // main shows and grabs it like any other widget.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Error"),
                                             lines.join(QLatin1Char('\n')), QMessageBox::Ok);
    // Without this Qt would guess the format from the text and could take a name with tags in it
    // for rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace

REGISTER_SHOT("converter_not_started", [](ShotContext&) -> std::unique_ptr<QWidget> {
    // The teams that share a reason, then the reason, as the runner writes them.
    const QStringList teams({QStringLiteral("Halcyon"), QStringLiteral("Lotus Gray"), QStringLiteral("Pacifica")});
    // Both values go into one arg() call, which fills %1 and %2 in a single pass; with two chained
    // calls a "%2" inside a team name would be replaced as well. In English the second line begins
    // "Halcyon, Lotus Gray, Pacifica: ".
    return MessageShot(
        {ShownText(vyr::msg::ConverterNotStarted),
         QCoreApplication::translate("JamRunner", "%1: %2")
             .arg(teams.join(QCoreApplication::translate("JamRunner", ", ")),
                  ShownText(vyr::msg::ConverterNoHandler("/home/player/vyr/gamejams/vyrjam.exe", true)))});
});

REGISTER_SHOT("converter_report", [](ShotContext&) -> std::unique_ptr<QWidget> {
    // A team's line as the watcher writes it: the team, then its reasons.
    const auto line = [](const char* team, const QStringList& reasons) {
        return QCoreApplication::translate("JamWatcher", "%1: %2")
            .arg(QLatin1String(team), reasons.join(QCoreApplication::translate("JamWatcher", "; ")));
    };
    // A heading and then one line for each team. Halcyon has two reasons, so its line also shows
    // the "; " between them.
    return MessageShot({ShownText(vyr::msg::ConverterFailed),
                        line("Halcyon", {ShownText(vyr::msg::ConverterExited(5)),
                                         ShownText(vyr::msg::TextureMissing("williams.jam"))}),
                        line("Lotus Gray", {ShownText(vyr::msg::ConverterStopped)}),
                        line("Pacifica", {ShownText(vyr::msg::ConverterStopped)})});
});
