#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZOffer;
class KOZOfferLeastProtocol;
class KOZSearchOfferProtocol;

namespace OfferList {

// What one offer row shows, worked out once from an offer record or a search
// hit so that the row only places ready texts, flags and numbers. Scores are
// rounded half away from zero, counts grouped in the device locale, prices
// are the server's texts ("₩ 0" when none). Missing fields read as their
// record's defaults, so every field has a value. A value.
struct OfferAttributes {
    struct Guide {
        std::optional<std::string> name;
        bool isHiddenKozunaGuide = true;
    };
    struct Distance {
        bool isHidden = true;
        std::optional<std::string> text;
    };
    struct Review {
        bool isHidden = true;
        CGFloat score = 0;
        std::string count;
    };
    struct IstanbulReview {
        bool isHidden = true;
        CGFloat score = 0;
    };

    // A null record gives the values of an empty one.
    explicit OfferAttributes(const std::shared_ptr<KOZOffer>& offer);
    explicit OfferAttributes(const KOZSearchOfferProtocol& hit);

    std::int64_t offerID = 0;
    std::optional<std::string> categoryName;
    std::string title;
    // Always present for offer records; none for search hits.
    std::optional<Guide> guide;
    bool isHiddenInstantBooking = true;
    bool isHiddenPriceGuarantee = true;
    Distance distance;
    Review review;
    IstanbulReview istanbulReview;
    std::string mainPrice;
    std::optional<std::string> originalPrice;
    std::optional<std::string> imageUrl;
    // The record the wish action adds or removes; none for search hits.
    std::shared_ptr<KOZOffer> offer;
};

// "1.23km": the distance to two decimals (halves away from zero) in its
// shortest form with at least one decimal.
std::string distanceText(double kilometres);
// A score rounded to a whole number, halves away from zero.
CGFloat roundedScore(double score);

}  // namespace OfferList

// One offer row of any offer list: its display values, the kind of list it
// sits in (only `search` lays out differently), the bottom line, the
// statistics hook and what to do after the heart changed the wish list.
// Shared by its section and the cell that shows it. Main thread only.
class KOZCountryCityOfferTableViewCellModel : public TableViewCellModel, public ActionValues {
public:
    class ViewType {
    public:
        enum class Case { offerList, wishlist, nearby, search };
        static ViewType offerList(bool withCity) { return ViewType(Case::offerList, withCity); }
        static const ViewType wishlist;
        static const ViewType nearby;
        static const ViewType search;
        Case kind() const { return kind_; }
        bool withCity() const { return withCity_; }
        friend bool operator==(const ViewType&, const ViewType&) = default;

    private:
        constexpr ViewType(Case kind, bool withCity) : kind_(kind), withCity_(withCity) {}
        Case kind_;
        bool withCity_;
    };

    // The offer and whether it is now wished.
    using WishActionHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    KOZCountryCityOfferTableViewCellModel(OfferList::OfferAttributes attributes, ViewType viewType,
                                          WishActionHandler wishActionHandler, bool isShowBottomLine = true,
                                          std::optional<std::string> action = std::nullopt,
                                          std::optional<Variant::Map> values = std::nullopt);

    const ViewType viewType;
    const OfferList::OfferAttributes attributes;
    WishActionHandler wishActionHandler;
    bool isShowBottomLine;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};
