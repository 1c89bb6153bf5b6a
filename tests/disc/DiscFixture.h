// Loads descriptions written line by line into a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "player/disc/DiscReader.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempDisc.h"

namespace lumora::test {

class DiscFixture : public ::testing::Test {
  protected:
    // Writes LUMO.INI from the ID line and the given lines, then loads it.
    bool Load(const QStringList& lines, bool utf8 = false) {
        return LoadFile(QStringList{QStringLiteral("[Lumora Ini File]")} + lines, utf8);
    }
    bool LoadFile(const QStringList& allLines, bool utf8 = false) {
        const QString path = tmp.write(QStringLiteral("LUMO.INI"), allLines, utf8);
        return LoadDiscDescription(*disc, path, messages, hooks);
    }

    std::unique_ptr<DiscDescription> disc = std::make_unique<DiscDescription>();
    RecordingMessages messages;
    DiscLoadHooks hooks;
    TempDisc tmp;
};

}  // namespace lumora::test
