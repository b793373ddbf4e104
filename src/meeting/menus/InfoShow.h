#pragma once

#include "ZeMeetingRecords.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui {
class info_show;
}

/// The meeting information card under the title's information button: a white rounded panel with
/// an arrow pointing up at the button, the meeting's name and, for a conference, the number, the
/// password and the join link with buttons that copy the number or the link. It hides itself when
/// the pointer leaves through the strip above the panel or a copy button is pressed; the owner (the
/// meeting window, which makes it as a child of its notification strip or of the state pages) closes
/// and deletes it otherwise. Service values are shown as plain text. GUI thread only.
class InfoShow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(InfoShow)
public:
    explicit InfoShow(QWidget *parent = nullptr);
    ~InfoShow() override;

    /// Moves the arrow by `offset` pixels from the centre (negative: left), for a card pushed
    /// away from a screen edge; applied at the next resize.
    void setOffest(int offset);
    /// Allows or forbids the link row; allowing shows it only while the service allows copying.
    void setLinkVisible(bool allowed);
    /// Fills and sizes the card from the meeting's invitation; the owner always passes false.
    void setInviteInfo(const InviteInfo &info, bool showDetail);
    /// One line of text only, for a meeting that is not a conference.
    void setSingleInfo(const QString &text);

    int arrowOffset() const { return _offset; }
    /// The x of the arrow's left base corner; the arrow spans 15 px from there.
    int arrowLeft() const { return _arrowLeft; }

    /// Whether the service lets the meeting be shared by copying its details.
    static bool copySharingAllowed();

Q_SIGNALS:
    /// After each copy: the copied text and "number" or "link".
    void sigCopyFinished(QString content, QString type);

private Q_SLOTS:
    void on_pushButton_CopyNum_pressed();
    void on_pushButton_Copylink_pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _hideLinkRow();
    void _showCopiedToast(const QString &text);

    Ui::info_show *_ui;
    QString _styleSheet;
    InviteInfo _info;
    int _arrowWidth = 0;
    int _arrowHeight = 0;
    int _arrowLeft = 0;
    int _arrowTop = 0;
    int _radius = 0;
    QSize _tallSize;  // with the password row
    QSize _shortSize; // without it
    bool _linkAllowed = true;
    int _offset = 0;
};
