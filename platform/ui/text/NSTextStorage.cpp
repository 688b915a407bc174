/*
 * Wraps an attributed string so that each edit is numbered, remembered by its first touched unit
 * and followed by dropping the layouts of the managers held here. Edits go to the string first and
 * then to edited(), while the character count is adjusted before the string changes, since it is
 * worked out from the old text.
 */
#include "platform/ui/text/NSTextStorage.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/text/NSLayoutManager.h"

#include <algorithm>

namespace {
// Enough for the edits one keystroke makes (a placeholder cleared, the text
// replaced, its attributes refreshed) several times over.
constexpr std::size_t kRememberedEdits = 16;
}  // namespace

void NSTextStorage::edited(std::int64_t from) {
    ++edits_;
    // After 20 edits the list holds those numbered 5 to 20.
    if (recentEdits_.size() == kRememberedEdits) recentEdits_.erase(recentEdits_.begin());
    recentEdits_.emplace_back(edits_, std::max<std::int64_t>(0, from));
    for (const auto& m : managers_) m->invalidateAll();
}

std::optional<std::int64_t> NSTextStorage::unchangedPrefix(int sinceEditCount) const {
    if (sinceEditCount > edits_) return std::nullopt;
    std::int64_t prefix = length();
    if (sinceEditCount == edits_) return prefix;
    // Every edit after the reader's must still be listed. With 5 as the oldest, a reader that saw
    // edit 4 gets an answer and one that saw edit 3 gets none.
    if (recentEdits_.empty() || recentEdits_.front().first > sinceEditCount + 1) return std::nullopt;
    for (const auto& [count, from] : recentEdits_) {
        if (count > sinceEditCount) prefix = std::min(prefix, from);
    }
    return prefix;
}

std::size_t NSTextStorage::characterCount() const {
    if (!characters_) characters_ = text::graphemeCount(text_.string());
    return *characters_;
}

void NSTextStorage::countEdit(NSRange range, std::u16string_view replacement) {
    // With no count kept there is nothing to adjust, and a range past the end changes no text. A
    // location equal to the length is an append and is counted.
    if (!characters_ || range.location > length()) return;
    const std::int64_t n = length();
    const std::int64_t start = std::clamp<std::int64_t>(range.location, 0, n);
    const NSRange clamped{start, std::clamp<std::int64_t>(range.length, 0, n - start)};
    if (!text::fitsUTF16(text_.utf16(), clamped)) {
        // Half a pair goes: counted again when next asked.
        characters_.reset();
        return;
    }
    const std::int64_t change = text::characterCountChange(text_.utf16(), clamped, replacement);
    *characters_ = static_cast<std::size_t>(static_cast<std::int64_t>(*characters_) + change);
}

void NSTextStorage::replaceCharacters(NSRange range, const NSAttributedString& text) {
    countEdit(range, text.utf16());
    text_.replaceCharacters(range, text);
    edited(range.location);
}

void NSTextStorage::replaceCharacters(NSRange range, std::string_view text) {
    // The conversion to UTF-16 serves the count alone, so it is skipped until someone has asked
    // for one.
    if (characters_) countEdit(range, utf8ToUtf16(text));
    text_.replaceCharacters(range, text);
    edited(range.location);
}

void NSTextStorage::setAttributedString(const NSAttributedString& text) {
    text_.setAttributedString(text);
    characters_.reset();
    edited(0);
}

void NSTextStorage::setAttributes(const NSAttributes& attributes, NSRange range) {
    text_.setAttributes(attributes, range);
    edited(range.location);
}

void NSTextStorage::addAttribute(std::string_view key, NSAttributeValue value, NSRange range) {
    text_.addAttribute(key, std::move(value), range);
    edited(range.location);
}

void NSTextStorage::addLayoutManager(const std::shared_ptr<NSLayoutManager>& manager) {
    if (!manager || std::find(managers_.begin(), managers_.end(), manager) != managers_.end()) return;
    // Taken out of its old storage first, so that no two storages list the same manager.
    if (auto other = manager->textStorage()) other->removeLayoutManager(manager);
    managers_.push_back(manager);
    // The storage must already be held by a shared_ptr here.
    manager->storage_ = std::static_pointer_cast<NSTextStorage>(shared_from_this());
    manager->invalidateAll();
}

void NSTextStorage::removeLayoutManager(const std::shared_ptr<NSLayoutManager>& manager) {
    auto it = std::find(managers_.begin(), managers_.end(), manager);
    // A manager held elsewhere keeps its link to that storage.
    if (it == managers_.end()) return;
    managers_.erase(it);
    manager->storage_.reset();
    manager->invalidateAll();
}
