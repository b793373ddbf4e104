#pragma once

#include <QSet>
#include <QWidget>

#include <memory>

namespace Ui {
class BaseTitleBar;
}

/// A ready-made title bar: a centred title and minimise, maximise and close buttons. It follows its
/// window's state (the maximise button's picture and two state signals) and asks for the three
/// window actions by signals; BaseFramelessWidget::setTitleBar connects them to the window. Create
/// it inside its window (the parent is the window it watches). GUI thread only.
class BaseTitleBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseTitleBar)
public:
    enum Action : int {
        Minimized = 1,
        Maximized = 2,
        Close = 3,
        Title = 4,
    };
    Q_ENUM(Action)

    explicit BaseTitleBar(QWidget *parent = nullptr);
    ~BaseTitleBar() override;

    void setTitle(const QString &title) const;
    /// The title label's width less the leading spacer.
    int titleWidth() const;
    bool isMinimized() const { return _minimized; }
    void setActionVisible(Action action, bool visible) const;
    void setActionIcon(Action action, QString &path) const;
    /// The three buttons, which must not start a window drag.
    QSet<QWidget *> excludeItems() const;

Q_SIGNALS:
    void closeAction();
    void minimizeAction();
    /// `maximized`: whether the window is maximised at the time of the click.
    void maximizeAction(bool maximized);
    void maximizedChanged(bool maximized);
    void minimizedChanged(bool minimized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void initForm();
    void triggerCloseAction();
    void triggerMinAction();
    void triggerMaxAction();
    void updateMaximizeButton(bool maximized);

private:
    std::unique_ptr<Ui::BaseTitleBar> const _ui;
    bool _maximized = false;
    bool _minimized = false;
};
