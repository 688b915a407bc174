#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

void KOZNewOfferDetailViewController::setupPurchaseButton(const std::shared_ptr<KOZOfferLeastProtocol>&) {}

void KOZNewOfferDetailViewController::videoButtonAction(UIButton*) {}

void KOZNewOfferDetailViewController::backButtonAction(UIButton*) { back(); }

void KOZNewOfferDetailViewController::shareButtonAction(UIButton*) {}

void KOZNewOfferDetailViewController::wishButtonAction(UIButton*) {}

void KOZNewOfferDetailViewController::purchaseButtonAction(UIButton*) {}

void KOZNewOfferDetailViewController::message(const std::shared_ptr<KOZGuideProtocol>&) {}

void KOZNewOfferDetailViewController::cancel() {}

void KOZNewOfferDetailViewController::complete() {}
