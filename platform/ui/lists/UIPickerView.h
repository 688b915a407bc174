#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIPickerView;

// Where a picker gets its wheels and their row counts.
class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual int numberOfComponents(UIPickerView& pickerView) = 0;
    virtual int numberOfRowsInComponent(UIPickerView& pickerView, int component) = 0;
};

// What a picker asks for titles and tells about the user's choices.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    virtual std::optional<std::string> titleForRow(UIPickerView& pickerView, int row, int component) {
        (void)pickerView, (void)row, (void)component;
        return std::nullopt;
    }
    virtual void didSelectRow(UIPickerView& pickerView, int row, int component) {
        (void)pickerView, (void)row, (void)component;
    }
};

// Spinning wheels of rows. Data source and delegate are held weakly. The
// picker reads its counts from the data source on first use and on
// reloadAllComponents (negative counts count as none); a reload keeps each
// wheel's selection, moved onto the last row when the wheel shrank. Every
// wheel with rows starts on row 0; selectedRow is -1 for a wheel with no
// rows or no such wheel, as on the phone. selectRow with a row or wheel out
// of range is ignored, and programmatic selection does not tell the
// delegate; the harness's userSelect acts as a finger and does. Main thread
// only.
class UIPickerView : public UIView {
public:
    using UIView::UIView;

    void setDataSource(std::weak_ptr<UIPickerViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<UIPickerViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UIPickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<UIPickerViewDelegate> delegate() const { return delegate_.lock(); }

    int numberOfComponents();
    int numberOfRows(int component);
    // The delegate's title for the row; none without a delegate or answer.
    std::optional<std::string> title(int row, int component);

    void selectRow(int row, int component, bool animated);
    int selectedRow(int component);
    void reloadAllComponents();
    void reloadComponent(int component);

    // Harness: a finger spins wheel `component` to `row`. False when out of
    // range; the delegate hears of it otherwise.
    bool userSelect(int row, int component);

private:
    void loadIfNeeded();
    bool valid(int row, int component);

    std::weak_ptr<UIPickerViewDataSource> dataSource_;
    std::weak_ptr<UIPickerViewDelegate> delegate_;
    bool loaded_ = false;
    std::vector<int> rows_;
    std::vector<int> selected_;
};
