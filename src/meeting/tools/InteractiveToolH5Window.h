#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

class AnswerFinishedWidget;
class ImageButton;
class InteractiveToolH5WebEnginePage;
class QLabel;
class QWidget;
class ZeWebView;

/// The frameless, non-modal window that shows a tool page of the service (quiz, vote, evaluation,
/// results) with a title and a close button. It relays the page's close routes to the interactive
/// tool manager and, after a quiz answer submitted before the deadline, shows the answer panel in
/// place of the page at its next show. The manager makes, shows, hides and deletes it. GUI thread
/// only.
class InteractiveToolH5Window : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(InteractiveToolH5Window)
public:
    explicit InteractiveToolH5Window(QWidget *parent = nullptr);
    ~InteractiveToolH5Window() override;

    /// Loads `url` unless it is the address shown already (which keeps the answer panel).
    void loadUrl(const QString &url);
    void setTitle(const QString &title);
    QString getTitle() const;
    /// Tells the page the tool's end (milliseconds since the epoch, in decimal).
    void setEndTime(const QString &endTime);

    // What tests and the manager look at
    ZeWebView *webView() const { return _webView; }
    AnswerFinishedWidget *answerPanel() const { return _answerPanel; }
    InteractiveToolH5WebEnginePage *toolPage() const { return _page; }
    QString currentUrl() const { return _currentUrl; }
    bool isAnswered() const { return _answered; }

Q_SIGNALS:
    void sigHideQuizWindow();
    void sigEvaluationDidSubmitted();
    void sigQuizDidSubmitted(int status);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onHideQuizWindow();
    void onEvaluationDidSubmitted();
    void onQuizDidSubmitted(int status);

private:
    void _buildForm();

    QWidget *_container = nullptr;
    QLabel *_title = nullptr;
    ImageButton *_closeButton = nullptr;
    ZeWebView *_webView = nullptr;
    InteractiveToolH5WebEnginePage *_page = nullptr;
    AnswerFinishedWidget *_answerPanel = nullptr;
    QString _currentUrl;
    bool _answered = false;
};
