// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the accessibility layer hands a screen reader, caught as it goes out.

#include <QAccessible>
#include <QString>
#include <vector>

class QObject;

struct AccessibilityEvent {
    QAccessible::Event type;
    const QObject* object;
    // The object's name and value as a screen reader reads them when the event comes.
    QString name;
    QString value;
};

// While one lives, the accessibility layer is switched on (as a screen
// reader switches it on) and every event it sends is kept here instead.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    std::vector<AccessibilityEvent> events;

    // The events of `type` about `object`, the names they carried in order.
    QStringList NamesOf(QAccessible::Event type, const QObject* object) const;
};
