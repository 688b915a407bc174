#pragma once

#include <memory>

class KOZMainV2Protocol;

// The home feed fetched during start-up, kept for the home screen's first
// build; the home screen takes it once and clears it. Main thread only.
std::shared_ptr<KOZMainV2Protocol>& startupMainV2Protocol();
