#pragma once

#include "ZeAICaptionMenu.h"
#include "ZeEngineMetaTypes.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

class ZeAICaptionItemView;

/// The band of live captions across the bottom of the meeting view: in a one-language mode the
/// latest words of the last two speakers, one bubble each (one speaker alone when the text is
/// long), in the bilingual mode one speaker's words in Chinese over English. The caption handler
/// makes, sizes, places, feeds, hides and empties it; the view never shows or hides itself, only its
/// second bubble. GUI thread only.
class ZeAICaptionView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAICaptionView)
public:
    explicit ZeAICaptionView(QWidget *parent);
    ~ZeAICaptionView() override;

    /// The display language; the bubbles follow with the next record.
    void setAICaptionLanguage(ZeAICaptionMenu::LanguageType language);
    ZeAICaptionMenu::LanguageType aiCaptionLanguage() const { return _language; }
    /// Narrows the view to its parent's width less the side margins and places it again.
    void setMargins(const QMargins &margins);
    QMargins margins() const { return _margins; }
    /// Stores a new anchor and places the view against it.
    void setAnchorView(QWidget *anchor);
    QWidget *anchorView() const { return _anchor; }
    void setAICaptionInfo(const OrvaSDK::ZeAICaptionInfo &info);
    void clearAICaptions();

    ZeAICaptionItemView *firstItem() const { return _first; }
    ZeAICaptionItemView *secondItem() const { return _second; }
    /// The speaker ids of the records kept, the newest last.
    QStringList captionSpeakers() const;
    /// The widgets under the band that its shade leaves out (the video cells' name strips), asked
    /// on every paint: a strip under the band keeps its own look instead of being darkened.
    void setKeptClear(std::function<QList<QWidget *>()> widgets);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAnchorPos();
    int indexOfCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info) const;
    QString captionInfoContent(const OrvaSDK::ZeAICaptionInfo &info) const;
    void updateCaptionInfos(bool isLong, const OrvaSDK::ZeAICaptionInfo &info);
    void handleSingleCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info);
    void handleMultiCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info);

    ZeAICaptionItemView *_first = nullptr;
    ZeAICaptionItemView *_second = nullptr;
    ZeAICaptionMenu::LanguageType _language = ZeAICaptionMenu::CN;
    QList<OrvaSDK::ZeAICaptionInfo> _captionInfos;
    QPointer<QWidget> _anchor;
    QMargins _margins;
    std::function<QList<QWidget *>()> _keptClear;
};
