// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A converter for the window suites that writes the texture file it is
// asked for (-jNAME) in its working folder and ends with status 0: a shell
// script on Linux, on Windows the Windows stand-in test_vyrjam.exe built
// beside the suites (tools/wine-check/vyrjam_check.c), which also logs what
// reached it in NAME.log.

#include <QString>

// Puts that converter at `path`; false when it cannot.
bool InstallTextureWriter(const QString& path);
