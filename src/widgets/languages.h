// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the editor speaks, and the translations it installs for one.
// English is the source; the others are those translations/languages lists,
// built into the program as :/i18n/vyr_CODE.qm.

#include <QString>
#include <QStringList>
#include <vector>

struct EditorLanguage {
    QString code;  // "en", "de"
    QString name;  // as its speakers write it: "English", "Deutsch"
    // Every text translated (translations/languages says "complete").
    bool complete = false;
};

// English first, then the translations in the order translations/languages lists them.
const std::vector<EditorLanguage>& EditorLanguages();
bool IsEditorLanguage(const QString& code);

// The language to run in: `chosen` (the command line's or the configuration's
// choice) when it is one of the editor's; else the first of the system's user
// interface languages (QLocale::uiLanguages(): "de-CH", "fr", "en-US") whose
// language the editor speaks; else English.
QString ChooseLanguage(const QString& chosen, const QStringList& uiLanguages);

// Installs the translations of `code` on the application, in this order:
// vyr_en (always: the English plural forms, and English where the language
// lacks a text), then Qt's own qtbase_CODE.qm from `qtFolder` (where it has
// one), then vyr_CODE. The last installed is asked first, so the editor's own
// word wins over Qt's. Those a call before installed are removed first.
// `ownFolder` is where the editor's .qm files are, the resources by default.
void UseLanguage(const QString& code, const QString& qtFolder, const QString& ownFolder = QStringLiteral(":/i18n"));
// The language UseLanguage last installed; "en" before it ran.
QString LanguageInUse();
