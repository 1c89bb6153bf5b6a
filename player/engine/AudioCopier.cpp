#include "player/engine/AudioCopier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

#include "platform/system/RegularFile.h"

namespace lumora {

AudioCopyResult CopyAudioFile(const QString& source, const QString& target,
                              const std::function<bool(qint64, qint64)>& progress) {
    // Only a regular file is copied: a device would fill the disk, a FIFO would never end.
    QFile in;
    if (!OpenRegularFile(in, source, std::numeric_limits<qint64>::max()))
        return AudioCopyResult::Failed;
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
