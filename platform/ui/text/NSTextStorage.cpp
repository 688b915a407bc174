#include "platform/ui/text/NSTextStorage.h"

#include "platform/ui/text/NSLayoutManager.h"

#include <algorithm>

void NSTextStorage::edited() {
    ++edits_;
    for (const auto& m : managers_) m->invalidateAll();
}

void NSTextStorage::replaceCharacters(NSRange range, const NSAttributedString& text) {
    text_.replaceCharacters(range, text);
    edited();
}

void NSTextStorage::replaceCharacters(NSRange range, std::string_view text) {
    text_.replaceCharacters(range, text);
    edited();
}

void NSTextStorage::setAttributedString(const NSAttributedString& text) {
    text_.setAttributedString(text);
    edited();
}

void NSTextStorage::setAttributes(const NSAttributes& attributes, NSRange range) {
    text_.setAttributes(attributes, range);
    edited();
}

void NSTextStorage::addAttribute(std::string_view key, NSAttributeValue value, NSRange range) {
    text_.addAttribute(key, std::move(value), range);
    edited();
}

void NSTextStorage::addLayoutManager(const std::shared_ptr<NSLayoutManager>& manager) {
    if (!manager || std::find(managers_.begin(), managers_.end(), manager) != managers_.end()) return;
    if (auto other = manager->textStorage()) other->removeLayoutManager(manager);
    managers_.push_back(manager);
    manager->storage_ = std::static_pointer_cast<NSTextStorage>(shared_from_this());
    manager->invalidateAll();
}

void NSTextStorage::removeLayoutManager(const std::shared_ptr<NSLayoutManager>& manager) {
    auto it = std::find(managers_.begin(), managers_.end(), manager);
    if (it == managers_.end()) return;
    managers_.erase(it);
    manager->storage_.reset();
    manager->invalidateAll();
}
