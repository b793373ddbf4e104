#pragma once

#include <QObject>
#include <QString>

class QLabel;

/// Shows a text of the service's (a room's subject, a person's or a company's name) in a one-line
/// label in whatever room the label's layout gives it: shortened with an ellipsis only where that
/// room is too narrow, and then whole in the label's tooltip. The label asks its layout for no least
/// width of its own, so that a long text does not widen its window, and is fitted again on every
/// resize and font change. A child of the label. GUI thread only.
class ZeLabelElide : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeLabelElide)
public:
    /// Shows `text` in `label`, fitted to the label's width from now on.
    static void show(QLabel *label, const QString &text, Qt::TextElideMode mode = Qt::ElideRight);
    /// The whole text `label` was last given through show(); empty when it never was.
    static QString whole(const QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ZeLabelElide(QLabel *label);
    static ZeLabelElide *of(const QLabel *label);
    void _fit();

    QLabel *_label;
    QString _whole;
    Qt::TextElideMode _mode = Qt::ElideRight;
    bool _fitting = false;
};
