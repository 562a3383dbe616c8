// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_languages.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

#include "widgets/desktop.h"
#include "widgets/languages.h"

// Runs window tests once per editor language: the rows carry the code, and LanguageScope installs
// that language for the test's body. Its destructor goes to English, not to the language before,
// so scopes must not be nested.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const EditorLanguage& language : EditorLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

QString LanguageRowName(const QString& language, const QString& name)
{
    return language + QStringLiteral(": ") + name;
}

LanguageScope::LanguageScope(const QString& code)
{
    UseLanguage(code, desktop::QtTranslationsFolder());
}

LanguageScope::~LanguageScope()
{
    UseLanguage(QStringLiteral("en"), desktop::QtTranslationsFolder());
}

void PressMnemonic(QWidget* menu, const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        qFatal("no mnemonic in %s", qPrintable(caption));
    const auto at = caption.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
    const QString letter = caption.mid(at + 1, 1).toLower();
    // QKeySequence::mnemonic gives Alt with the letter, but an open menu takes the letter alone,
    // so just the key is sent, with no modifier.
    QTest::sendKeyEvent(QTest::Click, menu, mnemonic[0].key(), letter, Qt::NoModifier);
}
