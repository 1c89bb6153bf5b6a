#include "player/app/StartArguments.h"

namespace lumora {
namespace {

// The options QApplication takes out of the command line on X11, each with whether the next word
// is its value. Qt reads "--name" as "-name", and "-style=fusion" as "-style fusion".
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-nograb", false},
    {"-dograb", false},
};
// Taken only in the "-option=value" form.
constexpr const char* kQtJoinedOptions[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// The number of words a Qt option at words[i] takes (itself and its value); 0 when it is none.
qsizetype QtOptionLength(const QStringList& words, qsizetype i) {
    QString word = words[i];
    if (word.startsWith(QLatin1String("--"))) word.remove(0, 1);
    for (const char* prefix : kQtJoinedOptions)
        if (word.startsWith(QLatin1String(prefix))) return 1;
    for (const QtOption& option : kQtOptions) {
        if (word != QLatin1String(option.name)) continue;
        return option.takesValue && i + 1 < words.size() ? 2 : 1;
    }
    return 0;
}

}  // namespace

StartRequest ParseStartArguments(const QStringList& arguments) {
    StartRequest request;
    if (arguments.value(0) == u"--remote") {
        request.What = StartRequest::Kind::Remote;
        request.Arguments = arguments.mid(1);
        return request;
    }
    for (qsizetype i = 0; i < arguments.size();) {
        const QString& word = arguments[i];
        if (word == u"--") {
            request.Arguments += arguments.mid(i + 1);
            break;
        }
        if (word == u"--help" || word == u"--version") {
            request = StartRequest{};
            request.What =
                word == u"--help" ? StartRequest::Kind::Help : StartRequest::Kind::Version;
            return request;
        }
        if (const qsizetype length = QtOptionLength(arguments, i)) {
            i += length;
            continue;
        }
        if (word.startsWith(QLatin1String("--")) && request.What != StartRequest::Kind::Usage) {
            request.What = StartRequest::Kind::Usage;
            request.Problem = QStringLiteral("unknown option ") + word;
        }
        request.Arguments.append(word);
        ++i;
    }
    return request;
}

}  // namespace lumora
