#include "player/engine/AudioCopier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace lumora {

AudioCopyResult CopyAudioFile(const QString& source, const QString& target,
                              const std::function<bool(qint64, qint64)>& progress) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return AudioCopyResult::Failed;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) return AudioCopyResult::Failed;
    // Written under a temporary name and put in place whole; dropped unless committed.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return AudioCopyResult::Failed;
    const qint64 total = in.size();
    qint64 copied = 0;
    char block[kAudioCopyBlock];
    while (true) {
        const qint64 read = in.read(block, kAudioCopyBlock);
        if (read < 0) return AudioCopyResult::Failed;
        if (read == 0) break;
        if (out.write(block, read) != read) return AudioCopyResult::Failed;
        copied += read;
        if (progress && !progress(copied, total)) return AudioCopyResult::Cancelled;
    }
    return out.commit() ? AudioCopyResult::Copied : AudioCopyResult::Failed;
}

int CopyProgress(qint64 bytes, qint64 total) {
    constexpr int kRange = 230;
    if (total <= 0) return kRange;
    return static_cast<int>(std::min(bytes, total) * kRange / total);
}

}  // namespace lumora
