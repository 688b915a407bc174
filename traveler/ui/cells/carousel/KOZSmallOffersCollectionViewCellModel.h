#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class KOZOfferLeastProtocol;
class KOZOfferProtocol;

// The offer carousel: one small product tile per offer, 160 by 201, 8 apart,
// 16 from either end. The kind only lengthens the reuse identifier, so a
// cell passes only between carousels of one kind; screens register the cell
// under identifier(kind). A tap hands the offer to `touchHandler`; a tile's
// finished wish change reaches `wishActionCompleteHandler` (looked up when
// it happens) and always writes a debug line.
class KOZSmallOffersCollectionViewCellModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    class Identifier {
    public:
        enum class Case : std::uint8_t { recommend, lodging, hotdeal };
        constexpr Identifier(Case value) : case_(value) {}
        static const Identifier recommend, lodging, hotdeal;
        constexpr Case caseValue() const { return case_; }
        std::string_view rawValue() const;
        static std::optional<Identifier> fromRawValue(std::string_view text);
        friend constexpr bool operator==(Identifier a, Identifier b) { return a.case_ == b.case_; }

    private:
        Case case_;
    };
    enum class Section { contents = 0 };
    using Offers = std::vector<std::shared_ptr<KOZOfferProtocol>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZOfferProtocol>&)>;
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    // The reuse identifier of a kind.
    static std::string identifier(Identifier kind);

    KOZSmallOffersCollectionViewCellModel(Identifier identifier, Offers offers, bool needScrollToTop,
                                          TouchHandler touchHandler, WishHandler wishActionCompleteHandler = nullptr);

    const CGFloat cellViewHeight = 201;
    Offers offers;
    TouchHandler touchHandler;
    bool needScrollToTop = false;
    const WishHandler wishActionCompleteHandler;

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};

inline constexpr KOZSmallOffersCollectionViewCellModel::Identifier
    KOZSmallOffersCollectionViewCellModel::Identifier::recommend{Case::recommend};
inline constexpr KOZSmallOffersCollectionViewCellModel::Identifier
    KOZSmallOffersCollectionViewCellModel::Identifier::lodging{Case::lodging};
inline constexpr KOZSmallOffersCollectionViewCellModel::Identifier
    KOZSmallOffersCollectionViewCellModel::Identifier::hotdeal{Case::hotdeal};
