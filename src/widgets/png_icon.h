// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon from the program's own PNG images in its resources.

#include <QIcon>
#include <QString>

// BASE.png and, where there is one, BASE@2x.png for screens of twice the
// density (`base` is ":/folder/NAME", without ".png"). Nothing is read until
// the icon is first drawn, and then only the image for that screen's density.
// Both are read by the PNG reader alone: an icon made from a file name, or an
// image read with its format left for Qt to guess, first asks every image
// plugin whether it reads the file, which loads them all.
QIcon PngIcon(const QString& base);
