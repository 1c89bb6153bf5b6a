// A message sink for tests: keeps every popup text in order.
#pragma once

#include <QStringList>

#include "common/MessageSink.h"

namespace lumora::test {

class RecordingMessages : public MessageSink {
  public:
    void ShowMessagePopup(const QString& text, bool /*wait*/) override { texts.append(text); }
    QStringList texts;
};

}  // namespace lumora::test
