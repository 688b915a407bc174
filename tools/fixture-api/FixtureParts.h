#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <span>
#include <string>

// The parts of the world a data folder keeps (FixtureStore.h), each with the
// shape the routes write it in, and the days in it that count from the
// world's first day.
//
// A shape is JSON: an object lists members (a member a shape names is
// checked when present, "!name" must be present, "*" stands for every member
// and "+" for every member and at least one), a one-element list is a list of
// that shape, and a text names a kind: "number", "text", "flag", "id" (a
// number or a text), "day" (a whole number of days, moved with the timeline),
// "moment" (seconds since 1970, or a time before the world's start as
// "-1d 0:20"), "object", "list", "any", or kinds joined by "|". Members a
// shape does not name are free, so a part may carry more than it states.
//
// A part is one row: what a route changes is kept, so every domain a route
// states it changes has a row (FixtureStoreTest checks it).
struct FixturePart {
    const char* domain;
    const char* shape;
    // Whether a run keeps it: a part whose days move with the timeline but
    // which no route changes is never written, so a file stating it was not.
    bool kept = true;
};

std::span<const FixturePart> fixtureParts();

// Why the kept `value` of `domain` does not hold its part's shape ("5001 is
// not a list"); empty when it holds, or when `domain` has no row.
std::string fixturePartFault(const std::string& domain, const WorldJson& value);

// Whether a kept world may state `domain`: a part of a row a run keeps. A
// domain of no row, or of one no route changes, was written by no run.
bool fixturePartKept(const std::string& domain);

// Moves every day of `domains` (an object of domains) by `days`: the "day"
// members their rows name, and every date mark (worldDayMark) anywhere in
// them, so a world reckoned from one day reads the same dates reckoned from
// another. A text is left as it is, whatever it reads like.
void shiftFixtureDays(WorldJson& domains, long days);

// Whether a world's calendar renders `instant` (worldInstantRenders). A kept
// world beginning outside it is not used.
bool fixtureInstantRenders(double instant);

// Where the kept `value` of `domain` holds a day (counted from the world's
// first day, `created`) or a moment its calendar does not render
// ("reservations.5001[0].begin is a day out of the calendar"); empty when none.
std::string fixtureDateFault(const std::string& domain, const WorldJson& value, double created);
