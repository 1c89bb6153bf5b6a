// The movie model as one JSON object keyed by the model's field names (for lumo-check and the
// player's --remote state).
#pragma once

#include <QJsonObject>

#include "player/disc/DiscDescription.h"

namespace lumora {

QJsonObject DiscDescriptionToJson(const DiscDescription& disc);

}  // namespace lumora
