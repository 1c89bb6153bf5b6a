// A scratch folder for tests that writes text files the way discs hold them (CR LF lines).
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace lumora::test {

class TempDisc {
  public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString folder() const { return dir_.path() + u'/'; }

    // Writes lines joined by CR LF (with a final CR LF), encoded as given.
    QString write(const QString& name, const QStringList& lines, bool utf8 = false) const {
        return writeBytes(name, Encode(lines.join(QStringLiteral("\r\n")) + "\r\n", utf8));
    }

    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        return file;
    }

  private:
    static QByteArray Encode(const QString& text, bool utf8) {
        return utf8 ? text.toUtf8() : text.toLatin1();
    }

    QTemporaryDir dir_;
};

}  // namespace lumora::test
