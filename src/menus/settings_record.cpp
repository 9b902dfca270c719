/*
 * Fills a SettingsRecord from the JSON resource, field by field, through read. Problems are logged
 * and not thrown, so a damaged record still yields usable settings: an unreadable file gives the
 * defaults, and a bad field affects itself alone.
 */
#include "menus/settings_record.h"

#include <nlohmann/json.hpp>

namespace menus {

namespace {

using nlohmann::json;

// The conversion throws before the assignment happens, so a field of the wrong type keeps the
// value it had.
template <class T>
void read(const json& record, const char* key, T& field, engine::Log& log) {
    auto found = record.find(key);
    if (found == record.end()) {
        log.print(std::string(settingsRecordFile) + " has no " + key);
        return;
    }
    try {
        field = found->get<T>();
    } catch (const json::exception&) {
        log.print(std::string(settingsRecordFile) + ": " + key + " has the wrong type");
    }
}

core::AffiliateTable affiliateTable(const json& record, const char* key, engine::Log& log) {
    core::AffiliateTable table;
    json entry = json::object();
    read(record, key, entry, log);
    // Reading into a json value accepts any type, so the shape is checked here before looking for
    // keys inside it.
    if (entry.is_object()) read(entry, "affiliates", table.affiliates, log);
    return table;
}

}  // namespace

core::SettingsRecord loadSettingsRecord(const engine::Files& files, engine::Log& log) {
    core::SettingsRecord settings;
    auto text = files.readResource(settingsRecordFile);
    // With exceptions turned off, malformed text gives a discarded value. Like the null used for a
    // missing file, it fails the is_object test below.
    json record = text ? json::parse(*text, nullptr, false) : json();
    if (!record.is_object()) {
        log.print(std::string(settingsRecordFile) + " is missing or unreadable; using built-in values");
        return settings;
    }
    read(record, "parentsButtonDelay", settings.parentsButtonDelay, log);
    json prompt = json::object();
    read(record, "alertLinkValues", prompt, log);
    if (prompt.is_object()) {
        core::AlertLinkValues& values = settings.alertLinkValues;
        read(prompt, "frequency", values.frequency, log);
        read(prompt, "iterations", values.iterations, log);
        read(prompt, "title", values.title, log);
        read(prompt, "description", values.description, log);
        read(prompt, "yesButton", values.yesButton, log);
        read(prompt, "noButton", values.noButton, log);
        read(prompt, "remindButton", values.remindButton, log);
    }
    read(record, "privacyPolicy", settings.privacyPolicy, log);
    settings.iTunes = affiliateTable(record, "iTunes", log);
    settings.googlePlay = affiliateTable(record, "googlePlay", log);
    read(record, "promoLinks", settings.promoLinks, log);
    read(record, "bramblebyURL", settings.bramblebyURL, log);
    return settings;
}

}  // namespace menus
