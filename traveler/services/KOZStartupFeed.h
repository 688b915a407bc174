#pragma once

#include <memory>

class KOZMainV2Protocol;

// The home feed fetched during start-up, kept for the home screen's first
// build; the home screen takes it once and clears it. Main thread only.
std::shared_ptr<KOZMainV2Protocol>& startupMainV2Protocol();
// Keeps `feed` as the start-up feed of the session under way: asked for
// that session, it is no feed of the next (a log-in by any door asks its own).
void keepStartupFeed(std::shared_ptr<KOZMainV2Protocol> feed);
// The start-up feed, taken: none once the session it was kept for has ended.
std::shared_ptr<KOZMainV2Protocol> takeStartupFeed();
