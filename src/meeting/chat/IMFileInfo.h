#pragma once

#include <QString>

/// One chat file the page asked for, keyed by its address in the chat manager.
struct IMFileInfo
{
    QString msgId;          ///< the chat message the file belongs to, as the page gave it
    QString localStorePath; ///< where the file lies after it was named or saved; empty until then
    int downloadStatus = 0; ///< 1 while the manager's download runs, then the engine's last status
    int action = 0;         ///< what the download is for: 0 nothing, 1 open, 2 save as
};
