#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class KOZOfferProtocol;
class UIImage;
class UIImageView;
class UILabel;

struct KOZNewOfferDetailDetailItemTypeCases {
    enum class Case : std::uint8_t { courseWithMeetingInformation, pricesWithAdditional, notice, howToUse, extraInfo };
    static constexpr std::array<std::pair<Case, std::string_view>, 5> rawValues{{
        {Case::courseWithMeetingInformation, "코스 소개 ・ 만나는 시간 ・ 장소"},
        {Case::pricesWithAdditional, "가격표 ・ 포함/불포함 사항"},
        {Case::notice, "필수 안내"},
        {Case::howToUse, "사용방법 ・ 포함/불포함 사항"},
        {Case::extraInfo, "기타 안내"},
    }};
};

// One of the offer's longer information pages, as a detail item row names
// it: the raw value is the row's title; fromRawValue() takes exactly the
// five titles. extraInfo shares the notice icon.
class KOZNewOfferDetailDetailItemType
    : public RawValueEnum<KOZNewOfferDetailDetailItemType, KOZNewOfferDetailDetailItemTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZNewOfferDetailDetailItemType courseWithMeetingInformation;
    static const KOZNewOfferDetailDetailItemType pricesWithAdditional;
    static const KOZNewOfferDetailDetailItemType notice;
    static const KOZNewOfferDetailDetailItemType howToUse;
    static const KOZNewOfferDetailDetailItemType extraInfo;

    std::string_view imageName() const;
    // The icon asset; null when the bundle has none of that name.
    std::shared_ptr<UIImage> image() const;
};

inline constexpr KOZNewOfferDetailDetailItemType KOZNewOfferDetailDetailItemType::courseWithMeetingInformation{
    KOZNewOfferDetailDetailItemType::Case::courseWithMeetingInformation};
inline constexpr KOZNewOfferDetailDetailItemType KOZNewOfferDetailDetailItemType::pricesWithAdditional{
    KOZNewOfferDetailDetailItemType::Case::pricesWithAdditional};
inline constexpr KOZNewOfferDetailDetailItemType KOZNewOfferDetailDetailItemType::notice{
    KOZNewOfferDetailDetailItemType::Case::notice};
inline constexpr KOZNewOfferDetailDetailItemType KOZNewOfferDetailDetailItemType::howToUse{
    KOZNewOfferDetailDetailItemType::Case::howToUse};
inline constexpr KOZNewOfferDetailDetailItemType KOZNewOfferDetailDetailItemType::extraInfo{
    KOZNewOfferDetailDetailItemType::Case::extraInfo};

// Where a tap on a detail item row leads: the how-to-use page of offers
// that describe themselves in pictures (every hot deal and lodging, and
// tours and tickets with descriptive images), else the item pages opened
// at the tapped item's page. It carries the row's offer, which the item
// pages show.
struct KOZNewOfferDetailDetailItemDestination {
    enum class Page { howToUse, itemPages };
    Page page = Page::itemPages;
    std::size_t pageIndex = 0;
    std::shared_ptr<KOZOfferProtocol> offer;
    friend bool operator==(const KOZNewOfferDetailDetailItemDestination&,
                           const KOZNewOfferDetailDetailItemDestination&) = default;
};

// One line of the offer detail screen's detail items section: an icon and
// the title of one information page. Made by the screen, which supplies
// how to open a page; fixed once made.
class KOZNewOfferDetailDetailItemModel : public TableViewCellModel {
public:
    using ItemType = KOZNewOfferDetailDetailItemType;
    using Destination = KOZNewOfferDetailDetailItemDestination;
    using OpenHandler = std::function<void(const Destination& destination)>;

    KOZNewOfferDetailDetailItemModel(ItemType itemType, std::shared_ptr<KOZOfferProtocol> offer,
                                     OpenHandler openHandler = nullptr);

    const std::shared_ptr<KOZOfferProtocol> offer;
    const ItemType itemType;

    // The items an offer's section lists, in order: a tour's course,
    // prices and notice, a ticket's course, how-to-use and other
    // information, each only when the offer has that content; the
    // how-to-use item alone for offers that describe themselves in
    // pictures. The item pages list the same pages in the same order.
    static std::vector<ItemType> itemTypes(const KOZOfferProtocol& offer);

    // The page a tap opens. The item pages open at this item's place in
    // itemTypes(offer) (the first page for an item the offer does not list).
    Destination destination() const;

    // What a tap on the row does, for the screen to call after it deselects
    // the row: the click event of the page ("click_pricedetail" for the
    // how-to-use page; else "click_course", "click_pricedetail" or
    // "click_attention" by item) posted before the page opens through the
    // open handler. A model without an offer does nothing.
    void didSelect() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    OpenHandler openHandler_;
};

// The detail item row: the item's icon and title; each binding sets both.
// Keeps the platform's selection style over the gray60 background.
// Main thread only.
class KOZNewOfferDetailDetailItemTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;

    const std::shared_ptr<KOZNewOfferDetailDetailItemModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailDetailItemModel> model);

    void buildInterface();

private:
    std::shared_ptr<KOZNewOfferDetailDetailItemModel> model_;
};
