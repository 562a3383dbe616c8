// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: the file layer's paths are UTF-8 inside the program and
// UTF-16 for the system. These turn one into the other, and make a path the
// wide file calls take whatever its length.

#include <string>
#include <windows.h>
// windows.h names a system call so; the file layer's own function has that name.
#undef ReplaceFile

namespace vyr::win {

// The bytes by the rule of text_codec.h: UTF-8 where valid, code page 1252 where not.
std::wstring Wide(const std::string& bytes);
std::string Utf8(const std::wstring& wide);

// The path as the wide calls want it: longer than the old 260-character
// limit allows, it becomes an extended-length path (\\?\C:\... or
// \\?\UNC\server\...), made whole first since those take no "." or "..".
std::wstring SystemPath(const std::string& utf8);

// The errno value the editor's texts know for a Windows error code, or 0
// when there is none (the text then gives the code itself).
int ErrnoOf(DWORD code);

}  // namespace vyr::win
