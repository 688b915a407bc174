#include "traveler/ui/kit/text/FoldingTextView.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/NSLayoutManager.h"
#include "platform/ui/NSMutableAttributedString.h"
#include "platform/ui/NSTextContainer.h"
#include "platform/ui/NSTextStorage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr CGFloat kUnbounded = std::numeric_limits<float>::max();

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The largest grapheme cluster boundary at or before `index` (UTF-16 units).
std::int64_t graphemeBoundaryAtOrBefore(const NSAttributedString& text, std::int64_t index) {
    std::int64_t boundary = 0;
    const std::string plain = text.string();
    for (const auto cluster : text::graphemes(plain)) {
        const auto next = boundary + static_cast<std::int64_t>(text::utf16Length(cluster));
        if (next > index) break;
        boundary = next;
    }
    return boundary;
}

}  // namespace

std::shared_ptr<FoldingTextView> FoldingTextView::make(const CGRect& frame) {
    auto view = std::make_shared<FoldingTextView>(frame);
    view->setupDefaults();
    return view;
}

NSAttributedString FoldingTextView::withDefaultAttributes(const std::string& text) const {
    NSAttributes attributes;
    attributes[std::string(NSAttributedStringKey::font)] = font.value_or(UIFont::systemFont(14));
    attributes[std::string(NSAttributedStringKey::foregroundColor)] = textColor.value_or(UIColor::black());
    return NSAttributedString(text, attributes);
}

void FoldingTextView::setupDefaults() {
    // No strings table ships a translation of "FoldingTextView.readMore".
    const std::string word = "more";
    NSMutableAttributedString suffix(NSAttributedString("... "));
    NSAttributes wordAttributes;
    wordAttributes[std::string(NSAttributedStringKey::foregroundColor)] = UIColor::lightGray();
    wordAttributes[std::string(NSAttributedStringKey::font)] = font.value_or(UIFont::systemFont(14));
    suffix.append(NSAttributedString(word, wordAttributes));
    readMoreTextPadding = {};
    readLessTextPadding = {};
    isScrollEnabled = false;
    isEditable = false;
    setAttributedReadMoreText(suffix);
}

void FoldingTextView::setMaximumNumberOfLines(int lines) {
    maximumNumberOfLines_ = lines;
    originalMaximumNumberOfLines_ = lines;
    setNeedsLayout();
}

void FoldingTextView::setAttributedReadMoreText(std::optional<NSAttributedString> text) {
    readMore_ = std::move(text);
    setNeedsLayout();
}

void FoldingTextView::setAttributedReadLessText(std::optional<NSAttributedString> text) {
    readLess_ = std::move(text);
    setNeedsLayout();
}

std::optional<std::string> FoldingTextView::readMoreText() const {
    return readMore_ ? std::optional(readMore_->string()) : std::nullopt;
}

void FoldingTextView::setReadMoreText(std::optional<std::string> text) {
    setAttributedReadMoreText(text ? std::optional(withDefaultAttributes(*text)) : std::nullopt);
}

std::optional<std::string> FoldingTextView::readLessText() const {
    return readLess_ ? std::optional(readLess_->string()) : std::nullopt;
}

void FoldingTextView::setReadLessText(std::optional<std::string> text) {
    setAttributedReadLessText(text ? std::optional(withDefaultAttributes(*text)) : std::nullopt);
}

void FoldingTextView::setShouldTrim(bool trim) {
    if (trim == shouldTrim_) return;
    shouldTrim_ = trim;
    if (trim) {
        setMaximumNumberOfLines(originalMaximumNumberOfLines_);
    } else {
        const int kept = maximumNumberOfLines_;
        setMaximumNumberOfLines(0);
        originalMaximumNumberOfLines_ = kept;
    }
    cachedIntrinsicContentHeight_.reset();
    setNeedsLayout();
}

void FoldingTextView::setText(std::optional<std::string> text) {
    const bool has = text.has_value();
    UITextView::setText(std::move(text));
    original_ = has ? std::optional(withDefaultAttributes(UITextView::text())) : std::nullopt;
}

void FoldingTextView::setAttributedText(std::optional<NSAttributedString> text) {
    UITextView::setAttributedText(std::move(text));
    original_ = UITextView::attributedText();
}

void FoldingTextView::setNeedsUpdateTrim() {
    needsUpdateTrim_ = true;
    setNeedsLayout();
}

void FoldingTextView::layoutSubviews() {
    UITextView::layoutSubviews();
    if (needsUpdateTrim_) {
        setAttributedText(original_);
        needsUpdateTrim_ = false;
    }
    if (needsTrim()) {
        showLessText();
    } else {
        showMoreText();
    }
}

NSRange FoldingTextView::characterRangeThatFits() const {
    auto& manager = layoutManager();
    return manager.characterRange(manager.glyphRange(textContainer()));
}

CGRect FoldingTextView::boundingRect(NSRange characterRange) const {
    auto& manager = layoutManager();
    return manager.boundingRect(manager.glyphRange(characterRange), textContainer());
}

void FoldingTextView::showLessText() {
    if (auto more = readMoreText(); more && endsWith(text(), *more)) return;
    setShouldTrim(true);
    textContainer().setMaximumNumberOfLines(maximumNumberOfLines_);
    layoutManager().invalidateLayout(characterRangeThatFits());
    textContainer().setSize({bounds().size.width, kUnbounded});
    if (readMore_) {
        const NSRange range = rangeToReplaceWithReadMoreText();
        if (range.location == NSNotFound) return;
        textStorage().replaceCharacters(range, *readMore_);
    }
    invalidateIntrinsicContentSize();
    invokeOnSizeChangeIfNeeded();
}

void FoldingTextView::showMoreText() {
    if (auto less = readLessText(); less && endsWith(text(), *less)) return;
    setShouldTrim(false);
    textContainer().setMaximumNumberOfLines(0);
    if (original_) {
        NSMutableAttributedString full(*original_);
        setAttributedText(original_);
        if (readLess_) full.append(*readLess_);
        textStorage().setAttributedString(full);
    }
    invalidateIntrinsicContentSize();
    invokeOnSizeChangeIfNeeded();
}

NSRange FoldingTextView::rangeToReplaceWithReadMoreText() {
    const NSRange fits = characterRangeThatFits();
    if (fits.location + fits.length == originalTextLength()) return {NSNotFound, 0};
    const std::int64_t cut = characterIndexBeforeTrim(fits);
    if (cut > 0) return {cut, textStorage().length() - cut};
    return {NSNotFound, 0};
}

std::int64_t FoldingTextView::characterIndexBeforeTrim(NSRange rangeThatFits) {
    if (!readMore_) return 0;
    // The suffix measured alone, in a container of the current size.
    auto container = std::make_shared<NSTextContainer>(textContainer().size());
    auto storage = std::make_shared<NSTextStorage>(*readMore_);
    auto manager = std::make_shared<NSLayoutManager>();
    manager->addTextContainer(container);
    storage->addLayoutManager(manager);
    const CGFloat suffixWidth =
        std::ceil(manager->boundingRect(manager->glyphRange(NSRange{0, readMore_->length()}), *container).size.width);

    const std::int64_t last = rangeThatFits.location + rangeThatFits.length - 1;
    const CGRect lastRect = boundingRect(NSRange{std::max<std::int64_t>(last, 0), 1});
    CGFloat exclusionWidth = 0;
    bool first = true;
    for (const auto& path : textContainer().exclusionPaths()) {
        const CGFloat width = path.bounds().size.width;
        if (first || width < exclusionWidth) exclusionWidth = width;
        first = false;
    }
    // Probed at the middle of the last line: its top edge is also the
    // bottom edge of the line above.
    const CGPoint probe{textContainer().size().width - suffixWidth - exclusionWidth, lastRect.midY()};
    auto& own = layoutManager();
    const std::int64_t glyph = own.glyphIndex(probe, textContainer());
    const std::int64_t cut = own.characterIndexForGlyph(glyph) - 1;
    // Never inside a grapheme cluster: an emoji or a letter with its marks
    // goes whole or stays whole.
    return graphemeBoundaryAtOrBefore(textStorage().attributedString(), cut);
}

void FoldingTextView::invokeOnSizeChangeIfNeeded() {
    const CGFloat height = intrinsicContentHeight();
    if (cachedIntrinsicContentHeight_ && *cachedIntrinsicContentHeight_ == height) return;
    cachedIntrinsicContentHeight_ = height;
    if (onSizeChange) onSizeChange(*this);
}

CGSize FoldingTextView::intrinsicContentSize() const {
    textContainer().setSize({bounds().size.width, kUnbounded});
    auto& manager = layoutManager();
    const CGFloat used = manager.boundingRect(manager.glyphRange(textContainer()), textContainer()).size.height;
    return {noIntrinsicMetric, std::ceil(used + textContainerInset().top + textContainerInset().bottom)};
}

std::optional<std::int64_t> FoldingTextView::charIndexForPointInGlyphRect(CGPoint point) const {
    const CGPoint inContainer{point.x, point.y - textContainerInset().top};
    auto& manager = layoutManager();
    if (manager.numberOfGlyphs() == 0) return std::nullopt;
    const std::int64_t glyph = manager.glyphIndex(inContainer, textContainer());
    const CGRect rect = manager.boundingRect(NSRange{glyph, 1}, textContainer());
    if (!rect.contains(inContainer)) return std::nullopt;
    return manager.characterIndexForGlyph(glyph);
}

bool FoldingTextView::pointIsInTextRange(CGPoint point, NSRange range, const UIEdgeInsets& padding) const {
    CGRect rect = boundingRect(range).offsetBy(textContainerInset().left, textContainerInset().top);
    const CGFloat dx = padding.left + padding.right, dy = padding.top + padding.bottom;
    rect = CGRect{rect.origin.x - dx, rect.origin.y - dy, rect.size.width + 2 * dx, rect.size.height + 2 * dy};
    return rect.contains(point);
}

NSRange FoldingTextView::readMoreTextRange() {
    NSRange range = rangeToReplaceWithReadMoreText();
    if (range.location != NSNotFound) range.length = (readMore_ ? readMore_->length() : 0) + 1;
    return range;
}

NSRange FoldingTextView::readLessTextRange() const {
    return {originalTextLength(), (readLess_ ? readLess_->length() : 0) + 1};
}

std::optional<bool> FoldingTextView::pointIsInReadMoreOrReadLessTextRange(CGPoint point) {
    if (needsTrim()) {
        const NSRange range = readMoreTextRange();
        if (range.location != NSNotFound && pointIsInTextRange(point, range, readMoreTextPadding)) return false;
    }
    if (readLess_ && pointIsInTextRange(point, readLessTextRange(), readLessTextPadding)) return true;
    return std::nullopt;
}

std::shared_ptr<UIView> FoldingTextView::hitTest(CGPoint point) {
    const auto index = charIndexForPointInGlyphRect(point);
    if (!index || textStorage().attribute(NSAttributedStringKey::link, *index)) return UITextView::hitTest(point);
    return pointIsInReadMoreOrReadLessTextRange(point) ? sharedView() : nullptr;
}

void FoldingTextView::touchesEnded(CGPoint location) {
    if (const auto hit = pointIsInReadMoreOrReadLessTextRange(location)) setShouldTrim(*hit);
}
