/*
 * Builds the white view that stands in for an empty result list, switches its words between
 * "nothing found" and a load failure, and forms a city's offer link. A page creates the view once
 * and keeps it; the two say functions then rewrite its label in place. saySearchFailure chooses
 * the case and hands it to saySearchOutcome, which sets the words, forces a layout and joins or
 * leaves the heal. The view measures its label again at every layout, so longer failure words
 * still fit.
 */
#include "traveler/features/search/results/KOZSearchResultListSupport.h"

#include "platform/text/PercentEncoding.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr CGFloat kSearchEmptyTextTop = 160;
constexpr CGFloat kSearchEmptyTextSide = 16;
constexpr CGFloat kSearchEmptyLineHeight = 24;

// Its words as tall as they wrap at the page's width, however long.
class SearchEmptyView : public UIView {
public:
    using UIView::UIView;
    // Handles every label child alike and leaves other children's frames alone. The label's height
    // depends on the view's current width, so it is worked out here rather than when the text is
    // set.
    void layoutSubviews() override {
        UIView::layoutSubviews();
        for (const auto& child : subviews()) {
            auto label = std::dynamic_pointer_cast<UILabel>(child);
            if (!label) continue;
            // A view 375 wide gives 375 - 32 = 343; one narrower than 32, such as a view not yet
            // sized, gives 0 instead of a negative width.
            const CGFloat width = std::max<CGFloat>(0, bounds().size.width - 2 * kSearchEmptyTextSide);
            const CGSize fit = label->sizeThatFits(CGSize{width, std::numeric_limits<CGFloat>::max()});
            // Rounded up so a fractional fit doesn't clip the last line: 38.2 becomes 39, while
            // 19.1 is raised to the 24 minimum.
            label->setFrame(CGRect{kSearchEmptyTextSide, kSearchEmptyTextTop, width,
                                   std::max(kSearchEmptyLineHeight, std::ceil(fit.height))});
        }
    }
};

}  // namespace

std::shared_ptr<UIView> makeSearchEmptyView(const CGRect& bounds) {
    auto empty = std::make_shared<SearchEmptyView>(bounds);
    // It covers its page at whatever size the page is given.
    empty->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    empty->setBackgroundColor(ColorName::white.color());
    // A provisional one-line frame; layoutSubviews replaces it once the wrapped height can be
    // measured.
    auto label = std::make_shared<UILabel>(
        CGRect{kSearchEmptyTextSide, kSearchEmptyTextTop, bounds.size.width - 2 * kSearchEmptyTextSide,
               kSearchEmptyLineHeight});
    label->setText(std::string(kSearchNoResultsText));
    label->setNumberOfLines(0);
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setFont(ext::font::medium(16));
    label->setTextColor(ColorName::gray600.color());
    label->setTextAlignment(NSTextAlignment::center);
    label->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    empty->addSubview(label);
    return empty;
}

void saySearchOutcome(const std::shared_ptr<UIView>& empty, const std::optional<KOZErrorData>& failure,
                      std::function<void()> askAgain) {
    if (!empty) return;
    for (const auto& child : empty->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(child))
            label->setText(failure ? KOZLoadFailureView::text(*failure) : std::string(kSearchNoResultsText));
    // A failure reveals the view, but the absence of one doesn't hide it: that choice stays with
    // the caller.
    if (failure) empty->setHidden(false);
    // New words may wrap to another number of lines, so the label is measured again now, not at
    // the next layout pass.
    empty->setNeedsLayout();
    empty->layoutIfNeeded();
    // While it says a failure, the network answering again asks once more.
    KOZLoadFailureView::joinHeal(empty, failure ? std::move(askAgain) : nullptr);
}

void saySearchFailure(const std::shared_ptr<UIView>& empty, const std::optional<KOZErrorData>& failure, bool said,
                      std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> pager) {
    if (failure) {
        // The view may keep this closure for as long as the failure shows. Holding the pager
        // weakly avoids keeping it alive, and a retry after it is gone does nothing.
        saySearchOutcome(empty, failure, [pager = std::move(pager)] {
            if (auto container = pager.lock()) container->askAgainFailedSearch();
        });
        return;
    }
    // With no failure now and none said before, the view is left untouched, so a no-results view
    // the page is already showing stays visible.
    if (!said) return;
    saySearchOutcome(empty, std::nullopt);
    // Hidden after the words are reset, since saySearchOutcome leaves visibility alone in this
    // case.
    if (empty) empty->setHidden(true);
}

std::optional<std::string> searchCityOffersLink(const KOZCityProtocol& city) {
    const auto country = city.country();
    if (!country) return std::nullopt;
    // Everything but letters and digits is escaped, so "a&b" becomes "a%26b" and stays one value.
    // A name that can't be encoded becomes an empty value, and the link is still made.
    const auto encoded = [](const std::string& value) {
        return text::addingPercentEncoding(value, text::URLCharacterSet::alphanumerics).value_or("");
    };
    return "koz://offers?city=" + encoded(city.keyName()) + "&country=" + encoded(country->keyName());
}
