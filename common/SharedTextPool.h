// Many short texts read at once (a subtitle file's cues, a description's values), kept end to end
// in a few large blocks. Each text handed out is an ordinary QString that shares its block, as a
// copy of a QString shares its data: ten thousand cues take a handful of allocations instead of
// ten thousand, and a text outlives the pool safely (its block is freed with the last text in
// it). Writing to a text copies it first, as for any shared QString.
#pragma once

#include <QString>
#include <QStringView>

namespace lumora {

class SharedTextPool {
  public:
    SharedTextPool() = default;
    SharedTextPool(const SharedTextPool&) = delete;
    SharedTextPool& operator=(const SharedTextPool&) = delete;

    // A copy of text, stored in the current block, or in a new one when it does not fit. The
    // copy ends in a '\0' in the block, like any QString's data.
    QString Add(QStringView text);

  private:
    void StartBlock(qsizetype capacity);

    QString::DataPointer block_;  // the whole block; its size is the part used
    qsizetype capacity_ = 0;
};

}  // namespace lumora
