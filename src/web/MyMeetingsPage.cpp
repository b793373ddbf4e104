#include "MyMeetingsPage.h"

MyMeetingsPage::MyMeetingsPage(const QString &address, QWidget *parent)
    : ZeBlankWebPage(address, parent)
{
    setObjectName(QStringLiteral("MyMeetingsPage"));
}

MyMeetingsPage::~MyMeetingsPage() = default;

void MyMeetingsPage::reloadPage()
{
    logUnavailable(__FUNCTION__);
}

#include "moc_MyMeetingsPage.cpp"
