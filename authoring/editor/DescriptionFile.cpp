#include "authoring/editor/DescriptionFile.h"

#include <QSaveFile>

#include "platform/system/TextFile.h"

namespace lumora {

std::optional<PaneTexts> ReadDescriptionPanes(const QString& path) {
    const std::optional<QStringList> lines = ReadTextFileLines(path);
    if (!lines) return std::nullopt;
    return SplitIntoPanes(*lines);
}

QByteArray EncodeDescription(const QString& text) {
    const QByteArray single = EncodeWindows1252(text);
    if (DecodeSystemText(single) == text) return single;
    return text.toUtf8();
}

bool WriteDescriptionPanes(const QString& path, const PaneTexts& panes, QString& error) {
    QSaveFile file(path);
    const QByteArray bytes = EncodeDescription(JoinPanes(panes));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace lumora
