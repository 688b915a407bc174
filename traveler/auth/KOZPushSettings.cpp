/*
 * Reads each push consent from the record's JSON on every call, keeping no copy.
 */
#include "traveler/auth/KOZPushSettings.h"

bool KOZPushSettingsProtocol::messenger() const { return json()["messenger"].boolValue(); }

bool KOZPushSettingsProtocol::reservation() const { return json()["reservation"].boolValue(); }

bool KOZPushSettingsProtocol::event() const { return json()["event"].boolValue(); }
