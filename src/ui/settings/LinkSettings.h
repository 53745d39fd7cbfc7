#pragma once
// The addresses behind the settings menu's rows (store page, social page, help,
// skill tips, privacy, support e-mail), read once from assets/Config/links.json.
// An address that is not http or https (or an e-mail address that would make
// more than a plain mailto address) is refused with a log line and left empty,
// so its row does nothing.

#include <string>
#include <string_view>

namespace vs {

struct LinkSettings {
    std::string rate_url;            ///< the store page of the game
    std::string social_page_prefix;  ///< the social network's page address, up to the page id
    std::string social_page_id;      ///< the game's page there
    std::string email_address;       ///< the support address
    std::string help_url;            ///< the help page
    std::string tips_url;            ///< the skill tips page
    std::string privacy_url;         ///< the privacy policy

    /// The settings of this run (loaded on first use; defaults to empty addresses
    /// when the file is missing or malformed).
    [[nodiscard]] static const LinkSettings& Current();
    /// Replaces the settings of this run (tests, or a reload of the file).
    static void SetCurrent(LinkSettings settings);
    /// Reads the settings from the JSON `text`; every refused address is logged and left empty.
    [[nodiscard]] static LinkSettings Parse(std::string_view text);

    /// The social page's full address, or empty.
    [[nodiscard]] std::string SocialPageUrl() const;
    /// "mailto:" + the support address, or empty without one.
    [[nodiscard]] std::string MailtoUrl() const;
};

}  // namespace vs
