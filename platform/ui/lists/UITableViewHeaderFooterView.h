#pragma once

#include "platform/ui/views/UIView.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UILabel;

// A section header or footer that the table makes from a registration and
// reuses like a cell. Its content view and text label are made on first use.
// Main thread only.
class UITableViewHeaderFooterView : public UIView {
public:
    UITableViewHeaderFooterView() = default;
    explicit UITableViewHeaderFooterView(const CGRect& frame) : UIView(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    std::shared_ptr<UIView> contentView();
    std::shared_ptr<UILabel> textLabel();
    // Overrides call the base, which tells the observers below.
    virtual void prepareForReuse() {
        for (std::size_t i = 0; i < prepareForReuseObservers_.size(); ++i) {
            auto observer = prepareForReuseObservers_[i];
            observer();
        }
    }

    // As on UITableViewCell: values hung on the view under a key address,
    // and observers run whenever the base prepareForReuse runs.
    std::shared_ptr<void> associatedObject(const void* key) const {
        auto it = associatedObjects_.find(key);
        return it == associatedObjects_.end() ? nullptr : it->second;
    }
    void setAssociatedObject(const void* key, std::shared_ptr<void> value) { associatedObjects_[key] = std::move(value); }
    void addPrepareForReuseObserver(std::function<void()> observer) {
        prepareForReuseObservers_.push_back(std::move(observer));
    }

    // The content view spans the view; what it places by constraints takes
    // its solved frame.
    void layoutSubviews() override;
    bool placesContentByConstraints() const override { return true; }
    // The height it takes in a table when its height is automatic, by the
    // rule of a self-sizing row (lists/internal/SelfSizingFit.h), its text
    // label the built-in one; none when nothing describes it.
    std::optional<CGFloat> fittedHeight(CGFloat width);

private:

    std::string reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::map<const void*, std::shared_ptr<void>> associatedObjects_;
    std::vector<std::function<void()>> prepareForReuseObservers_;
};
