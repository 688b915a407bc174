#include "traveler/ui/kit/navigation/KOZNavigationBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"

#include <vector>

namespace {

const char* const kTitleViewNibName = "KOZNavigationBarTitleView";

std::shared_ptr<UILabel> taggedLabel(UIView& parent, int tag) {
    auto label = std::make_shared<UILabel>();
    label->setTag(tag);
    label->setTextAlignment(NSTextAlignment::center);
    parent.addSubview(label);
    return label;
}

// The seven title designs as one container whose subviews are the nib's
// top-level views, in order.
std::shared_ptr<UIView> buildDesigns(const AnyObject&) {
    const CGRect frame{0, 0, 200, 44};
    auto designs = std::make_shared<UIView>();
    std::vector<std::shared_ptr<UIView>> views;
    for (int i = 0; i < 7; ++i) views.push_back(std::make_shared<UIView>(frame));
    taggedLabel(*views[0], 100);
    auto logo = std::make_shared<UIButton>();
    logo->setTag(101);
    views[0]->addSubview(logo);
    taggedLabel(*views[1], 100);
    auto interaction = std::make_shared<UIView>(frame);
    interaction->setTag(110);
    views[1]->addSubview(interaction);
    taggedLabel(*views[2], 100);
    taggedLabel(*views[2], 101);
    auto arrow = std::make_shared<UIImageView>(UIImage::named("ic_navbar_arrow_down"));
    arrow->setTag(102);
    views[2]->addSubview(arrow);
    taggedLabel(*views[3], 100);
    taggedLabel(*views[4], 0)->setText("내 주변");
    taggedLabel(*views[5], 100);
    taggedLabel(*views[5], 101);
    auto v2 = taggedLabel(*views[6], 100);
    v2->setUserInteractionEnabled(true);
    auto arrow2 = std::make_shared<UIImageView>(UIImage::named("ic_navbar_arrow_down"));
    arrow2->setTag(102);
    views[6]->addSubview(arrow2);
    for (const auto& view : views) designs->addSubview(view);
    return designs;
}

template <typename T>
std::shared_ptr<T> find(UIView& view, int tag) {
    return std::dynamic_pointer_cast<T>(view.viewWithTag(tag));
}

}  // namespace

int KOZNavigationBar::indexForXib(const ViewType& type) {
    static constexpr int kIndex[] = {0, 0, 1, 2, 3, 5, 6, 4};
    return kIndex[type.index()];
}

std::shared_ptr<UIView> KOZNavigationBar::loadView(const ViewType& type) const {
    if (!UINib::isRegistered(kTitleViewNibName)) UINib::registerNib(kTitleViewNibName, buildDesigns);
    auto designs = UINib(kTitleViewNibName).instantiate();
    auto titleView = designs->subviews().at(static_cast<std::size_t>(indexForXib(type)));
    titleView->removeFromSuperview();

    // The recogniser aims at the screen as it is now; a screen already gone
    // gives a recogniser without a target.
    const std::weak_ptr<KOZNavigationBarDelegate> target =
        delegate.lock() ? delegate : std::weak_ptr<KOZNavigationBarDelegate>{};
    const auto addCountryTap = [target](UIView& view) {
        auto recognizer = std::make_shared<UITapGestureRecognizer>();
        if (!target.expired()) {
            recognizer->addTarget([target](UIGestureRecognizer& sender) {
                if (auto screen = target.lock()) {
                    screen->tappedInCountry(std::static_pointer_cast<Object>(sender.shared_from_this()));
                }
            });
        }
        view.addGestureRecognizer(recognizer);
    };

    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Default>) {
                auto label = find<UILabel>(*titleView, Tag::Default::Title);
                if (kind.title) {
                    label->setText(kind.title);
                } else {
                    label->setText(std::nullopt);
                    find<UIButton>(*titleView, Tag::Default::Button)
                        ->setImage(UIImage::named("kozuna"), UIControlState::normal);
                }
            } else if constexpr (std::is_same_v<Kind, Attributed>) {
                find<UILabel>(*titleView, 100)->setAttributedText(kind.title);
            } else if constexpr (std::is_same_v<Kind, Featured>) {
                find<UILabel>(*titleView, Tag::Featured::CountryLabel)->setText(kind.countryName);
                if (auto area = titleView->viewWithTag(Tag::Featured::InteractionView)) addCountryTap(*area);
            } else if constexpr (std::is_same_v<Kind, OfferList>) {
                auto location = find<UILabel>(*titleView, Tag::OfferList::LocationLabel);
                auto vertical = find<UILabel>(*titleView, Tag::OfferList::VerticalLabel);
                vertical->setText(kind.verticalName);
                location->setText(kind.locationName);
                location->setBackgroundColor(UIColor::white());
                vertical->setBackgroundColor(UIColor::white());
                location->setTextColor(ColorName::gray500.color());
                vertical->setTextColor(ColorName::gray800.color());
                titleView->setHidden(false);
                addCountryTap(*titleView);
            } else if constexpr (std::is_same_v<Kind, Offer>) {
                find<UILabel>(*titleView, Tag::Offer::Title)->setText(kind.title);
            } else if constexpr (std::is_same_v<Kind, SubTitle>) {
                auto title = find<UILabel>(*titleView, Tag::SubTitle::TitleLabel);
                auto subTitle = find<UILabel>(*titleView, Tag::SubTitle::SubTitleLabel);
                if (kind.title) {
                    title->setHidden(false);
                    title->setText(kind.title);
                    subTitle->setHidden(!kind.subTitle);
                    if (kind.subTitle) subTitle->setText(kind.subTitle);
                } else {
                    title->setHidden(true);
                    subTitle->setHidden(true);
                }
            } else if constexpr (std::is_same_v<Kind, OfferListV2>) {
                auto label = find<UILabel>(*titleView, Tag::OfferListV2::TitleLabel);
                label->setText(kind.locationName);
                addCountryTap(*label);
            }
        },
        type);
    return titleView;
}

void KOZNavigationBar::tappedInCountry(const std::shared_ptr<Object>& sender) const {
    KOZLog("tappedInCountry");
    if (auto screen = delegate.lock()) screen->tappedInCountry(sender);
}

void KOZNavigationBar::tappedInCity(const std::shared_ptr<Object>& sender) const {
    KOZLog("tappedInCity");
    if (auto screen = delegate.lock()) screen->tappedInCity(sender);
}
