#include "common/SharedTextPool.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace lumora {
namespace {

// Characters per block: large enough that a large file's texts take a few blocks, small enough
// that a text kept after the others are gone holds little memory.
constexpr qsizetype kBlockCharacters = 32 * 1024;

}  // namespace

void SharedTextPool::StartBlock(qsizetype capacity) {
    block_ = QString::DataPointer(QTypedArrayData<char16_t>::allocate(capacity), 0);
    if (!block_.d_ptr()) throw std::bad_alloc();
    capacity_ = capacity;
}

QString SharedTextPool::Add(QStringView text) {
    if (text.isEmpty()) return text.toString();  // null or empty, as the view is
    const qsizetype needed = text.size() + 1;    // the text and its '\0'
    if (!block_.data() || capacity_ - block_.size < needed)
        StartBlock(std::max(kBlockCharacters, needed));
    char16_t* at = block_.data() + block_.size;
    std::memcpy(at, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    at[text.size()] = u'\0';
    block_.size += needed;
    block_.d_ptr()->ref();  // the text below holds the block as well
    return QString(QString::DataPointer(block_.d_ptr(), at, text.size()));
}

}  // namespace lumora
