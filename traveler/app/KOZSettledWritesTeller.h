#pragma once

#include <optional>
#include <string>

// The application's word on a write its account's outbox settled that no
// screen told: when the request layer posts writeSettled and no screen has
// marked the write told (KOZWriteSettlement::markTold) by the end of the
// main-queue turn after the post, one toast says the outcome, once, after the
// "checking" alert said for it is closed wherever it stands. A write
// whose own caller had the answer (the same write typed again) is its
// screen's to say, and one the request layer's shared alert refused
// (saidAlready) is said already. Installed once by the wiring (wireLowerAreas); installing
// again changes nothing. Main thread only.
void tellSettledWritesNobodyTold();

// The line told for a write of `subject` ("account", "room:12", ...) settled
// with `outcome` ("done", "refused", "notDone", "unknown"), `message` the
// server's words of a refusal; none for an outcome it does not know. A write
// not known says the application ended only when `runEnded` (its fields
// were in memory in a run that ended); one the outbox's bound pushed out, or
// any other, says it could not be learned.
std::optional<std::string> settledWriteLine(const std::string& method, const std::string& path,
                                            const std::string& subject, const std::string& outcome,
                                            const std::optional<std::string>& message, bool runEnded = false);
