#pragma once

#include "AIItem.h"
#include "OrvaSdkAdaptor.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QWidget;

/// The camera effects a user picks: a virtual background (none, blur, a built-in picture, a
/// picture of the service's configuration or one of the user's own), a beauty and a filter preset
/// with a strength. It builds each section's list of choices, keeps the choices in the per-user
/// store, applies them through the bridge, re-applies them whenever effects become usable again and
/// hands the lists to the effects panel (`onItemsChanged`). Own pictures and the service's pictures
/// are files in the signed-in user's background folder ("vbc_NN.jpg", "vbr_NN.jpg").
///
/// One per program, made by the first `instance()` and kept until the process ends. GUI thread
/// only; the bridge's signals reach it through automatic connections.
class ZeAIVideoManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAIVideoManager)
public:
    /// Why adding an own picture failed (the panel shows 1 to 3 as toasts).
    enum FailReason {
        FailReason_NoFile = 0,     ///< the user chose no file
        FailReason_TooSmall = 1,   ///< below 160 x 160, or not a picture
        FailReason_TooLarge = 2,   ///< more than 10,485,760 bytes
        FailReason_Unreadable = 3, ///< cannot be read, is far too large to decode, or cannot be stored
        FailReason_TooMany = 4,    ///< 9 own pictures are stored already
    };
    Q_ENUM(FailReason)

    /// The kind of the stored background choice.
    enum VirtualBgSelectType {
        VirtualBgSelectType_None = 0,
        VirtualBgSelectType_Blur = 1,
        VirtualBgSelectType_Remote = 2,
        VirtualBgSelectType_BuiltIn = 3,
        VirtualBgSelectType_Custom = 4,
    };

    /// Asks the user for a picture file; an empty text when nothing was chosen. Tests install their
    /// own answer; the default is the open-file dialog.
    using FileChooser = std::function<QString(QWidget *parent)>;

    static constexpr int kMaxCustomImages = 9;
    static constexpr qint64 kMaxImageBytes = 10485760;
    static constexpr int kMinImageSide = 160;
    /// A picture whose header announces a longer side is refused before it is decoded.
    static constexpr int kMaxImageSide = 8192;

    static ZeAIVideoManager *instance();
    ~ZeAIVideoManager() override;

    /// The chooser `addItem` asks; null restores the open-file dialog.
    static void setFileChooser(FileChooser chooser);
    /// The per-user key of a section's stored choice; empty for any other section.
    static QString getSectionKey(int section);

    /// Builds a section's list and emits it; section 0 then replaces a stale picture choice by blur.
    void fetchItems(int section);
    /// Checks the record, stores the choice, applies it to the engine and refreshes the list.
    void selectItem(AIItem &item);
    /// The stored choice of a section as a record (old background ids migrated).
    AIItem getSelectedItem(int section);
    /// Beauty and filter only: applies the record's strength, storing it first when `save`.
    void updateEffectLevel(const AIItem &item, bool save);
    /// The picture a tile shows (a resource, or a thumbnail in the background folder).
    static QString getIconPath(const AIItem &item);
    /// The picture file handed to the engine for a background; a fresh copy for a built-in one.
    QString getImagePath(const AIItem &item);
    bool canUse() const { return _canUse; }

    // Own pictures and the service's pictures (ZeAIVideoManagerImages.cpp)
    /// Lets the user pick a picture, checks it and stores it as an own picture; true when added.
    bool addItem(QWidget &parent);
    /// Deletes an own picture; the none entry is selected when it was the chosen one.
    void deleteItem(AIItem &item);
    /// Removes an own picture's files and id; true when it was an own picture.
    bool deleteImage(const AIItem &item);
    /// 9 or more own pictures are stored.
    bool overQuantity();

    // The switches as the meeting reads them
    bool meetingDisablesVirtualBackground() const { return !_meetingAllows; }
    bool canUseVideoVirtualBackground() const { return _canUse; }
    bool addUploadBtnVisible() const { return _addUploadVisible; }

public Q_SLOTS:
    void onCanUseVideoVirtualBackground(bool canUse);
    void onMeetingDisableVirtualBackground(bool disable);
    /// Whether the add entry may be listed; the next list build honours it.
    void setAddUploadBtnVisible(bool visible);

Q_SIGNALS:
    void onItemsChanged(QList<AIItem> list, int section);
    void onAddItemFail(ZeAIVideoManager::FailReason reason);

private Q_SLOTS:
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, const OrvaSDK::ZeAccountInfo &account);
    void onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result);
    void onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info);

private:
    ZeAIVideoManager();
    void loadData();
    void loadSelectedData(int section);
    QList<AIItem> getVirtualBgItems();
    QList<AIItem> getEffectItems(int section);
    QString querySelectedFileId(int section);
    int queryEffectLevel(const AIItem &item);
    QStringList queryCustomFileIds();
    static QString getItemKey(const AIItem &item);
    bool valideId(const AIItem &item);
    void clearAll();
    void _clearVbImages();
    VirtualBgSelectType _virtualBgSelectType();
    bool _virtualBgNeedResetToBlurMode();
    void _virtualBgResetToBlurModeIfNeeded();
    QString _selectedRemoteVirtualBgUrl();
    void _applyStoredChoices();
    const QStringList &_presets(int section) const;
    // Files of the background folder (ZeAIVideoManagerImages.cpp)
    static QString _userFolder();
    static QStringList _pictureNames(const QString &prefix);
    int _generateCustomVirtualBgIndex();
    void _deleteLocalVirtualBgs(VirtualBgSelectType type);
    bool _isRemoteVirtualBgsExists();
    QStringList _previousRemoteVirtualBgUrls();
    void _storeCustomFileIds(const QStringList &ids);
    FailReason _storeCustomPicture(const QString &path, const QString &target);

    QStringList _imageList;     // "blur", then the built-in ids or the downloaded service ids
    QVariantMap _iconTable;     // the "icons" object of the effects table
    QVariantMap _nameTable;     // the "names" object of the effects table
    QStringList _beautyPresets; // position = the engine's beauty style
    QStringList _filterPresets; // position = the engine's filter style
    bool _canUse = false;
    bool _meetingAllows = true;
    int _currentSection = 0;
    bool _loaded = false;
    bool _addUploadVisible = true;
    bool _defaultSet = true; // the configuration asks for the built-in pictures
    QStringList _remoteUrls; // the service's picture URLs of the last configuration, in order
};
