#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UILabel;
class UIImageView;

// The cell layouts the platform offers; `default_` is the plain one (the
// phone's `.default`, renamed because `default` is a C++ keyword).
enum class UITableViewCellStyle { default_, value1, value2, subtitle };
enum class UITableViewCellAccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
enum class UITableViewCellSelectionStyle { none, blue, gray, default_ };

// One row of a table. Cells are made by the table from the factory
// registered for their reuse identifier and handed back to the pool when
// they scroll out or the table reloads; the table calls prepareForReuse
// before handing a pooled cell out again. The sub-views the phone gives
// every cell (content view, text and detail labels, image view) are made on
// first use and kept; the content view spans the cell's bounds. Selection
// and highlight go through the overridable setSelected/setHighlighted so a
// subclass sees the change the way the table makes it. Main thread only.
class UITableViewCell : public UIView {
public:
    UITableViewCell() = default;
    explicit UITableViewCell(const CGRect& frame) : UIView(frame) {}
    UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier);

    // Set by the table when it makes the cell from a registration.
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    UITableViewCellStyle style() const { return style_; }

    std::shared_ptr<UIView> contentView();
    std::shared_ptr<UILabel> textLabel();
    // None for the default style, as on the phone.
    std::shared_ptr<UILabel> detailTextLabel();
    std::shared_ptr<UIImageView> imageView();
    // The same, without making one: none until imageView() was asked.
    const std::shared_ptr<UIImageView>& imageViewIfLoaded() const { return imageView_; }

    UITableViewCellAccessoryType accessoryType = UITableViewCellAccessoryType::none;
    std::shared_ptr<UIView> accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<UIView> view);
    UITableViewCellSelectionStyle selectionStyle = UITableViewCellSelectionStyle::default_;
    std::shared_ptr<UIView> selectedBackgroundView;
    std::shared_ptr<UIView> backgroundView;
    UIEdgeInsets separatorInset{0, 15, 0, 0};

    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    void setSelected(bool selected) { setSelected(selected, false); }
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    virtual void setSelected(bool selected, bool animated);
    virtual void setHighlighted(bool highlighted, bool animated);

    // Before the table hands the cell out again; the base clears selection
    // and highlight. Overrides call the base.
    virtual void prepareForReuse();

    // How many times the table prepared this cell for reuse; for tests.
    int reuseCountForTesting() const { return reuseCount_; }

    // Values other layers hang on the cell under a key address (the
    // reactive layer keeps the cell's dispose bag here); released with it.
    std::shared_ptr<void> associatedObject(const void* key) const {
        auto it = associatedObjects_.find(key);
        return it == associatedObjects_.end() ? nullptr : it->second;
    }
    void setAssociatedObject(const void* key, std::shared_ptr<void> value) { associatedObjects_[key] = std::move(value); }
    // Run in the order added whenever the base prepareForReuse runs; they
    // live as long as the cell, so they must not own it.
    void addPrepareForReuseObserver(std::function<void()> observer) {
        prepareForReuseObservers_.push_back(std::move(observer));
    }

    void layoutSubviews() override;
    // What the content view places by constraints takes its solved frame.
    bool placesContentByConstraints() const override { return true; }

private:
    friend class UITableView;
    void markReused() { ++reuseCount_; }
    // The height the cell's content asks for at `width`, as a self-sizing
    // row takes it (lists/internal/SelfSizingFit.h has the rule).
    std::optional<CGFloat> fittedHeight(CGFloat width);

    std::string reuseIdentifier_;
    UITableViewCellStyle style_ = UITableViewCellStyle::default_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIView> accessoryView_;
    bool selected_ = false;
    bool highlighted_ = false;
    int reuseCount_ = 0;
    std::map<const void*, std::shared_ptr<void>> associatedObjects_;
    std::vector<std::function<void()>> prepareForReuseObservers_;
};
