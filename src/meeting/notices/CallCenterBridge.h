#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// What a call-centre page reaches as "qtBridge": the six calls its pages make, forwarded to the
/// widget that shows the page. The widget itself is never published, so a page cannot close,
/// move or retitle it, or call any of its other slots. GUI thread only.
class CallCenterBridge : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CallCenterBridge)
public:
    /// The widget's answers to the page's calls; every one is set.
    struct Calls
    {
        std::function<void()> showLoading;
        std::function<void()> hideLoading;
        std::function<void()> showWebview;
        std::function<void()> hideWebview;
        std::function<void()> destroy;
        std::function<void(const QString &)> webLog;
    };

    CallCenterBridge(Calls calls, QObject *parent);

    /// A bridge, owned by `widget`, that forwards each call to the widget's function of its name.
    template <class Widget>
    static CallCenterBridge *forwardingTo(Widget *widget)
    {
        return new CallCenterBridge({[widget] { widget->showLoading(); }, [widget] { widget->hideLoading(); },
                                     [widget] { widget->showWebview(); }, [widget] { widget->hideWebview(); },
                                     [widget] { widget->destroy(); },
                                     [widget](const QString &text) { widget->webLog(text); }},
                                    widget);
    }

public Q_SLOTS:
    void showLoading();
    void hideLoading();
    void showWebview();
    void hideWebview();
    void destroy();
    void webLog(const QString &text);

private:
    const Calls _calls;
};
