// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of a notebook whose controls a dialog builds when the player
// first shows them (a click on the tab, Ctrl+Tab), when OK needs them, or at
// once while a screen reader runs, which reads the controls of every page;
// once built, a page stays built. Until then the dialog keeps the page's
// place with stand-ins of its size, so that nothing the player sees changes.
// The one mechanism of the names, performance and options dialogs.

#include <QObject>
#include <functional>
#include <vector>

class QTabWidget;

class PagesOnFirstShow : public QObject {
public:
    // `build` puts the controls of a page (its index in the notebook) in
    // place; it runs once for each page, and never for one marked built.
    using BuildPage = std::function<void(int page)>;
    PagesOnFirstShow(QTabWidget* notebook, BuildPage build);

    // The dialog built this page whole itself (the page it shows first).
    void MarkBuilt(int page);
    bool IsBuilt(int page) const;
    // Builds the page now unless it is built.
    void Build(int page);
    // Every page, as OK and the tests need them.
    void BuildAll();
    // Every page, if a screen reader runs; the end of the dialog's constructor calls it.
    void BuildAllForScreenReader();

private:
    QTabWidget* notebook_;
    BuildPage build_;
    std::vector<bool> built_;
};
