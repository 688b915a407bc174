#pragma once

#include <cstdint>

// Money on the booking screens: whole won in 64 bits. Counts and unit prices
// come from the server and the traveller, so products and sums stop at the
// 64-bit range instead of wrapping into a wrong (or negative) total.
namespace koz_booking {

// count × amount, held at the 64-bit range.
std::int64_t lineTotal(std::int64_t count, std::int64_t amount);
// a + b, held at the 64-bit range.
std::int64_t addedTotal(std::int64_t a, std::int64_t b);
// The amount rounded to the nearest hundred, halves away from zero (45050
// gives 45100, 45049 gives 45000, 40 gives 0), held at the 64-bit range.
std::int64_t roundedToHundred(std::int64_t amount);

}  // namespace koz_booking
