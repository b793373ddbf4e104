#pragma once

#include "ZeBlankWebPage.h"

/// The cloud-folder page of the home window: blank in this version; it keeps the address it would load.
class FolderPage : public ZeBlankWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FolderPage)
public:
    explicit FolderPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~FolderPage() override;

    void updatePage(bool force);
    void onDownloadUrlEmit(const QString &url);

Q_SIGNALS:
    void sigLoadFinished();
};
