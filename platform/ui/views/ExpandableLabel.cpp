/*
 * Keeps the full text apart from the text the base label shows. The setters store their value and
 * then call updateShownText(), which measures the full text and hands the base either all of it or
 * a shortened beginning plus the link. A tap goes through labelTapped() to setCollapsed(), which
 * ends in the same function.
 */
#include "platform/ui/views/ExpandableLabel.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/TextMeasurer.h"

#include <vector>

namespace {

// Where each character of the text ends, in UTF-16 units: the places a cut
// may fall.
std::vector<std::int64_t> cutPointsOfExpandableText(const NSAttributedString& text) {
    std::vector<std::int64_t> ends;
    const std::string plain = text.string();
    std::int64_t end = 0;
    for (auto character : text::graphemes(plain)) {
        // A running sum: for a letter, an emoji of two units and another letter the ends are 1, 3,
        // 4, so no cut can fall at 2 inside the pair.
        end += text::utf16Count(character);
        ends.push_back(end);
    }
    return ends;
}

// Each of these is a single UTF-16 unit, so the caller can step back one unit at a time without
// splitting a pair.
bool isBlankBeforeExpandableLink(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\u00A0' || unit == u'\u3000' ||
           unit == u'\u2028' || unit == u'\u2029';
}

}  // namespace

std::shared_ptr<ExpandableLabel> ExpandableLabel::make(const CGRect& frame) {
    auto label = std::make_shared<ExpandableLabel>(frame);
    label->UILabel::setNumberOfLines(label->collapsedLines_);
    label->setUserInteractionEnabled(true);
    // The label owns the recogniser through tap_, so a strong pointer in the handler would form a
    // cycle and keep both alive.
    std::weak_ptr<ExpandableLabel> weak = label;
    label->tap_ = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
        if (recognizer.state() != UIGestureRecognizer::recognized) return;
        if (auto self = weak.lock()) self->labelTapped();
    });
    label->addGestureRecognizer(label->tap_);
    return label;
}

void ExpandableLabel::setCollapsedAttributedLink(NSAttributedString link) {
    link_ = std::move(link);
    updateShownText();
}

void ExpandableLabel::setCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    UILabel::setNumberOfLines(collapsed_ ? collapsedLines_ : 0);
    updateShownText();
}

void ExpandableLabel::setText(std::optional<std::string> text) {
    // The base makes the text in the label's font, colour and alignment.
    UILabel::setText(std::move(text));
    // Read back before updateShownText() puts a cut text in its place.
    full_ = UILabel::attributedText();
    updateShownText();
}

void ExpandableLabel::setAttributedText(std::optional<NSAttributedString> text) {
    full_ = std::move(text);
    updateShownText();
}

void ExpandableLabel::setNumberOfLines(int lines) {
    collapsedLines_ = lines < 0 ? 0 : lines;
    // While open, the new number is only remembered; the base stays at 0 until the label closes.
    UILabel::setNumberOfLines(collapsed_ ? collapsedLines_ : 0);
    updateShownText();
}

void ExpandableLabel::setPreferredMaxLayoutWidth(CGFloat width) {
    UILabel::setPreferredMaxLayoutWidth(width);
    updateShownText();
}

void ExpandableLabel::boundsDidChange(const CGRect& old) {
    UILabel::boundsDidChange(old);
    // Line breaks depend on the width alone, so a change of height needs no new cut.
    if (old.size.width != bounds().size.width) updateShownText();
}

CGFloat ExpandableLabel::cutWidth() const {
    return bounds().size.width > 0 ? bounds().size.width : preferredMaxLayoutWidth();
}

void ExpandableLabel::updateShownText() {
    // Cleared first, so the early returns below leave a label that ignores taps.
    truncatable_ = false;
    if (!full_) {
        UILabel::setAttributedText(std::nullopt);
        return;
    }
    const CGFloat width = cutWidth();
    const auto lines = static_cast<std::size_t>(collapsedLines_);
    const TextMeasurer::Defaults defaults{font(), NSLineBreakMode::byWordWrapping};
    // Measured without a line limit, since the full line count is what gets compared.
    auto fits = [&](const NSAttributedString& text) {
        return TextMeasurer::layout(text, width, 0, defaults).lines.size() <= lines;
    };
    if (lines == 0 || width <= 0 || fits(*full_)) {
        UILabel::setAttributedText(full_);
        return;
    }
    // Set before the collapsed check, so an open label still knows that a tap may close it.
    truncatable_ = true;
    if (!collapsed_) {
        UILabel::setAttributedText(full_);
        return;
    }

    const auto layout = TextMeasurer::layout(*full_, width, 0, defaults);
    // The index is valid because fits() has just found more than `lines` lines.
    const std::int64_t lastKept = layout.lines[lines - 1].range.max();
    auto ends = cutPointsOfExpandableText(*full_);
    std::erase_if(ends, [&](std::int64_t end) { return end > lastKept; });
    // Shorter and shorter beginnings, from the end of the last line allowed,
    // until one with the link fits; at worst the link alone.
    NSMutableAttributedString shown;
    // No loop condition is needed: the step at rend() stands for a cut of 0 and is accepted
    // without measuring, even if the link alone takes too many lines. With ends 1, 3, 4 the cuts
    // tried are 4, 3, 1, 0.
    for (auto it = ends.rbegin();; ++it) {
        std::int64_t cut = it == ends.rend() ? 0 : *it;
        const auto& units = full_->utf16();
        while (cut > 0 && isBlankBeforeExpandableLink(units[static_cast<std::size_t>(cut - 1)])) --cut;
        NSMutableAttributedString candidate(full_->attributedSubstring({0, cut}));
        // The link first takes the attributes of the last kept unit, at cut - 1; its own runs go
        // on afterwards so that they win. With a cut of 0 there is no such unit to read.
        NSMutableAttributedString link(cut > 0 ? NSAttributedString(link_.string(), full_->attributes(cut - 1))
                                               : NSAttributedString(link_.string()));
        for (const auto& run : link_.runs()) link.addAttributes(run.attributes, run.range);
        candidate.append(link);
        if (it == ends.rend() || fits(candidate)) {
            shown = std::move(candidate);
            break;
        }
    }
    // The base's setter is named explicitly: the override would store the cut text as full_ and
    // call this function again.
    UILabel::setAttributedText(NSAttributedString(shown));
}

void ExpandableLabel::labelTapped() {
    if (!truncatable_) return;
    if (collapsed_) {
        // Locked once for both calls, so the listener that hears will- stays alive to hear did-.
        auto listener = delegate.lock();
        if (listener) listener->willExpandLabel(*this);
        setCollapsed(false);
        if (listener) listener->didExpandLabel(*this);
    } else if (shouldCollapse_) {
        auto listener = delegate.lock();
        if (listener) listener->willCollapseLabel(*this);
        setCollapsed(true);
        if (listener) listener->didCollapseLabel(*this);
    }
}
