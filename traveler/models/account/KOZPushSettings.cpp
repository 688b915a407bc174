#include "traveler/models/account/KOZPushSettings.h"

bool KOZPushSettingsProtocol::event() const { return json()["event"].boolValue(); }
