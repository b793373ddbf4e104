#pragma once

#include "ZeMeetingRecords.h"

#include <QWidget>

class QLabel;

/// The meeting information popup under the title's information button: an arrow pointing at the
/// button over a dark card with the invitation title, the meeting number and the link, or one line
/// of text for a meeting that is not a conference. It shows what it is given and sends nothing.
/// Owned by the meeting window (its Qt parent is the notification strip or the state pages).
/// GUI thread only.
class InfoShow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(InfoShow)
public:
    explicit InfoShow(QWidget *parent = nullptr);
    ~InfoShow() override;

    /// Moves the arrow by `offset` pixels from the centre (negative: left), for a card pushed
    /// away from a screen edge.
    void setOffest(int offset);
    void setLinkVisible(bool visible);
    void setInviteInfo(const InviteInfo &info, bool showDetail);
    void setSingleInfo(const QString &text);

    int arrowOffset() const { return _offset; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _refit();

    QLabel *_title = nullptr;
    QLabel *_number = nullptr;
    QLabel *_link = nullptr;
    QLabel *_single = nullptr;
    int _offset = 0;
    bool _linkVisible = true;
};
