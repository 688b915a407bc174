/*
 * Reads a landscape photo's texts and builds its image addresses from the nested "urls" member
 * when urls() is called.
 */
#include "traveler/models/places/KOZLandscape.h"

#include "traveler/models/common/KOZImageUrls.h"

std::optional<std::string> KOZLandscapeProtocol::spotName() const { return json()["spot_name"].optString(); }

std::optional<std::string> KOZLandscapeProtocol::originFrom() const { return json()["origin_from"].optString(); }

std::shared_ptr<KOZImageUrls> KOZLandscapeProtocol::urls() const { return makeModel<KOZImageUrls>(json()["urls"]); }
