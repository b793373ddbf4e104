#include "ZeAICaptionView.h"

#include "UILogImpl.h"
#include "ZeAICaptionItemView.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

#include <utility>

namespace {

// When the band hangs from an anchor outside its own parent (the toolbar's holder over a
// container), it keeps this much of its height above the anchor's top.
constexpr int kCaptionForeignAnchorTop = 32;

QString captionText(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

ZeAICaptionView::ZeAICaptionView(QWidget *parent)
    : QWidget(parent)
{
    // The shade, darkest at the bottom, is painted by paintEvent rather than by a style sheet: it
    // leaves out the name strips under the band.
    _first = new ZeAICaptionItemView(this);
    _second = new ZeAICaptionItemView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(168, 16, 160, 12);
    layout->setSpacing(0);
    layout->addWidget(_first);
    layout->addWidget(_second);
    layout->addStretch();
}

ZeAICaptionView::~ZeAICaptionView() = default;

void ZeAICaptionView::setAICaptionLanguage(ZeAICaptionMenu::LanguageType language)
{
    _language = language;
    UILogImpl("[UAICap]", 2, "%s,language:%d", "setAICaptionLanguage", int(language));
}

void ZeAICaptionView::setKeptClear(std::function<QList<QWidget *>()> widgets)
{
    _keptClear = std::move(widgets);
    update();
}

void ZeAICaptionView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QRegion shaded(rect());
    if (_keptClear && window()) {
        for (QWidget *widget : _keptClear()) {
            if (!widget || widget == this || !widget->isVisible() || widget->window() != window())
                continue;
            const QPoint origin = mapFrom(window(), widget->mapTo(window(), QPoint(0, 0)));
            shaded -= QRect(origin, widget->size());
        }
    }
    QLinearGradient shade(0, height(), 0, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 230));
    shade.setColorAt(0.78, QColor(24, 24, 29, 61));
    shade.setColorAt(1, QColor(57, 57, 70, 0));
    QPainter painter(this);
    painter.setClipRegion(shaded);
    painter.fillRect(rect(), shade);
}

// ---- Size and place

void ZeAICaptionView::setMargins(const QMargins &margins)
{
    _margins = margins;
    if (QWidget *parent = parentWidget())
        resize(parent->width() - margins.left() - margins.right(), height());
    if (_anchor)
        updateAnchorPos();
}

void ZeAICaptionView::setAnchorView(QWidget *anchor)
{
    if (anchor == _anchor)
        return;
    _anchor = anchor;
    updateAnchorPos();
}

void ZeAICaptionView::updateAnchorPos()
{
    if (!_anchor)
        return;
    QWidget *anchor = _anchor;
    if (anchor == parentWidget()) {
        move(_margins.left(), anchor->height() - height() - _margins.bottom());
    } else if (anchor->parentWidget() == parentWidget()) {
        move(anchor->x(), anchor->y() - height());
    } else {
        _margins.setTop(kCaptionForeignAnchorTop);
        move(_margins.left() + anchor->x(), anchor->y() + kCaptionForeignAnchorTop + _margins.bottom() - height());
    }
}

// ---- Records

QStringList ZeAICaptionView::captionSpeakers() const
{
    QStringList ids;
    for (const OrvaSDK::ZeAICaptionInfo &info : _captionInfos)
        ids.append(captionText(info.speakerId));
    return ids;
}

int ZeAICaptionView::indexOfCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info) const
{
    const QString id = captionText(info.speakerId);
    for (int i = 0; i < _captionInfos.size(); ++i) {
        if (captionText(_captionInfos.at(i).speakerId) == id)
            return i;
    }
    return -1;
}

QString ZeAICaptionView::captionInfoContent(const OrvaSDK::ZeAICaptionInfo &info) const
{
    if (_language == ZeAICaptionMenu::EN)
        return captionText(info.translatedLanguage == 2 ? info.translatedText : info.text);
    return captionText(info.textLanguage == 1 ? info.text : info.translatedText);
}

void ZeAICaptionView::setAICaptionInfo(const OrvaSDK::ZeAICaptionInfo &info)
{
    switch (_language) {
    case ZeAICaptionMenu::CN:
    case ZeAICaptionMenu::EN:
        handleSingleCaptionInfo(info);
        break;
    case ZeAICaptionMenu::CN_EN:
        handleMultiCaptionInfo(info);
        break;
    }
}

void ZeAICaptionView::updateCaptionInfos(bool isLong, const OrvaSDK::ZeAICaptionInfo &info)
{
    if (isLong) {
        _captionInfos.clear();
    } else {
        const int same = indexOfCaptionInfo(info);
        if (same >= 0)
            _captionInfos.removeAt(same);
        while (_captionInfos.size() > 1)
            _captionInfos.removeFirst();
    }
    _captionInfos.append(info);
}

void ZeAICaptionView::handleSingleCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info)
{
    const QString content = captionInfoContent(info);
    const bool isLong = _first->horizontalAdvance(content);
    UILogImpl("[UAICap]", 2, "%s,c:%s,b:%d", "handleCaptionInfo", content.toUtf8().constData(), isLong ? 1 : 0);
    updateCaptionInfos(isLong, info);

    if (isLong || _captionInfos.size() < 2) {
        _first->setItemId(captionText(info.speakerId));
        _first->setDisplayName(captionText(info.speakerName), true);
        _first->setDisplayContent(content, false);
        _second->hide();
        return;
    }
    // A speaker keeps their bubble while among the last two; a new one takes the bubble of the
    // speaker who dropped out.
    int a = -1;
    int b = -1;
    for (int i = 0; i < _captionInfos.size(); ++i) {
        const QString id = captionText(_captionInfos.at(i).speakerId);
        if (id == _first->itemId())
            a = i;
        else if (id == _second->itemId())
            b = i;
    }
    if (a < 0 && b < 0) {
        a = 0;
        b = 1;
    } else if (a < 0) {
        a = 1 - b;
    } else if (b < 0) {
        b = 1 - a;
    }
    const OrvaSDK::ZeAICaptionInfo &upper = _captionInfos.at(a);
    const OrvaSDK::ZeAICaptionInfo &lower = _captionInfos.at(b);
    _first->setItemId(captionText(upper.speakerId));
    _first->setDisplayName(captionText(upper.speakerName), true);
    _first->setDisplayContent(captionInfoContent(upper), true);
    _second->setItemId(captionText(lower.speakerId));
    _second->setDisplayName(captionText(lower.speakerName), true);
    _second->setDisplayContent(captionInfoContent(lower), true);
    _first->show();
    _second->show();
}

void ZeAICaptionView::handleMultiCaptionInfo(const OrvaSDK::ZeAICaptionInfo &info)
{
    _captionInfos.clear();
    _captionInfos.append(info);
    // The Chinese line is on top whichever language was spoken.
    const bool spokeEnglish = info.textLanguage == 2;
    const QString upper = captionText(spokeEnglish ? info.translatedText : info.text);
    const QString lower = captionText(spokeEnglish ? info.text : info.translatedText);
    const QString name = captionText(info.speakerName);
    _first->setDisplayName(name, true);
    _first->setDisplayContent(upper, true);
    _second->show();
    _second->setDisplayName(name, false);
    _second->setDisplayContent(lower, true);
}

void ZeAICaptionView::clearAICaptions()
{
    _captionInfos.clear();
    for (ZeAICaptionItemView *item : {_first, _second}) {
        item->setDisplayName(QString(), true);
        item->setDisplayContent(QString(), false);
    }
}

#include "moc_ZeAICaptionView.cpp"
