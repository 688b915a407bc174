#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/text/NSMutableAttributedString.h"

#include <memory>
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

    // Adding one already here does nothing; adding one another storage holds
    // moves it here.
    void addLayoutManager(const std::shared_ptr<NSLayoutManager>& manager);
    void removeLayoutManager(const std::shared_ptr<NSLayoutManager>& manager);
    const std::vector<std::shared_ptr<NSLayoutManager>>& layoutManagers() const { return managers_; }

private:
    void edited();

    NSMutableAttributedString text_;
    std::vector<std::shared_ptr<NSLayoutManager>> managers_;
    int edits_ = 0;
};
