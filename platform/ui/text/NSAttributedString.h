#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The value of one attribute. Numbers keep the kind the phone gives them:
// kern and baseline offset are reals, underline and strikethrough styles
// integers. A link is its address text. Custom keys carry a Variant.
using NSAttributeValue = std::variant<UIFont, UIColor, NSParagraphStyle, double, std::int64_t, std::string, Variant>;
using NSAttributes = std::map<std::string, NSAttributeValue, std::less<>>;

// Attribute names, with the phone's raw key strings.
namespace NSAttributedStringKey {
inline constexpr std::string_view font = "NSFont";
inline constexpr std::string_view foregroundColor = "NSColor";
inline constexpr std::string_view backgroundColor = "NSBackgroundColor";
inline constexpr std::string_view kern = "NSKern";
inline constexpr std::string_view paragraphStyle = "NSParagraphStyle";
inline constexpr std::string_view strikethroughStyle = "NSStrikethrough";
inline constexpr std::string_view strikethroughColor = "NSStrikethroughColor";
inline constexpr std::string_view underlineStyle = "NSUnderline";
inline constexpr std::string_view underlineColor = "NSUnderlineColor";
inline constexpr std::string_view link = "NSLink";
inline constexpr std::string_view baselineOffset = "NSBaselineOffset";
}  // namespace NSAttributedStringKey

// The value of `key` in `attributes` when it is a T; nullptr otherwise.
template <class T>
const T* attributeValue(const NSAttributes& attributes, std::string_view key) {
    auto it = attributes.find(key);
    return it == attributes.end() ? nullptr : std::get_if<T>(&it->second);
}
// A number attribute (real or integer) as a double.
std::optional<double> attributeNumber(const NSAttributes& attributes, std::string_view key);

// Text with attributes over runs of UTF-16 code units, as the phone's
// attributed strings count them. The text is given and read as UTF-8
// (invalid bytes become U+FFFD). Every code unit has exactly one run; runs
// with equal attributes next to each other are merged. A value: copies are
// independent. Indexes and ranges past the end are clamped; an index at or
// past the end reads no attributes.
class NSAttributedString {
public:
    struct Run {
        NSRange range;
        NSAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    NSAttributedString() = default;
    NSAttributedString(std::string_view text, const NSAttributes& attributes = {});
    static NSAttributedString fromUTF16(std::u16string text, const NSAttributes& attributes = {});
    // The pieces one after another, each in its own attributes, built in one
    // pass however many there are (appending them one by one costs more with
    // every run already there).
    static NSAttributedString fromPieces(const std::vector<std::pair<std::string, NSAttributes>>& pieces);

    std::string string() const;
    const std::u16string& utf16() const { return text_; }
    // In UTF-16 code units.
    std::int64_t length() const { return static_cast<std::int64_t>(text_.size()); }
    bool empty() const { return text_.empty(); }

    NSAttributes attributes(std::int64_t index, NSRange* effectiveRange = nullptr) const;
    const NSAttributeValue* attribute(std::string_view key, std::int64_t index, NSRange* effectiveRange = nullptr) const;
    NSAttributedString attributedSubstring(NSRange range) const;
    const std::vector<Run>& runs() const { return runs_; }
    // Calls `body` for each run of `key` in `range`, with its value or nullptr.
    void enumerateAttribute(std::string_view key, NSRange range,
                            const std::function<void(const NSAttributeValue*, NSRange)>& body) const;

    friend bool operator==(const NSAttributedString&, const NSAttributedString&) = default;

protected:
    NSRange clamp(NSRange range) const;
    void normalize();

    std::u16string text_;
    std::vector<Run> runs_;
};

// UTF-8 ↔ UTF-16 for the rest of the UI folder.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
