#include "traveler/models/account/KOZSubscriptionSettings.h"

#include "traveler/models/account/KOZAuth.h"

bool KOZSubscriptionSettingsProtocol::push() const { return json()["push"].boolValue(); }

bool KOZSubscriptionSettingsProtocol::sms() const { return json()["sms"].boolValue(); }

bool KOZSubscriptionSettingsProtocol::email() const { return json()["email"].boolValue(); }

std::shared_ptr<KOZAuthProtocol> KOZSubscriptionSettingsProtocol::auth() const { return makeModel<KOZAuth>(json()); }
