#pragma once

#include "BaseWidget.h"
#include "TransLateAdapator.h"

class QFrame;
class QLabel;
class QMouseEvent;

/// The interpreter's floating switch: the two languages side by side; a press on the other side
/// makes it the language spoken into, reported once by `sigToLanguageIdChanged`. It does not move
/// when dragged and never talks to the engine itself. A child of the meeting window's top-level
/// widget, made on the interpreter's confirmation. GUI thread only.
class TranslatePassView : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TranslatePassView)
public:
    explicit TranslatePassView(QWidget *parent);
    ~TranslatePassView() override;

    /// Fills both sides; the output language becomes the second of the pair.
    void setData(const Translate::TranlationSource &translation);
    int currentLanguageId() const { return _currentLanguageId; }

    QFrame *leftFrame() const { return _leftFrame; }
    QFrame *rightFrame() const { return _rightFrame; }
    QLabel *leftLabel() const { return _leftLabel; }
    QLabel *rightLabel() const { return _rightLabel; }
    QLabel *switchLabel() const { return _switchLabel; }
    /// The picture the switch arrow shows now.
    QString switchPicture() const { return _switchPicture; }

Q_SIGNALS:
    void sigToLanguageIdChanged(int languageId);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void _showSide(bool left);

    Translate::TranlationSource _translation;
    int _currentLanguageId = -1;
    QFrame *_leftFrame = nullptr;
    QLabel *_leftImage = nullptr;
    QLabel *_leftLabel = nullptr;
    QLabel *_switchLabel = nullptr;
    QFrame *_rightFrame = nullptr;
    QLabel *_rightImage = nullptr;
    QLabel *_rightLabel = nullptr;
    QString _switchPicture;
};
