// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' side of the text rules in model/text/text_codec.h: names and texts
// are one byte per Latin-1 character; paths show their bytes as UTF-8 where
// they are UTF-8 and as Latin-1 characters where not, and go back to exactly
// those bytes when the player did not change them.

#include <QString>
#include <QValidator>
#include <algorithm>
#include <string>
#include <string_view>

#include "model/files/path_text.h"
#include "model/text/errors.h"
#include "model/text/message.h"
#include "model/text/text_codec.h"
#include "model/text/text_field.h"

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8Of(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

inline bool IsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// A name or text field's bytes, one Latin-1 character each.
inline QString FromBytes(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A typed text for reading as a number or a name: its Latin-1 bytes. A text
// with a character outside Latin-1 becomes its UTF-8 form instead, never
// '?': it is no number, and the message that says so shows it as typed.
inline std::string ToBytes(const QString& text)
{
    if (!IsLatin1(text))
        return Utf8Of(text);
    const QByteArray latin1 = text.toLatin1();
    return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

// The bytes to store for a name or a text; a character outside Latin-1 is
// refused with a message rather than stored as something else.
inline std::string ToLatin1Text(const QString& text)
{
    if (!IsLatin1(text))
        throw vyr::VyrError("'" + Utf8Of(text) + "' holds characters that cannot be stored (only Latin-1)");
    return ToBytes(text);
}

// A path's bytes as shown: UTF-8 where valid, Latin-1 characters where not.
inline QString FromPath(std::string_view bytes)
{
    return FromUtf8(vyr::PathAsUtf8(bytes));
}

// A path the player chose or typed, with nothing stored to keep: UTF-8,
// the file system's encoding for the names Qt gives.
inline std::string ToPath(const QString& name)
{
    return Utf8Of(name);
}

// The bytes to store for the path text `shown` in a field that held
// `stored`: `stored` unchanged when `shown` is what FromPath showed of it,
// otherwise UTF-8 cut to `capacity` bytes at a character boundary.
inline std::string ToPath(const QString& shown, std::string_view stored,
                          std::size_t capacity = vyr::ShortString::MaxLength)
{
    return vyr::StoredPath(Utf8Of(shown), stored, capacity);
}

// A text's bytes that are not one of the program's messages (a system's or a
// library's words): read by the path rule, so a path in them shows as a path.
inline QString FromMessage(std::string_view bytes)
{
    return FromPath(bytes);
}

// The one way a window shows a message of the core: its source translated in
// its context (QCoreApplication::translate, the count choosing the plural
// form), then %1..%N filled in one pass, each argument by its own rule: the
// program's words as UTF-8, a path by the path rule, a name of the game one
// Latin-1 character a byte, a message translated in its turn. A verbatim text
// is shown as it stands, by the path rule. Where no translation holds a
// counted source (English, when the English plural forms are not loaded),
// the core's English rule turns its "(s)" into "" or "s".
QString ShownText(const vyr::msg::Text& text);

// Refuses characters outside Latin-1 as they are typed or pasted, so an edit
// for a name, the dial number or the init string holds only what can be
// stored. Nothing is turned into a stand-in.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return IsLatin1(input) ? Acceptable : Invalid; }
};

// The validator of a name's edit: what Latin1Validator refuses, and control
// characters too (a pasted tab or line break, U+0085), which the game draws
// as nothing a player can read. A letter typed or pasted with a separate
// accent ("e" and U+0301, as macOS and some tools write it) is put together
// first, by the core's rule for table cells, so it is taken as the one
// Latin-1 letter it stands for.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString composed = FromUtf8(vyr::ComposedLatin1(Utf8Of(input)));
        if (composed != input) {
            pos = std::max<int>(0, pos - static_cast<int>(input.size() - composed.size()));
            input = composed;
        }
        if (!IsLatin1(input))
            return Invalid;
        return vyr::HoldsControl(ToBytes(input)) ? Invalid : Acceptable;
    }
};

// A name shown by a label with a buddy: '&' stays a character, never a mnemonic.
inline QString NoMnemonic(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The description keeps Windows line breaks; the memo shows plain ones.
inline QString DescriptionForDisplay(std::string_view bytes)
{
    return FromBytes(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A character outside Latin-1 has no byte: it is left out, and the memo,
// shown again from what is stored, refuses it as it is typed or pasted.
inline std::string DescriptionForStorage(const QString& text)
{
    QString stored = text;
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    stored.removeIf([](QChar c) { return c.unicode() > 0xFF; });
    const QByteArray latin1 = stored.toLatin1();
    return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

// ASCII letters only, as the file label has always shown names.
inline QString AsciiLower(const QString& text)
{
    QString lower = text;
    for (QChar& c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lower;
}
