#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

struct WriteViewControllerTypeCases {
    enum class Case : std::uint8_t { review, commentToGuide };
    static constexpr std::array<std::pair<Case, int>, 2> rawValues{{{Case::review, 0}, {Case::commentToGuide, 1}}};
};

// Which free text of a review is being written: the review other travellers
// read (0), or the secret message only the guide reads (1). The review form,
// its write-text rows and the full-screen editor share it. A plain value.
class WriteViewControllerType : public RawValueEnum<WriteViewControllerType, WriteViewControllerTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const WriteViewControllerType review;
    static const WriteViewControllerType commentToGuide;

    // The sentence shown while nothing of this kind is written.
    std::string_view placeholder() const {
        switch (caseValue()) {
        case Case::review: return "이 상품을 구매하려는 여행자에게 도움이 될만한 팁이나 조언을 담아 작성해주세요.";
        case Case::commentToGuide:
            return "이 글은 가이드/셀러에게 직접 전해집니다. 개선사항이나 개인적으로 전할 메시지가 있다면 작성해주세요.";
        }
        return "";
    }
};

inline constexpr WriteViewControllerType WriteViewControllerType::review{WriteViewControllerType::Case::review};
inline constexpr WriteViewControllerType WriteViewControllerType::commentToGuide{
    WriteViewControllerType::Case::commentToGuide};

// The length the editor's counter suggests for a review. Only shown: nothing
// limits or checks a text against it.
inline constexpr int MAX_REVIEW_LENGTH = 50;
