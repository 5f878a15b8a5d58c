#pragma once

#include <QString>

// Every web and mail address the program's links and help commands open, in one place. This build
// has none of its own yet: an empty address leaves its command, link or copy button disabled, so
// that nothing opens an address that does not exist. Fill them in here when the pages exist.
namespace WebAddresses {

// The program's web site, without a trailing "/" ("https://..."); the help pages lie below it.
inline const QString kWebsite;
// The social-network profile, and the tutorial video playlists in Japanese and in English.
inline const QString kSocialProfile;
inline const QString kTutorialsJapanese;
inline const QString kTutorialsOther;
// The video channel shown in the about box.
inline const QString kVideoChannel;
// Where translators contribute.
inline const QString kTranslators;
// The donation page's receivers: the gift-card shop, the online donation service, the mail address
// for gift cards and the four crypto-currency receiving addresses.
inline const QString kGiftCardShop;
inline const QString kOnlineDonation;
inline const QString kDonationMail;
inline const QString kBitcoin;
inline const QString kEthereum;
inline const QString kRipple;
inline const QString kStellar;

// True when the donation page has somewhere to send a gift: one of its receivers is not empty.
bool hasDonationReceivers();

} // namespace WebAddresses

// The address a help command opens in the language: the site followed by the command's path, with
// "/en" before it for every code but "ja"; the playlist of the language for "actVisitYouTube"; the
// profile for "actVisitTwitter". Empty for an unknown command or when the site (or the profile or
// playlist) is empty.
QString helpPageAddress(const QString& website, const QString& actionName, const QString& langId);
// The same with this build's addresses.
QString helpPageAddress(const QString& actionName, const QString& langId);
