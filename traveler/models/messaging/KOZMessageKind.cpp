/*
 * Sorts a content type into notice or talk, lowercasing it first: "Admin" gives notice, an unknown
 * "image" gives talk.
 */
#include "traveler/models/messaging/KOZMessageKind.h"

#include "platform/text/UnicodeText.h"

KOZMessageKind messageKind(const std::optional<std::string>& contentType) {
    if (!contentType) return KOZMessageKind::talk;
    const std::string lowered = text::lowercased(*contentType);
    return lowered == "system" || lowered == "admin" ? KOZMessageKind::notice : KOZMessageKind::talk;
}
