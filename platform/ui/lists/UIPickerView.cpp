#include "platform/ui/lists/UIPickerView.h"

#include <algorithm>

void UIPickerView::setDataSource(std::weak_ptr<UIPickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    loaded_ = false;
}

void UIPickerView::loadIfNeeded() {
    if (!loaded_) reloadAllComponents();
}

void UIPickerView::reloadAllComponents() {
    loaded_ = true;
    auto source = dataSource_.lock();
    const int components = source ? std::max(0, source->numberOfComponents(*this)) : 0;
    std::vector<int> rows(static_cast<std::size_t>(components), 0);
    for (int c = 0; c < components; ++c) rows[static_cast<std::size_t>(c)] = std::max(0, source->numberOfRowsInComponent(*this, c));
    rows_ = std::move(rows);
    selected_.resize(rows_.size(), 0);
    for (std::size_t c = 0; c < rows_.size(); ++c)
        selected_[c] = rows_[c] == 0 ? 0 : std::clamp(selected_[c], 0, rows_[c] - 1);
}

void UIPickerView::reloadComponent(int component) {
    loadIfNeeded();
    auto source = dataSource_.lock();
    if (!source || component < 0 || component >= static_cast<int>(rows_.size())) return;
    const auto c = static_cast<std::size_t>(component);
    rows_[c] = std::max(0, source->numberOfRowsInComponent(*this, component));
    selected_[c] = rows_[c] == 0 ? 0 : std::clamp(selected_[c], 0, rows_[c] - 1);
}

int UIPickerView::numberOfComponents() {
    loadIfNeeded();
    return static_cast<int>(rows_.size());
}

int UIPickerView::numberOfRows(int component) {
    loadIfNeeded();
    if (component < 0 || component >= static_cast<int>(rows_.size())) return 0;
    return rows_[static_cast<std::size_t>(component)];
}

std::optional<std::string> UIPickerView::title(int row, int component) {
    if (!valid(row, component)) return std::nullopt;
    auto d = delegate_.lock();
    return d ? d->titleForRow(*this, row, component) : std::nullopt;
}

bool UIPickerView::valid(int row, int component) {
    return row >= 0 && row < numberOfRows(component);
}

void UIPickerView::selectRow(int row, int component, bool animated) {
    (void)animated;
    if (!valid(row, component)) return;
    selected_[static_cast<std::size_t>(component)] = row;
}

int UIPickerView::selectedRow(int component) {
    if (numberOfRows(component) == 0) return -1;
    return selected_[static_cast<std::size_t>(component)];
}

bool UIPickerView::userSelect(int row, int component) {
    if (!valid(row, component)) return false;
    selected_[static_cast<std::size_t>(component)] = row;
    if (auto d = delegate_.lock()) d->didSelectRow(*this, row, component);
    return true;
}
