#pragma once

#include "platform/ui/views/TagListView.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class KOZClassificationProtocol;
class KOZOfferProtocol;
class UIView;

// The offer's categories, then its popular keywords, as a wrapping list of
// outlined tags titled "#" + the category's name or the keyword (nothing
// trimmed, nothing merged). A press reports the tag's source item: the
// category item itself, or the keyword text. The model makes and owns the
// tag list view at the screen's width less 32 points, fills it once and
// takes its height: the tags' height plus 24 points above and below.
// Shared by its section and the cell showing it.
class KOZNewOfferDetailTagsModel : public TableViewCellModel, public TableViewHeightable {
public:
    // A tag's source item.
    using Tag = std::variant<std::shared_ptr<KOZClassificationProtocol>, std::string>;
    // The kind of a tag with its values.
    struct Classification {
        std::string classification;
        std::string code;
    };
    struct Keyword {
        std::string keyword;
    };
    using TagType = std::variant<Classification, Keyword>;
    using TouchedTagHandler = std::function<void(const Tag& tag)>;

    KOZNewOfferDetailTagsModel(std::shared_ptr<KOZOfferProtocol> offer, TouchedTagHandler touchedTagHandler = nullptr);

    const std::shared_ptr<KOZOfferProtocol> offer;
    const std::shared_ptr<TagListView> tagListView;

    const std::vector<Tag>& tags() const { return tags_; }
    static TagType tagType(const Tag& tag);
    static std::string title(const Tag& tag);
    // Calls the handler with the tag at `index`; nothing outside the tags.
    void touchTag(std::size_t index) const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setupTagListView();

    TouchedTagHandler touchedTagHandler_;
    std::vector<Tag> tags_;
};

// The tags row: the model's tag list view inside the host view. Binding a
// model shows that model's list (the list of an earlier model leaves), so a
// reused cell shows only its new tags, and makes the cell the list's
// delegate. A press counts only from the bound model's list. Main thread
// only.
class KOZNewOfferDetailTagsTableViewCell : public KOZNewOfferDetailTableViewCell, public TagListViewDelegate {
public:
    std::weak_ptr<UIView> tagBGView;

    const std::shared_ptr<KOZNewOfferDetailTagsModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailTagsModel> model);

    void buildInterface();
    void tagPressed(const std::string& title, TagView& tagView, TagListView& sender) override;

private:
    std::shared_ptr<KOZNewOfferDetailTagsModel> model_;
};
