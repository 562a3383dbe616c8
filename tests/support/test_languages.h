// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window tests that run in every language the editor ships: a column of
// languages for a test's data, the language installed while a test runs, and
// a menu item's mnemonic pressed whatever the language makes it.

#include <QString>
#include <QWidget>

// Adds the column "language" with a row for each of the editor's languages
// ("en", "de", "fr"), each row named by its code. A language whose texts are
// not yet translated shows English, and its rows test that.
void AddLanguageRows();
// The name of a row of one language and one case of a test that crosses
// them: "de: names".
QString LanguageRowName(const QString& language, const QString& name);

// Installs a language's translations (and Qt's own) for as long as it lives;
// English again after.
class LanguageScope {
public:
    explicit LanguageScope(const QString& code);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

// Presses the key of the mnemonic in `caption` ("&Compare with set file...":
// C) on an open menu, as a player does with the menu open.
void PressMnemonic(QWidget* menu, const QString& caption);
