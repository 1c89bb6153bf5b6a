#include "authoring/editor/DescriptionFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/system/TextFile.h"

namespace lumora {

std::optional<PaneTexts> ReadDescriptionPanes(const QString& path, QString& error,
                                              bool* picturesMove) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.contains('\0')) {
        error = QStringLiteral("This is not a text file.");
        return std::nullopt;
    }
    const QStringList lines = SplitTextLines(DecodeSystemText(bytes));
    if (picturesMove) *picturesMove = PicturesBeforeMenuFolder(lines);
    return SplitIntoPanes(lines);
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

namespace lumora {

bool FormatDescriptionFile(const QString& in, const QString& out, QString& error,
                           bool* picturesMove) {
    const std::optional<PaneTexts> panes = ReadDescriptionPanes(in, error, picturesMove);
    if (!panes) return false;
    return WriteDescriptionPanes(out.isEmpty() ? in : out, *panes, error);
}

}  // namespace lumora
