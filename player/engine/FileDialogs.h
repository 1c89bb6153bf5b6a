// The standard dialogs of the engine, as the desktop shows them.
#pragma once

#include "player/engine/EngineViews.h"

namespace lumora {

class FileDialogs : public DialogView {
  public:
    std::optional<QString> ChooseFile(const QString& title, const QString& current) override;
};

}  // namespace lumora
