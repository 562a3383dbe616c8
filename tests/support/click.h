// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clicks a window's push button by its object name, as a player would; a
// missing button ends the run with its name (see find.h).

#include <QPushButton>
#include <QTest>

#include "support/find.h"

inline void Click(const QObject& parent, const char* name)
{
    QTest::mouseClick(Find<QPushButton>(parent, name), Qt::LeftButton);
}
