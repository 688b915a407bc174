#include "traveler/features/search/results/KOZSearchResultListSupport.h"

#include "platform/text/PercentEncoding.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

std::shared_ptr<UIView> makeSearchEmptyView(const CGRect& bounds) {
    auto empty = std::make_shared<UIView>(bounds);
    // It covers its page at whatever size the page is given.
    empty->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    empty->setBackgroundColor(ColorName::white.color());
    auto label = std::make_shared<UILabel>(CGRect{16, 160, bounds.size.width - 32, 24});
    label->setText(std::string("검색 결과가 없습니다."));
    label->setFont(ext::font::medium(16));
    label->setTextColor(ColorName::gray600.color());
    label->setTextAlignment(NSTextAlignment::center);
    label->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    empty->addSubview(label);
    return empty;
}

std::optional<std::string> searchCityOffersLink(const KOZCityProtocol& city) {
    const auto country = city.country();
    if (!country) return std::nullopt;
    const auto encoded = [](const std::string& value) {
        return text::addingPercentEncoding(value, text::URLCharacterSet::alphanumerics).value_or("");
    };
    return "koz://offers?city=" + encoded(city.keyName()) + "&country=" + encoded(country->keyName());
}
