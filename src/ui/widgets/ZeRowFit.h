#pragma once

#include <QObject>
#include <QPointer>

class QBoxLayout;
class QWidget;

/// Keeps a row of a few widgets (tick boxes, a link) side by side where their texts fit the row's
/// width, and puts them one under the other where they would not (a longer language in a window of
/// fixed width): no text is cut at the row's end. It refits whenever the widget that holds the row
/// is laid out again (a resize, a text that changed). The row's stretches take no height when
/// stacked, and its widgets keep to the left. A child of that widget. GUI thread only.
class ZeRowFit : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeRowFit)
public:
    /// Watches `row`, a layout inside `holder`'s layout.
    static ZeRowFit *install(QBoxLayout *row, QWidget *holder);
    /// Whether the row's widgets stand one under the other now.
    bool stacked() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZeRowFit(QBoxLayout *row, QWidget *holder);
    void _fit();

    QPointer<QBoxLayout> _row;
};
