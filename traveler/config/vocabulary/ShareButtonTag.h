/*
 * Ties six share channels to the integers 100 to 105, so that RawValueEnum can turn an integer
 * into a channel and back.
 */
#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

struct ShareButtonTagCases {
    // Each number here is repeated in rawValues below, so change both together; a new channel also
    // needs a row there and a larger array size. If the size grows without a row, the spare entry
    // is zero-filled and pairs 0 with a Case that has no name.
    enum class Case : std::int16_t { kakao = 100, line = 101, facebook = 102, eMail = 103, message = 104, urlCopy = 105 };
    static constexpr std::array<std::pair<Case, int>, 6> rawValues{{
        {Case::kakao, 100},
        {Case::line, 101},
        {Case::facebook, 102},
        {Case::eMail, 103},
        {Case::message, 104},
        {Case::urlCopy, 105},
    }};
};

// The tags of the offer-detail share sheet's buttons, one per channel.
// fromRawValue() gives nothing for any other tag. A plain value; compares by case.
class ShareButtonTag : public RawValueEnum<ShareButtonTag, ShareButtonTagCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const ShareButtonTag kakao;
    static const ShareButtonTag line;
    static const ShareButtonTag facebook;
    static const ShareButtonTag eMail;
    static const ShareButtonTag message;
    static const ShareButtonTag urlCopy;
};

// Defined after the class because its type is still incomplete inside its own body; inline lets
// several source files include these definitions.
inline constexpr ShareButtonTag ShareButtonTag::kakao{ShareButtonTag::Case::kakao};
inline constexpr ShareButtonTag ShareButtonTag::line{ShareButtonTag::Case::line};
inline constexpr ShareButtonTag ShareButtonTag::facebook{ShareButtonTag::Case::facebook};
inline constexpr ShareButtonTag ShareButtonTag::eMail{ShareButtonTag::Case::eMail};
inline constexpr ShareButtonTag ShareButtonTag::message{ShareButtonTag::Case::message};
inline constexpr ShareButtonTag ShareButtonTag::urlCopy{ShareButtonTag::Case::urlCopy};
