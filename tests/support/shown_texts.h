// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a window shows a player, and which of them no translation gave:
// for the test that a language is spoken in every window, which catches a
// text never marked for translation and a class whose translation context
// differs from the one lupdate recorded (its texts then stay English).

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// Every text of the window a player reads: its title, the labels, buttons,
// group boxes and tabs, the menus of its menu bar and buttons, the items and
// headers of its lists, trees and tables, the items of its list boxes, the
// place holders of its edits, and the tool tips; each once, its mnemonic
// taken out ("&Open" as "Open"). What the player typed (an edit's text) is
// not among them.
QStringList ShownTexts(QWidget* window);

// The texts of one language's translation file, each a pattern that a shown
// text matches with any value in place of its arguments (%1, %n).
class Translations {
public:
    // Every translation of a .ts file, finished or not, each plural form.
    static Translations FromTs(const QString& tsText);
    // A text that shows as it stands (Qt's own translation of a standard button).
    void Add(const QString& text);
    // The shown text is one of the translations, arguments filled in.
    bool Gave(const QString& shown) const;
    int Count() const { return static_cast<int>(patterns_.size()); }

private:
    std::vector<QRegularExpression> patterns_;
};

// The texts of `shown` that hold a letter, are none of `kept` and no
// translation gave.
QStringList Untranslated(const QStringList& shown, const Translations& translations, const QStringList& kept);
