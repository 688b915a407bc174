#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// The e-tickets or e-vouchers of one reservation, one row per document
// address ("e-티켓 1", "e-티켓 2", ...); a tap opens that document in the
// in-app web view, pushed, titled with its place in the list
// ("e-티켓 (2/3)", "e-바우처(2/3)"). The reservation detail sets the kind
// and the addresses before the view loads; nothing changes them after.
// With `none` the list is empty, the title untouched and no screen view is
// posted. Addresses come from the server: every one is listed, but only an
// http or https one opens, a tap on any other opens nothing. The screen
// sends no request. Main thread only.
class KOZReservationDetailETicketListViewController : public KOZViewController,
                                                      public UITableViewDataSource,
                                                      public UITableViewDelegate {
public:
    // The kind of document, with its addresses.
    class TicketType {
    public:
        struct eVoucher {
            std::vector<std::string> urls;
        };
        struct eTicket {
            std::vector<std::string> urls;
        };
        struct none {};
        using Value = std::variant<none, eVoucher, eTicket>;

        TicketType() = default;
        template <class Case>
            requires std::is_constructible_v<Value, Case&&> &&
                     (!std::is_same_v<std::remove_cvref_t<Case>, TicketType>)
        TicketType(Case&& value) : value_(std::forward<Case>(value)) {}

        const Value& value() const { return value_; }
        template <class Case>
        bool is() const {
            return std::holds_alternative<Case>(value_);
        }
        // "e-바우처" or "e-티켓"; none for `none`.
        std::optional<std::string> title() const;
        // The title of the page of document `position` (from 1) of `count`:
        // "e-티켓 (n/m)", "e-바우처(n/m)"; none for `none`.
        std::optional<std::string> pageTitle(std::size_t position, std::size_t count) const;

    private:
        Value value_;
    };

    KOZReservationDetailETicketListViewController() = default;

    std::weak_ptr<UITableView> tableView;
    TicketType ticketType;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    virtual void setupNavigationBar();

    // UITableViewDataSource
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    // The addresses of `ticketType`; empty for `none`.
    virtual std::vector<std::string> invoiceUrls() const;

private:
    // The scene's table with its prototype cell "cell".
    void buildTable();
};
