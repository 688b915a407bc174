#pragma once

#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"
#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <string_view>

// The cells of the review form's rows as its table makes them: dequeued
// from a table that registered every row, from the row's own model.
class RegistReviewRowsTable {
public:
    RegistReviewRowsTable() {
        registerRegistReviewRowNibs();
        registerRegistReviewRows(*table);
    }

    template <class Cell, class Model>
    std::shared_ptr<Cell> cell(const std::shared_ptr<Model>& model, int row = 0) {
        return std::dynamic_pointer_cast<Cell>(model->cellForTableView(*table, IndexPath(row, 0)));
    }

    const std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
};

template <class T>
std::shared_ptr<T> modelFromJSON(std::string_view json) {
    return makeModel<T>(JSON::parse(json).value_or(JSON()));
}
