#pragma once

#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class NSLayoutConstraint;
class UIButton;

extern const std::string kKOZPickerViewController;

class KOZPickerViewControllerDelegate {
public:
    virtual ~KOZPickerViewControllerDelegate() = default;
    // Row 0 is all cities; row i is cities[i - 1].
    virtual void didSelectPickerRow(int row) = 0;
};

// A small modal screen for picking one city, or all cities, from a single
// wheel whose first row reads "- 전체 도시 -". Each time it appears it selects
// indexOfCity, slides the picker up and fades the cancel button in over
// 0.3 s. Confirming reports the selected row to the delegate, then closes;
// cancelling only closes. The layout (picker, buttons, the picker's bottom
// constraint) is built in loadView, as its interface file held it. The
// delegate (normally the presenting screen) is held weakly. Main thread
// only.
class KOZPickerViewController : public UIViewController, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    std::shared_ptr<UIButton> cancelButton;
    std::shared_ptr<NSLayoutConstraint> pickerViewBottomSpaceConstraint;
    std::shared_ptr<UIPickerView> pickerView;
    std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cities;
    int indexOfCity = 0;
    std::weak_ptr<KOZPickerViewControllerDelegate> delegate;

    void updatePickerView(std::vector<std::shared_ptr<KOZCityProtocol>> cities);
    void cancel();
    void ok();

    void loadView() override;
    void viewWillAppear(bool animated) override;

    int numberOfComponents(UIPickerView& pickerView) override;
    int numberOfRowsInComponent(UIPickerView& pickerView, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& pickerView, int row, int component) override;
};
