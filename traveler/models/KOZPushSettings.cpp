#include "traveler/models/KOZPushSettings.h"

bool KOZPushSettingsProtocol::event() const { return json()["event"].boolValue(); }
