#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

#include <cstdint>

/// What a share source is; the numbers are the picker's and the meeting window's.
enum ShareSourceType : int32_t {
    ShareSourceType_Empty = 0,      ///< an empty tile, no source
    ShareSourceType_Screen = 1,     ///< a whole screen (engine monitor)
    ShareSourceType_Region = 2,     ///< a part of the screen
    ShareSourceType_Whiteboard = 3, ///< the whiteboard
    ShareSourceType_MediaFile = 4,  ///< audio or video files, picked in a file dialog after the tile
    ShareSourceType_AppWindow = 5,  ///< an application window
    ShareSourceType_OtherVideo = 6, ///< another video source; never offered by the picker's lists
};

/// One thing a participant can put on the meeting's content channel, held by value.
/// For the fixed kinds (2, 3, 4, 6) `name` is the untranslated caption, translated where it is shown
/// in the context "ZeShareSelectionCell"; for a screen it is the engine's monitor name, for an
/// application window the window title the engine reports.
struct ShareSource
{
    ShareSource() = default;
    /// The defaults of a kind: caption and picture of the fixed kinds, nothing for the others.
    explicit ShareSource(ShareSourceType sourceType);

    ShareSourceType type = ShareSourceType_Empty;
    QString name;
    QString title;  ///< a screen tile's caption: "当前屏幕" for the primary screen, else "共享屏幕%1"
    QString icon;   ///< resource path of the tile's picture; empty where there is none
    QUrl url;
    quint64 id = 0;     ///< application window: the engine record's first field, telling windows apart
    quint64 handle = 0; ///< application window: the handle the engine's capture takes
};

Q_DECLARE_METATYPE(ShareSource)
