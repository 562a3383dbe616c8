#pragma once
// Text fields are bytes: shown and stored one byte per character (Latin-1),
// so every byte of a name, a description or a path survives a round trip.

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

inline QString FromBytes(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string ToBytes(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

// File names from the file dialogs and the settings file are the system's
// bytes for that file (UTF-8 here): a Latin-1 mapping would name another file.
inline QString FromPath(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline std::string ToPath(const QString& name)
{
    const QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The description keeps Windows line breaks; the memo shows plain ones.
inline QString DescriptionForDisplay(std::string_view bytes)
{
    return FromBytes(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string DescriptionForStorage(const QString& text)
{
    QString stored = text;
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToBytes(stored);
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
