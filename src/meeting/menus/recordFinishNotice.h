#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

/// A white strip with rounded corners that tells that a recording finished, or why one cannot
/// start, and hides itself 3 seconds after each time it becomes visible. The meeting window makes
/// a new one without a parent for each notice (translucent, frameless, on top) and keeps one
/// pointer to it. GUI thread only.
class recordFinishNotice : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(recordFinishNotice)
public:
    explicit recordFinishNotice(QWidget *parent = nullptr);
    ~recordFinishNotice() override;

    /// Sets the text and fits the strip to it.
    void setDescription(const QString &description);
    QString description() const;
    /// The timer that hides the strip (for tests that drive it).
    QTimer *hideTimer() const { return _hideTimer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *_description = nullptr;
    QTimer *_hideTimer = nullptr; // child
};
