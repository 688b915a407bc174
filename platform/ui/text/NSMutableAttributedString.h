#pragma once

#include "platform/ui/text/NSAttributedString.h"

// An attributed string that changes in place. Ranges are UTF-16 and are
// clamped to the text; an edit with a range wholly past the end changes
// nothing.
class NSMutableAttributedString : public NSAttributedString {
public:
    using NSAttributedString::NSAttributedString;
    NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

    void addAttribute(std::string_view key, NSAttributeValue value, NSRange range);
    void addAttributes(const NSAttributes& attributes, NSRange range);
    void setAttributes(const NSAttributes& attributes, NSRange range);
    void removeAttribute(std::string_view key, NSRange range);
    void append(const NSAttributedString& other);
    void insert(const NSAttributedString& other, std::int64_t at);
    // The new text takes the attributes of the first replaced code unit (of
    // the one before when nothing is replaced; none in an empty text).
    void replaceCharacters(NSRange range, std::string_view text);
    void replaceCharacters(NSRange range, const NSAttributedString& text);
    void deleteCharacters(NSRange range);
    void setAttributedString(const NSAttributedString& other) { static_cast<NSAttributedString&>(*this) = other; }

    NSRange fullRange() const { return {0, length()}; }

private:
    template <class F>
    void editRuns(NSRange range, F edit);
};
