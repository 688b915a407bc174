#pragma once

#include "platform/ui/text/TextStyle.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <memory>
#include <optional>

class KOZDefaultTableModel;
class TableViewCellModel;

// The account settings rows, built from the signed-in user and the linked
// accounts at every updateNewValue(): user (name, phone, e-mail, password,
// band), sns (Facebook, Naver switches), alarm (band, notification
// settings), logout (band, logout). A section's number is its position and
// sort order; the screen routes taps by those numbers. A switch shows the
// stored link state each time its row's cell is produced, so any reload
// puts a flipped switch back where the stored account has it.
//
// The four link flows run behind the switches: a link logs in with the
// provider's SDK and hands its token to the account service, an unlink only
// asks the service; each reports with a toast, posts both analytics
// generations on success and reloads the table. A Facebook or Naver switch
// takes no touches from its flip until the server has answered. Handlers
// hold this view model weakly. Made with KOZBaseViewModel::make. Main
// thread only.
class KOZProfileSettingViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section : int { user = 0, sns = 1, alarm = 2, logout = 3 };
    static constexpr int sectionCount = 4;

    const TextStyle titleStyle;
    const TextStyle subtitleStyle;
    const TextStyle detailTextStyle;

    KOZProfileSettingViewModel();

    void setupDataSource() override;
    void updateNewValue() override;

    void updateSectionHeaderCell();
    void updateNameCell();
    void updatePhoneCell();
    void updateEmailCell();
    void updatePasswordCell();
    void updateFacebookCell();
    void updateNaverCell();
    void updateAlarmSettingCell();
    void updateLogoutCell();

    virtual void requestConnectFacebook();
    virtual void requestDisconnectFacebook();
    virtual void requestConnectNaver();
    virtual void requestDisconnectNaver();

    // "휴대폰 정보 없음", or "+<icc>-<number>" of the signed-in user's phone.
    static std::string phoneText();
    // Whether a Facebook / Naver link or unlink awaits the server.
    bool isFacebookUnderWay() const { return facebookUnderWay_; }
    bool isNaverUnderWay() const { return naverUnderWay_; }

private:
    void append(Section section, std::shared_ptr<TableViewCellModel> row);
    void reload() const;
    std::shared_ptr<KOZDefaultTableModel> linkRow(const char* title, const char* image, bool facebook);
    std::weak_ptr<KOZProfileSettingViewModel> weakSelf();
    static void scheduleReload(std::weak_ptr<KOZProfileSettingViewModel> weak);
    void setUnderWay(bool facebook, bool underWay);
    bool facebookUnderWay_ = false;
    bool naverUnderWay_ = false;
};
