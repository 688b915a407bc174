#pragma once

#include "platform/foundation/dates/Date.h"

// Writes the settings every launch expects to find: under each key with a
// launch default that holds no value readable as its type, the default; a
// value already stored is never overwritten. Start-up calls it once per
// launch, before anything reads these keys. `launchTime` dates the home
// pop-up banner's "last closed" default two weeks back.
void writeKOZLaunchDefaults(Date launchTime = Date::now());
