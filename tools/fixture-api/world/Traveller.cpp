// The traveller's own data, rendered from the catalogue's traveller files.
// Its routes are registered here as they move from the fixture documents.
#include "tools/fixture-api/world/WorldCards.h"

void registerTravellerRoutes(WorldRoutes&) {}
