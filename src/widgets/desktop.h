// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows meet differently on Linux and on Windows
// (desktop_posix.cpp, desktop_win.cpp, chosen by the build).

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

namespace desktop {

// The name of the local file a dropped address stands for, as the file layer
// takes it; nothing for an address that is no local file. On Linux the
// name's bytes as the address carries them, so a name in another character
// set than the desktop's stays the same file; on Windows, where names are
// UTF-16, its UTF-8 ("C:\sets\a.vye", "\\server\share\a.vye").
std::optional<std::string> LocalFileOf(const QUrl& url);

// Gives the application the system's sans-serif window font by its own name
// where the default names a font the system only maps (Windows' "MS Shell
// Dlg 2", which Wine leaves to a serif face): "Segoe UI", or "Tahoma" where
// that is missing, and under Wine without either a sans face of the system
// it runs on. Nothing changes on Linux.
void UseWindowFont();

// Writes the answer to --help and --version, or the error of a wrong command
// line (`toError`), for whoever started the editor: on Linux to the standard
// output or error. On Windows the editor is a window program, which gets no
// console of its own: what the starter redirected (a file, a pipe) gets the
// UTF-8 text, and otherwise it goes into the console of the cmd or
// PowerShell it was started from. Started from Explorer, nothing is shown.
void WriteForStarter(const std::string& text, bool toError);

// The name of the mark a running editor holds, which the installer and the
// uninstaller look for before they touch the program's files: on Windows a
// named mutex of the player's session. The installer spells it too
// (packaging/windows/vyr-editor.nsi).
inline constexpr char RunningMarkName[] = "Local\\VyrEditor.Running";

// Holds that mark until the program ends (on Windows; nothing on Linux,
// where the package manager replaces files under a running program safely).
void HoldRunningMark();

// The folder Qt's own translations (qtbase_de.qm, ...) are read from: on
// Linux Qt's translations folder (Debian's qt6-translations-l10n); on Windows
// the folder "translations" beside the program, which the zip and the
// installer fill.
QString QtTranslationsFolder();

}  // namespace desktop
