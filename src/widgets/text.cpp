// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text.h"

#include <QCoreApplication>
#include <limits>

namespace {

// Turns a message of the core into the text a window shows: the source is translated, each
// argument is rendered by its kind, and Filled puts the arguments in their places. An argument
// that is itself a message sends ShownArg back to ShownText, so nested messages are translated
// too.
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

// %1..%N replaced in one pass, cut as the core cuts them (vyr::msg::ArgPieces):
// an argument that holds "%2" is left as it is, and a number with no argument
// stays as written.
QString Filled(const QString& text, const QStringList& args)
{
    const QByteArray bytes = text.toUtf8();
    QString filled;
    filled.reserve(text.size());
    for (const vyr::msg::ArgPiece& piece :
         vyr::msg::ArgPieces(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             static_cast<std::size_t>(args.size()))) {
        // Argument numbers start at 1 and 0 marks literal text, so "%2" takes args[1].
        if (piece.arg == 0)
            filled += FromUtf8(piece.literal);
        else
            filled += args[static_cast<qsizetype>(piece.arg - 1)];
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
    // Qt takes an int, so the count is clamped: -3 becomes 0 and 5000000000 becomes 2147483647. -1
    // tells Qt there is no count.
    const int n = count ? static_cast<int>(std::clamp<long long>(*count, 0, std::numeric_limits<int>::max())) : -1;
    QString translated = QCoreApplication::translate(context, source.c_str(), nullptr, n);
    if (count) {
        QString untranslated = FromUtf8(source);
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
        // Without a translation Qt returns the source with %n filled in, so equal texts mean that
        // none was found.
        if (translated == untranslated)
            translated = FromUtf8(vyr::msg::EnglishForm(source, count));
    }
    QStringList args;
    args.reserve(static_cast<qsizetype>(text.Args().size()));
    for (const vyr::msg::Arg& arg : text.Args())
        args << (arg.oneLine ? FromUtf8(vyr::msg::OnOneLine(Utf8Of(ShownArg(arg)))) : ShownArg(arg));
    return Filled(translated, args);
}
