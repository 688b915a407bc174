#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class UIButton;
class UILabel;
class UIStackView;

// The title over a block of the all-results list. A plain title shows its
// text alone ("여행 상품"); a location title adds a line "<name> 숙소 검색하기"
// whose button opens the location's lodging booking page.
class KOZNewSearchUnifiedSectionTitleTableViewCellModel : public TableViewCellModel {
public:
    class TitleType {
    public:
        struct default_ {
            std::string title;
        };
        struct location {
            std::string title;
            std::optional<std::string> name;  // the location's display name
            std::optional<std::string> url;   // its lodging booking page
            std::string countryKeyName;
            std::optional<std::string> cityKeyName;
        };
        using Value = std::variant<default_, location>;

        TitleType(default_ value) : value_(std::move(value)) {}
        TitleType(location value) : value_(std::move(value)) {}

        const Value& value() const { return value_; }

    private:
        Value value_;
    };

    explicit KOZNewSearchUnifiedSectionTitleTableViewCellModel(TitleType type);

    TitleType type;
    // For a caller to hear of the lodging button's tap; the row opens the
    // page itself and never calls it, and no caller sets it.
    std::function<void(const std::string&, const std::string&)> outlinkHandler;

    // What the row reads of its kind; a plain title has only its title and
    // an empty country key.
    const std::string& title() const;
    // "<name> 숙소 검색하기" (an absent name gives the phrase with its leading
    // blank) for a location title.
    std::optional<std::string> outlinkTitle() const;
    std::optional<std::string> locationName() const;
    std::optional<std::string> url() const;
    std::string countryKeyName() const;
    std::optional<std::string> cityKeyName() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Each configuration sets the outlink line shown or hidden, so a reused row
// never keeps an earlier location's line. The booking page opens only for a
// location with a name and an http or https address, as a web route object
// carrying the address (never a link text parsed again), and only then is
// the tap reported. The outlink button answers to "search.lodging". Main
// thread only.
class KOZNewSearchUnifiedSectionTitleTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchUnifiedSectionTitleTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> outlinkTitleLabel;
    std::weak_ptr<UIStackView> searchStackView;
    std::weak_ptr<UIButton> outlinkButton;
    std::optional<KOZNewSearchUnifiedSectionTitleTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;

    virtual void configureWithModel(const KOZNewSearchUnifiedSectionTitleTableViewCellModel& model);
    virtual void searchHotelButtonAction(UIButton& sender);
};
