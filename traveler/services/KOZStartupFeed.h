#pragma once

#include "traveler/models/core/Requestable.h"

#include <memory>
#include <optional>

class KOZMainV2Protocol;

// The home feed fetched during start-up, kept for the home screen's first
// build; the home screen takes it once and clears it. Main thread only.
std::shared_ptr<KOZMainV2Protocol>& startupMainV2Protocol();
// Keeps `feed` as the start-up feed of the session under way: asked for
// that session, it is no feed of the next (a log-in by any door asks its own).
void keepStartupFeed(std::shared_ptr<KOZMainV2Protocol> feed);
// The start-up feed, taken: none once the session it was kept for has ended.
std::shared_ptr<KOZMainV2Protocol> takeStartupFeed();

// The home feed (GET /main/content) for these coordinates: while one for the
// same coordinates is on its way for the sign-in under way, a caller of that
// sign-in hears its answer instead of sending another (the start's feed and
// the home's ask once between them); a caller of another sign-in sends its
// own. Each completion runs once, in the order asked.
void askHomeFeed(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
                 KOZRequestCompletion<KOZMainV2Protocol> completion);
// The start's feed, no coordinates, through askHomeFeed: its answer is kept
// as the start-up feed (keepStartupFeed), also when a screen heard it too.
void askStartupFeed();
