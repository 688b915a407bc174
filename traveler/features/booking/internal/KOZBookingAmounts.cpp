#include "traveler/features/booking/internal/KOZBookingAmounts.h"

#include <limits>

namespace koz_booking {

namespace {
std::int64_t heldAtRange(bool negative) {
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
}  // namespace

std::int64_t lineTotal(std::int64_t count, std::int64_t amount) {
    std::int64_t total = 0;
    if (__builtin_mul_overflow(count, amount, &total)) return heldAtRange((count < 0) != (amount < 0));
    return total;
}

std::int64_t addedTotal(std::int64_t a, std::int64_t b) {
    std::int64_t total = 0;
    if (__builtin_add_overflow(a, b, &total)) return heldAtRange(a < 0);
    return total;
}

std::int64_t roundedToHundred(std::int64_t amount) {
    // Whole-number arithmetic: a double would lose digits above 2^53.
    const std::int64_t remainder = amount % 100;
    const std::int64_t down = amount - remainder;
    if (remainder >= 50) return addedTotal(down, 100);
    if (remainder <= -50) return addedTotal(down, -100);
    return down;
}

}  // namespace koz_booking
