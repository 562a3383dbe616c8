// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_converter.h"

#include <QCoreApplication>
#include <QFile>

bool InstallTextureWriter(const QString& path)
{
    // QFile::copy refuses to overwrite, so an earlier file has to go first.
    QFile::remove(path);
#ifdef _WIN32
    return QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/test_vyrjam.exe"), path);
#else
    QFile script(path);
    // The script strips -j from its second argument: "-jcar.tex" creates an empty car.tex.
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\ntouch \"${2#-j}\"\n") < 0)
        return false;
    script.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
}
