#pragma once

#include <cstdint>
#include <optional>

// The tags of the offer-detail share sheet's buttons, one per channel.
// fromRawValue() gives nothing for any other tag. A plain value; compares by case.
class ShareButtonTag {
public:
    enum class Case : std::int16_t { kakao = 100, line = 101, facebook = 102, eMail = 103, message = 104, urlCopy = 105 };

    constexpr ShareButtonTag(Case value) : case_(value) {}
    static const ShareButtonTag kakao;
    static const ShareButtonTag line;
    static const ShareButtonTag facebook;
    static const ShareButtonTag eMail;
    static const ShareButtonTag message;
    static const ShareButtonTag urlCopy;

    constexpr Case caseValue() const { return case_; }
    constexpr int rawValue() const { return static_cast<int>(case_); }
    static constexpr std::optional<ShareButtonTag> fromRawValue(int raw) {
        if (raw < 100 || raw > 105) return std::nullopt;
        return ShareButtonTag(static_cast<Case>(raw));
    }

    friend constexpr bool operator==(ShareButtonTag a, ShareButtonTag b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr ShareButtonTag ShareButtonTag::kakao{ShareButtonTag::Case::kakao};
inline constexpr ShareButtonTag ShareButtonTag::line{ShareButtonTag::Case::line};
inline constexpr ShareButtonTag ShareButtonTag::facebook{ShareButtonTag::Case::facebook};
inline constexpr ShareButtonTag ShareButtonTag::eMail{ShareButtonTag::Case::eMail};
inline constexpr ShareButtonTag ShareButtonTag::message{ShareButtonTag::Case::message};
inline constexpr ShareButtonTag ShareButtonTag::urlCopy{ShareButtonTag::Case::urlCopy};
