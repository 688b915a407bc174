#include "traveler/features/search/legacy/KOZSearchNearbyInstantBookingTableViewCell.h"

KOZSearchNearbyInstantBookingTableViewCell::~KOZSearchNearbyInstantBookingTableViewCell() = default;
