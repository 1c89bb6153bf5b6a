// Copies a secondary audio file to the hard disk in blocks of 2048 bytes, reporting after every
// block and stopping when asked. The copy appears under its name only when it is whole: a
// cancel or a failure (a full disk, a read error) leaves no file behind.
#pragma once

#include <QString>
#include <functional>

namespace lumora {

inline constexpr qint64 kAudioCopyBlock = 2048;

enum class AudioCopyResult { Copied, Cancelled, Failed };

// progress(bytes copied, source size) after each block; returning false cancels. The target's
// folder is made when it is missing.
AudioCopyResult CopyAudioFile(const QString& source, const QString& target,
                              const std::function<bool(qint64, qint64)>& progress);

// The progress bar's value, 0..230, for bytes of total.
int CopyProgress(qint64 bytes, qint64 total);

}  // namespace lumora
