#include "AddressBookPage.h"

AddressBookPage::AddressBookPage(const QString &address, QWidget *parent)
    : ZeBlankWebPage(address, parent)
{
    setObjectName(QStringLiteral("AddressBookPage"));
}

AddressBookPage::~AddressBookPage() = default;

void AddressBookPage::refreshWeb()
{
    logUnavailable(__FUNCTION__);
}

#include "moc_AddressBookPage.cpp"
