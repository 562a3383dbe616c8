// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pages_on_first_show.h"

#include <QAccessible>
#include <QTabWidget>

// Runs a callback at most once for each notebook page, when the page becomes current or a caller
// asks for it. The tab signal and BuildAll both go through Build, which checks and sets the flags
// in built_. The notebook is the parent, so it deletes this object.
PagesOnFirstShow::PagesOnFirstShow(QTabWidget* notebook, BuildPage build)
    : QObject(notebook), notebook_(notebook), build_(std::move(build))
{
    connect(notebook_, &QTabWidget::currentChanged, this, &PagesOnFirstShow::Build);
}

void PagesOnFirstShow::MarkBuilt(int page)
{
    if (page < 0)
        return;
    // Grows only as far as needed: marking page 3 first gives four flags, the first three false.
    if (static_cast<std::size_t>(page) >= built_.size())
        built_.resize(static_cast<std::size_t>(page) + 1, false);
    built_[static_cast<std::size_t>(page)] = true;
}

bool PagesOnFirstShow::IsBuilt(int page) const
{
    return page >= 0 && static_cast<std::size_t>(page) < built_.size() && built_[static_cast<std::size_t>(page)];
}

void PagesOnFirstShow::Build(int page)
{
    if (page < 0 || page >= notebook_->count() || IsBuilt(page))
        return;
    // Marked first: what the build does may show the page again.
    MarkBuilt(page);
    build_(page);
}

void PagesOnFirstShow::BuildAll()
{
    for (int page = 0; page < notebook_->count(); ++page)
        Build(page);
}

void PagesOnFirstShow::BuildAllForScreenReader()
{
    if (QAccessible::isActive())
        BuildAll();
}
