#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/text/NSMutableAttributedString.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class NSLayoutManager;

// The attributed text a text system lays out. It owns its layout managers
// (each of which refers back to it weakly) and tells them after every edit,
// so their layout is made again on the next question. Ranges are UTF-16
// code units, clamped to the text as NSMutableAttributedString clamps them.
// Main thread only.
class NSTextStorage : public Object {
public:
    NSTextStorage() = default;
    explicit NSTextStorage(const NSAttributedString& text) : text_(text) {}

    const NSAttributedString& attributedString() const { return text_; }
    std::string string() const { return text_.string(); }
    std::int64_t length() const { return text_.length(); }
    NSAttributes attributes(std::int64_t index, NSRange* effectiveRange = nullptr) const {
        return text_.attributes(index, effectiveRange);
    }
    const NSAttributeValue* attribute(std::string_view key, std::int64_t index) const {
        return text_.attribute(key, index);
    }

    void replaceCharacters(NSRange range, const NSAttributedString& text);
    void replaceCharacters(NSRange range, std::string_view text);
    void setAttributedString(const NSAttributedString& text);
    void setAttributes(const NSAttributes& attributes, NSRange range);
    void addAttribute(std::string_view key, NSAttributeValue value, NSRange range);
    // How many edits the text has had; a reader can tell whether it changed.
    int editCount() const { return edits_; }
    // How many UTF-16 units at the start no edit since the reader saw
    // `editCount` has touched, characters or attributes: what a reader that
    // keeps work made from the text may keep. Nothing once the edits since
    // are too many to remember.
    std::optional<std::int64_t> unchangedPrefix(int sinceEditCount) const;
    // The characters (grapheme clusters) of the text, counted once and then
    // kept up to date edit by edit, so asking after every keystroke costs
    // only the characters around the edit.
    std::size_t characterCount() const;

    // Adding one already here does nothing; adding one another storage holds
    // moves it here.
    void addLayoutManager(const std::shared_ptr<NSLayoutManager>& manager);
    void removeLayoutManager(const std::shared_ptr<NSLayoutManager>& manager);
    const std::vector<std::shared_ptr<NSLayoutManager>>& layoutManagers() const { return managers_; }

private:
    // `from`: the first unit the edit may have changed.
    void edited(std::int64_t from);
    // Keeps the character count through an edit about to be made.
    void countEdit(NSRange range, std::u16string_view replacement);

    NSMutableAttributedString text_;
    std::vector<std::shared_ptr<NSLayoutManager>> managers_;
    int edits_ = 0;
    // The latest edits, oldest first: the edit count each made and the
    // first unit it touched.
    std::vector<std::pair<int, std::int64_t>> recentEdits_;
    mutable std::optional<std::size_t> characters_;
};
