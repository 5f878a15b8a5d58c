/*
 * Answers which address a help command opens and whether a gift has a receiver. A command is
 * compared with the profile and video commands first and then with the page table; a miss ends in
 * an empty string, which the help menu takes as nothing to open.
 */
#include "localization/WebAddresses.h"

namespace {

struct TSitePage {
    const char* action;
    const char* path; // below the site; "/en" goes before it outside Japanese
};

constexpr TSitePage kSitePages[] = {
    {"actVisitWebsite", "/"},
    {"actHowToUseMandala", "/tandrel_app/mandala/"},
    {"actViewHotKeyList", "/tandrel_app/shortcut_keys/"},
    {"actVisitFAQ", "/tandrel_app/faq/"},
    {"actViewReleaseNotes", "/tandrel_app/release_notes/"},
};

} // namespace

bool WebAddresses::hasDonationReceivers()
{
    for (const QString* receiver : {&kGiftCardShop, &kOnlineDonation, &kDonationMail, &kBitcoin,
                                    &kEthereum, &kRipple, &kStellar}) {
        if (!receiver->isEmpty())
            return true;
    }
    return false;
}

QString helpPageAddress(const QString& website, const QString& actionName, const QString& langId)
{
    const bool japanese = langId == QLatin1String("ja");
    // This command and the next are tested before the site, since their addresses do not lie below
    // it and work when website is empty.
    if (actionName == QLatin1String("actVisitTwitter"))
        return WebAddresses::kSocialProfile;
    if (actionName == QLatin1String("actVisitYouTube"))
        return japanese ? WebAddresses::kTutorialsJapanese : WebAddresses::kTutorialsOther;
    if (website.isEmpty())
        return QString();
    for (const TSitePage& page : kSitePages) {
        // With site S, actVisitWebsite gives "S/en/" for the code "de" and "S/" for "ja".
        if (actionName == QLatin1String(page.action))
            return website + (japanese ? QString() : QStringLiteral("/en")) +
                   QLatin1String(page.path);
    }
    return QString();
}

QString helpPageAddress(const QString& actionName, const QString& langId)
{
    return helpPageAddress(WebAddresses::kWebsite, actionName, langId);
}
