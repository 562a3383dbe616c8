// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessibility_events.h"

#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibilityEvents* current = nullptr;

void Keep(QAccessibleEvent* event)
{
    if (!current)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    current->events.push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                               iface ? iface->text(QAccessible::Value) : QString()});
}

// The offscreen platform has no screen reader to switch the layer on; until
// it is on, no event goes out at all. This is the switch a bridge to a
// screen reader uses (the toolkit's own accessibility tests use it too).
void SetLayerActive(bool active)
{
    if (QPlatformAccessibility* layer = QGuiApplicationPrivate::platformIntegration()->accessibility())
        layer->setActive(active);
}

}  // namespace

AccessibilityEvents::AccessibilityEvents()
{
    current = this;
    QAccessible::installUpdateHandler(&Keep);
    SetLayerActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    SetLayerActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

QStringList AccessibilityEvents::NamesOf(QAccessible::Event type, const QObject* object) const
{
    QStringList names;
    for (const AccessibilityEvent& e : events)
        if (e.type == type && e.object == object)
            names << e.name;
    return names;
}
