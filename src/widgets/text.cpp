// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text.h"

#include <QCoreApplication>
#include <limits>

namespace {

QString ShownArg(const vyr::msg::Arg& arg)
{
    using Kind = vyr::msg::Arg::Kind;
    switch (arg.kind) {
    case Kind::Words: return FromMessage(arg.bytes);
    case Kind::Path: return FromPath(arg.bytes);
    case Kind::Name: return FromBytes(arg.bytes);
    case Kind::Message: return arg.message ? ShownText(*arg.message) : QString();
    }
    return {};
}

// %1..%N replaced in one pass, as the core fills them: an argument that holds
// "%2" is left as it is, and a number with no argument stays as written.
QString Filled(const QString& text, const QStringList& args)
{
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            qsizetype end = i + 1;
            qsizetype number = 0;
            while (end < text.size() && text[end].isDigit() && text[end].unicode() < 0x80 && number < 100)
                number = number * 10 + (text[end++].unicode() - '0');
            if (number >= 1 && number <= args.size()) {
                filled += args[number - 1];
                i = end;
                continue;
            }
        }
        filled += text[i++];
    }
    return filled;
}

}  // namespace

QString ShownText(const vyr::msg::Text& text)
{
    const char* context = text.Context();
    const std::string& source = text.SourceText();
    if (context == nullptr || *context == '\0')
        return FromMessage(source);
    const std::optional<long long> count = text.Count();
    const int n = count ? static_cast<int>(std::clamp<long long>(*count, 0, std::numeric_limits<int>::max())) : -1;
    QString translated = QCoreApplication::translate(context, source.c_str(), nullptr, n);
    if (count) {
        QString untranslated = FromUtf8(source);
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
        if (translated == untranslated)
            translated = FromUtf8(vyr::msg::EnglishForm(source, count));
    }
    QStringList args;
    args.reserve(static_cast<qsizetype>(text.Args().size()));
    for (const vyr::msg::Arg& arg : text.Args())
        args << ShownArg(arg);
    return Filled(translated, args);
}
