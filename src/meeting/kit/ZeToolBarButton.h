#pragma once

#include "ImageButton.h"

class QLabel;

/// A meeting toolbar button: an image button with a title under its icon, colours and icons per
/// state, a number badge and a narrow indicator form.
class ZeToolBarButton : public ImageButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToolBarButton)
public:
    /// Where and how a number is shown on the button.
    enum ZeToolBarButtonCornType
    {
        CornSmallNumber = 0, ///< a small plain number right of the icon
        CornBadge = 1,       ///< a red badge at the right edge, "..." above 99
        CornSmallBadge = 2,  ///< a smaller red badge, "999+" above 999
    };
    enum ZeToolBarButtonStatus
    {
        StatusNormal = 0,
        StatusHover = 1,
        StatusDisabled = 2, ///< sets the normal and the hover look at once
    };
    /// The toolbar's button numbers; 0 means no button.
    enum ZeToolBarButtonType
    {
        TypeNone = 0,
        TypeMore = 1,
        TypeFullScreen = 2,
        TypeParticipants = 3,
        TypeShare = 4,
        TypeLayout = 5,
        TypeRecord = 6,
        TypeCamera = 7,
        TypeMicrophone = 8,
        TypeHangUp = 9,
        TypeCaptions = 10,
        TypeCaptionLanguage = 11,
        TypeInvite = 12,
    };

    explicit ZeToolBarButton(QWidget *parent = nullptr);
    ~ZeToolBarButton() override;

    /// Sets the title under the icon; the button becomes at least as wide as the title.
    void setText(const QString &text);
    QString title() const { return _title; }
    void setTextColor(const QColor &color, ZeToolBarButtonStatus status);
    void setIcon(const QString &path, ZeToolBarButtonStatus status);
    void showNum(int number, ZeToolBarButtonCornType type);
    void setNumTextColor(const QColor &color, bool skip);
    void setIndicator(bool indicator);
    bool isIndicator() const { return _indicator; }

    int type() const { return _type; }
    void setType(int type) { _type = type; }
    QLabel *numberLabel() const { return _numberLabel; }
    QLabel *badgeLabel() const { return _badgeLabel; }

private:
    int _type = 0;
    QString _title;
    QLabel *_numberLabel = nullptr;
    QLabel *_badgeLabel = nullptr;
    bool _indicator = false;
    bool _titleLaidOut = false; // setText has placed the icon and the title once
};
