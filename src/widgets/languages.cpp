// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/languages.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

// Keeps one fixed list of languages, picks a code from it, and swaps the application's translators
// to match. ChooseLanguage only decides; UseLanguage does the installing, takes its code without
// checking it against the list, and records it for LanguageInUse. The installed translators and
// the code in use live in function-local statics that last for the run.
struct ShippedLanguage {
    const char* code;
    const char* name;  // UTF-8
    bool complete;
};

// Made by the build from translations/languages.
constexpr ShippedLanguage Shipped[] = {
#include "widgets/shipped_languages.inc"
};

// Owns the installed translators, since QCoreApplication keeps only pointers to them.
std::vector<std::unique_ptr<QTranslator>>& Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

QString& InUse()
{
    static QString inUse = QStringLiteral("en");
    return inUse;
}

// A file that does not load is skipped silently, so a language without its own Qt texts still gets
// the rest.
void Install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

}  // namespace

const std::vector<EditorLanguage>& EditorLanguages()
{
    static const std::vector<EditorLanguage> languages = [] {
        std::vector<EditorLanguage> all{{QStringLiteral("en"), QStringLiteral("English"), true}};
        for (const ShippedLanguage& language : Shipped)
            all.push_back({QString::fromLatin1(language.code), QString::fromUtf8(language.name), language.complete});
        return all;
    }();
    return languages;
}

// The match is exact and case-sensitive: "de" can match where "DE" cannot. ChooseLanguage lowers
// the system's tags before asking, but passes `chosen` as given.
bool IsEditorLanguage(const QString& code)
{
    const auto& all = EditorLanguages();
    return std::any_of(all.begin(), all.end(), [&](const EditorLanguage& language) { return language.code == code; });
}

QString ChooseLanguage(const QString& chosen, const QStringList& uiLanguages)
{
    if (IsEditorLanguage(chosen))
        return chosen;
    for (const QString& tag : uiLanguages) {
        // "de-CH", "de_CH", "de": the language is what stands before the region.
        QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (IsEditorLanguage(language))
            return language;
    }
    return QStringLiteral("en");
}

void UseLanguage(const QString& code, const QString& qtFolder, const QString& ownFolder)
{
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    Install(QStringLiteral("vyr_en"), ownFolder);
    if (code != QLatin1String("en")) {
        Install(QStringLiteral("qtbase_") + code, qtFolder);
        Install(QStringLiteral("vyr_") + code, ownFolder);
    }
    // Recorded even when no file for the code was loaded.
    InUse() = code;
}

QString LanguageInUse()
{
    return InUse();
}
