/*
 * Fills sixteen bytes at random, then fixes the version and variant bits before printing them in
 * hex.
 */
#include "platform/foundation/values/UUID.h"

#include <cstdio>
#include <random>

std::string randomUUIDString() {
    std::random_device source;
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(source() & 0xff);
    // Only the high half is replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    // Thirty-two digits, four hyphens and the closing zero.
    char out[37];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return out;
}
