#pragma once

#include "BaseFramelessDialog.h"
#include "TransLateAdapator.h"

class QLabel;
class QPushButton;

/// Tells the local user that the administrator made them an interpreter and shows the language
/// pair with its flags; the confirm button hands the state back. It stays above other windows and
/// cannot be dragged. Made and deleted by the meeting window; it never talks to the engine. GUI
/// thread only.
class TranslatorDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(TranslatorDialog)
public:
    explicit TranslatorDialog(QWidget *parent);
    ~TranslatorDialog() override;

    void setData(const Translate::TranlationSource &translation);
    Translate::TranlationSource data() const { return _translation; }

    QLabel *originalLabel() const { return _originalLabel; }
    QLabel *translateLabel() const { return _translateLabel; }
    QLabel *originalImage() const { return _originalImage; }
    QLabel *translateImage() const { return _translateImage; }
    QPushButton *sureButton() const { return _sureButton; }

public Q_SLOTS:
    void on_sure_button_clicked();

Q_SIGNALS:
    void sigSureTranslate(Translate::TranlationSource translation);

private:
    Translate::TranlationSource _translation;
    QLabel *_originalImage = nullptr;
    QLabel *_originalLabel = nullptr;
    QLabel *_translateImage = nullptr;
    QLabel *_translateLabel = nullptr;
    QPushButton *_sureButton = nullptr;
};
