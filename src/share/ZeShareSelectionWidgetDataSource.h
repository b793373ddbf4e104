#pragma once

#include "ShareSource.h"

#include <QVector>

/// What the share picker asks of the window that opens it (the main meeting window). The picker
/// lists screens and application windows itself; it asks the data source for the region and
/// whiteboard entries, the stored option bits and whether a choice would replace another
/// participant's share. Called on the GUI thread only. The picker never deletes its data source.
class ZeShareSelectionWidgetDataSource
{
public:
    virtual QVector<ShareSource> shareItemsMonitorDataSource() = 0;
    virtual QVector<ShareSource> shareItemsMediaDataSource() = 0;
    virtual QVector<ShareSource> shareItemsAppDataSource() = 0;
    virtual int shareItemsDefaultOptions() = 0;
    virtual bool isShareConflicted(ShareSource source) = 0;

protected:
    ~ZeShareSelectionWidgetDataSource() = default;
};
