// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the main window and its controllers share: its glyphs,
// its file dialogs' filter and the lengths the set keeps. For those files alone.

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <cstddef>
#include <string>

#include "model/files/file_io.h"
#include "model/layout/edit_set.h"
#include "widgets/png_icon.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace main_form {

inline constexpr int HintDelayMs = 2000;
inline constexpr std::size_t MaxPathLength = 79;
inline constexpr std::size_t MaxDescriptionLength = vyr::DescriptionLimit;

inline QString EditorFileFilter()
{
    return QCoreApplication::translate("TMainForm", "Zazir save (*.vye)");
}
inline QString EditorFileSuffix()
{
    return QStringLiteral("vye");
}

// The program's own glyphs, drawn for it (src/resources/glyphs/NAME.svg,
// rendered by scripts/render-icons). The desktop's icon theme is not asked:
// the buttons look the same on every desktop, and looking through a theme
// costs start-up more than the whole toolbar.
inline QIcon Glyph(const char* name)
{
    return PngIcon(QStringLiteral(":/glyphs/") + QLatin1String(name));
}

inline std::string Cut(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// A set file to open or save, in the folder of the set's own file, under its name.
inline FileRequest SetFileRequest(const vyr::EditSet& set)
{
    FileRequest request;
    request.folder = FromPath(vyr::FolderPart(set.CurrentFileName));
    request.fileName = FromPath(Cut(vyr::FileNamePart(set.CurrentFileName), MaxPathLength));
    request.filter = EditorFileFilter();
    request.defaultSuffix = EditorFileSuffix();
    return request;
}

}  // namespace main_form
