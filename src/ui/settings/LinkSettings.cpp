/*
 * Loads the link settings from a JSON resource, filters them and hands them out. Current fills a
 * single slot on first use through Load and Parse, and SetCurrent overwrites that slot. Parse
 * reads a raw record first and then copies it field by field, passing web and mail addresses
 * through their checks. An empty string means "not set" throughout, and the composed addresses
 * keep to that.
 */
#include "ui/settings/LinkSettings.h"

#include <algorithm>
#include <optional>

#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/services/UrlOpener.h"

namespace vs {
namespace {

// Mirrors the JSON keys by member name, so renaming a member changes the key that is read.
struct LinkRecord {
    std::string rate_url;
    std::string social_page_prefix;
    std::string social_page_id;
    std::string email_address;
    std::string help_url;
    std::string tips_url;
    std::string privacy_url;
    VS_JSON_FIELDS(LinkRecord, rate_url, social_page_prefix, social_page_id, email_address, help_url, tips_url,
                   privacy_url)
};

bool IsWebAddress(std::string_view url) {
    // Requiring "://" keeps out forms such as "mailto:a@b", whatever the opener itself allows.
    return UrlOpener::IsAllowed(url) && url.find("://") != std::string_view::npos;
}

/// `url` when it is a web address, else empty with a log line naming the setting.
std::string WebAddress(std::string url, std::string_view name) {
    // An empty address passes through without a warning, since leaving a setting out is
    // legitimate.
    if (url.empty() || IsWebAddress(url)) return url;
    log::Warning("LINKS", "{} \"{}\" refused: only http and https addresses are opened", name, url);
    return {};
}

/// A plain address (one '@', no characters that would add headers or recipients), else empty.
std::string MailAddress(std::string address) {
    // "a@b" is plain; "a@b?cc=c" fails on the '?', and "a@b,c@d" fails on both the second '@' and
    // the comma.
    const bool plain = std::count(address.begin(), address.end(), '@') == 1 &&
                       address.find_first_of("?&,;:/<>\"' \t\r\n") == std::string::npos;
    // An empty string has no '@' and so is not plain; testing it separately avoids a warning for
    // an unset address.
    if (address.empty() || plain) return address;
    log::Warning("LINKS", "email_address \"{}\" refused: not a plain e-mail address", address);
    return {};
}

LinkSettings Load() {
    const std::optional<std::string> text = Resources::LoadText("Config/links");
    return text ? LinkSettings::Parse(*text) : LinkSettings{};
}

std::optional<LinkSettings>& Slot() {
    static std::optional<LinkSettings> settings;
    return settings;
}

}  // namespace

const LinkSettings& LinkSettings::Current() {
    std::optional<LinkSettings>& slot = Slot();
    // A failed load also fills the slot, with empty addresses, so the resource is not tried again
    // until SetCurrent replaces them.
    if (!slot) slot = Load();
    return *slot;
}

void LinkSettings::SetCurrent(LinkSettings settings) {
    Slot() = std::move(settings);
}

LinkSettings LinkSettings::Parse(std::string_view text) {
    const std::optional<LinkRecord> record = json::ReadRecord<LinkRecord>(text, "Config/links");
    if (!record) return {};
    LinkSettings links;
    links.rate_url = WebAddress(record->rate_url, "rate_url");
    links.social_page_prefix = WebAddress(record->social_page_prefix, "social_page_prefix");
    links.social_page_id = record->social_page_id;
    links.email_address = MailAddress(record->email_address);
    links.help_url = WebAddress(record->help_url, "help_url");
    links.tips_url = WebAddress(record->tips_url, "tips_url");
    links.privacy_url = WebAddress(record->privacy_url, "privacy_url");
    return links;
}

std::string LinkSettings::SocialPageUrl() const {
    // Only the prefix decides: without it the id alone would be no address, while an empty id
    // gives the bare prefix.
    if (social_page_prefix.empty()) return {};
    return social_page_prefix + social_page_id;
}

std::string LinkSettings::MailtoUrl() const {
    // Returns empty instead of a bare "mailto:", so that callers can recognise a missing address.
    if (email_address.empty()) return {};
    return "mailto:" + email_address;
}

}  // namespace vs
