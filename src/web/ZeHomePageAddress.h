#pragma once

#include <QString>

#include <functional>

/// What the home window's web pages put into their addresses: the interface language in either
/// spelling, cloud switches, the application key, the encoded capability words and the account
/// restriction. Reads the program's services on each call; GUI thread.
class ZeHomePageAddress
{
public:
    /// The interface language as the application keeps it ("zh_CN"), or with "-" ("zh-CN").
    static QString language(bool dashed);
    /// Every "zh-CN" of `address` replaced by the interface language.
    static QString withLanguage(const QString &address, bool dashed);
    /// Whether the cloud switch `key` is on: its value is exactly "true".
    static bool isOn(const QString &key);
    /// "&customizedkey=" and the application key, unless the key is one of the edition's own two.
    static QString customizedKeyItem(const QString &ownKey, const QString &privateKey);
    /// The mixed capability words, written "[a,b]" and percent-encoded.
    static QString abilities();

    /// Whether the signed-in account may not create schedules or broadcasts. The account record
    /// does not say so yet; the program installs the reader when it does (none: not restricted).
    using RestrictionReader = std::function<bool()>;
    static bool isAccountRestricted();
    static void setRestrictionReader(RestrictionReader reader);

private:
    ZeHomePageAddress() = delete;
};
