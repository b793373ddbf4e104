#include "TranslatorDialog.h"

#include "TranslateDialogFrame.h"
#include "UILogImpl.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One language of the pair: its flag and its name, in a 32 px panel.
QFrame *interpreterLanguagePanel(QWidget *parent, const char *name, const char *imageName, const char *labelName,
                                 const QString &placeholder, QLabel **image, QLabel **label)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedHeight(32);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(7, 7, 0, 7);
    layout->setSpacing(8);
    *image = new QLabel(panel);
    (*image)->setObjectName(QLatin1String(imageName));
    (*image)->setFixedSize(18, 18);
    (*image)->setScaledContents(true);
    *label = new QLabel(placeholder, panel);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setTextFormat(Qt::PlainText);
    layout->addWidget(*image);
    layout->addWidget(*label);
    layout->addStretch();
    return panel;
}

void showInterpreterLanguage(const Translate::Language &language, QLabel *image, QLabel *label)
{
    label->setText(Translate::TransLateAdapator::displayName(language));
    image->setPixmap(QPixmap(Translate::TransLateAdapator::flagPicture(language)));
}

} // namespace

TranslatorDialog::TranslatorDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setFixedSize(438, 228);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    const TranslateDialogFrame::Parts parts =
        TranslateDialogFrame::build(main, this, tr("同声传译"), {"widget_2", "title_label", "line_label"});
    QFrame *frame = parts.frame;
    QVBoxLayout *column = parts.column;

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(20, 20, 20, 24);
    bodyLayout->setSpacing(16);
    auto *desc = new QLabel(tr("管理员已经指定您为传译员"), body);
    desc->setObjectName(QStringLiteral("desc_label"));
    QFont heavy = desc->font();
    heavy.setWeight(87);
    desc->setFont(heavy);
    bodyLayout->addWidget(desc);

    auto *pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(interpreterLanguagePanel(body, "original_frame", "original_image", "original_label", tr("英语"),
                                             &_originalImage, &_originalLabel),
                    170);
    auto *arrow = new QLabel(body);
    arrow->setObjectName(QStringLiteral("switch_label"));
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(QPixmap(QStringLiteral(":res/meeting/tranlate/switch1.png")));
    auto *arrowBox = new QHBoxLayout;
    arrowBox->addStretch();
    arrowBox->addWidget(arrow);
    arrowBox->addStretch();
    pair->addLayout(arrowBox, 40);
    pair->addWidget(interpreterLanguagePanel(body, "translate_frame", "translate_image", "translate_label", tr("中文"),
                                             &_translateImage, &_translateLabel),
                    170);
    bodyLayout->addLayout(pair);
    bodyLayout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    _sureButton = new QPushButton(tr("确认"), body);
    _sureButton->setObjectName(QStringLiteral("sure_button"));
    _sureButton->setFixedSize(80, 32);
    buttons->addWidget(_sureButton);
    bodyLayout->addLayout(buttons);
    column->addWidget(body, 1);
    connect(_sureButton, &QPushButton::clicked, this, &TranslatorDialog::on_sure_button_clicked);

    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_TranslatorDialog.qss"));
    setWindowTitle(tr("同声传译"));
    // A sub-window that the window manager leaves alone and that stays on top (0x40412).
    setWindowFlags(windowFlags() | Qt::SubWindow | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setTitleBar(parts.titleBar);
    setFramelessAttribute(ZEFL::Moveable, false);
}

TranslatorDialog::~TranslatorDialog() = default;

void TranslatorDialog::setData(const Translate::TranlationSource &translation)
{
    _translation = translation;
    showInterpreterLanguage(Translate::TransLateAdapator::languageOf(translation, translation.originalLanguageId),
                            _originalImage, _originalLabel);
    showInterpreterLanguage(Translate::TransLateAdapator::languageOf(translation, translation.translateLanguageId),
                            _translateImage, _translateLabel);
}

void TranslatorDialog::on_sure_button_clicked()
{
    UILogImpl("UI", 2, "%s", __FUNCTION__);
    Q_EMIT sigSureTranslate(_translation);
}

#include "moc_TranslatorDialog.cpp"
