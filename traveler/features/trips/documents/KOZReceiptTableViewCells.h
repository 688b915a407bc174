#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/lists/UITableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UILabel;

// The rows of the receipt block's inner table: a group's title, a one-line
// title and value, and a title over a value that wraps. They only show what
// they are given; each goes by its class name as nib and reuse identifier.
// Main thread only.
inline constexpr std::string_view kKOZReceiptHeaderTableViewCell = "KOZReceiptHeaderTableViewCell";
inline constexpr std::string_view kKOZReceiptBasicTableViewCell = "KOZReceiptBasicTableViewCell";
inline constexpr std::string_view kKOZReceiptDetailTableViewCell = "KOZReceiptDetailTableViewCell";

class KOZReceiptHeaderTableViewCell : public UITableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;

    const std::optional<std::string>& title() const { return title_; }
    // Shown at once; none clears the label.
    void setTitle(std::optional<std::string> title);

    void buildInterface();

private:
    std::optional<std::string> title_;
};

// "결제금액" (the whole title, exactly) is drawn in red with a bold value;
// every other row grey over dark in the regular weight. Both looks set all
// three, so a reused row never keeps the other's.
class KOZReceiptBasicTableViewCell : public UITableViewCell {
public:
    KOZReceiptBasicTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;

    void updateCell(const std::string& title, const std::string& detail);

    void buildInterface();

private:
    UIColor titleColor_;
    UIColor detailColor_;
    UIColor redColor_;
};

// The value wraps at the width the row had when it woke, less 20 points on
// each side.
class KOZReceiptDetailTableViewCell : public UITableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;

    void updateCell(const std::string& title, const std::string& detail);

    void buildInterface();
    void awakeFromNib() override;
};

// The nibs of the three rows (the application registers them at start).
void registerReceiptRowNibs();
