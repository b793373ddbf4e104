#include "ZeDialog.h"

#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeLabelLine.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"
#include "ZeUiCompat.h"
#include "ZeWidgetHooks.h"
#include "ui_ZeDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTextDocument>

namespace {

constexpr int kButtonsBottomHeight = 56;
constexpr int kProgressBottomHeight = 46;
// From this physical width on, lines are wrapped by the label itself: the measured breaks do not
// match what such screens render.
constexpr int kWideScreenPhysicalWidth = 3840;
constexpr int kUnionTechOs = 2;
// The question's subject: one line of the form's height.
constexpr int kSubjectLineHeight = 26;

const char kCheckBoxStyle[] = "QCheckBox{font-size:12px;color:rgba(57, 57, 70, 204);}"
                              "QCheckBox:checked{color:rgba(57, 57, 70, 204);}"
                              "QCheckBox::indicator{width:16px;height:16px;}";

// The subject keeps the form's one line where its glyphs fit it, as the Chinese ones do, however
// much blank leading the font's line box has beyond it; a longer subject wraps onto more lines and
// the dialog grows by them.
void fitSubject(QLabel *label)
{
    label->ensurePolished();
    const QString text = label->text();
    const bool oneLine = label->fontMetrics().horizontalAdvance(text) <= label->maximumWidth()
                         && ZeLabelLine::inkFits(label, text, kSubjectLineHeight);
    label->setWordWrap(!oneLine);
    label->setMaximumHeight(oneLine ? kSubjectLineHeight : QWIDGETSIZE_MAX);
}

} // namespace

ZeDialog::ZeDialog(DialogContentType contentType, DialogBottomType bottomType, QWidget *parent, bool showTitleLine)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ZeDialog>())
    , _contentType(contentType)
    , _bottomType(bottomType)
    , _hideTitleLine(!showTitleLine)
{
    _baseStyleSheet = readStyleSheet(QStringLiteral(":/stylesheet/style_base_dialog.qss"));
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setTitleBar(_ui->titleBar);

    // The close button shows only its picture; the form's text names it for the style sheet.
    if (QWidget *closeText = _ui->closeBtn->findChild<QWidget *>(QStringLiteral("textLabel")))
        closeText->hide();

    // Added buttons gather at the right end of the row, after the expanding spacer and the gap.
    _ui->bottonLayout->removeItem(_ui->horizontalSpacer_b3);
    delete _ui->horizontalSpacer_b3;
    _ui->horizontalSpacer_b3 = nullptr;

    _ui->lineWidget->setVisible(!_hideTitleLine);
    _ui->titleLabel->hide();
    _ui->closeBtn->show();

    _ui->contentStackedWidget->setCurrentIndex(int(contentType));
    for (int i = 0; i < _ui->contentStackedWidget->count(); ++i) {
        QWidget *page = _ui->contentStackedWidget->widget(i);
        if (QWidget *inner = page->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            inner->setVisible(i == int(contentType));
    }
    switch (contentType) {
    case ContentMessage:
        _ui->lb_subTitle_p1->hide();
        _ui->lb_msg_p1->hide();
        break;
    case ContentInput:
        _ui->lineEdit_p2->show();
        break;
    case ContentJoinOptions:
        _ui->lb_subTitle_p4->hide();
        break;
    case ContentPlain:
        _ui->closeBtn->hide();
        break;
    case ContentConflict:
        break;
    }
    _ui->bottomStackedWidget->setCurrentIndex(int(bottomType));
    _ui->bottomStackedWidget->setFixedHeight(bottomType == BottomProgress ? kProgressBottomHeight
                                                                          : kButtonsBottomHeight);
    adjustSize();

    connect(_ui->closeBtn, &QAbstractButton::clicked, this, &ZeDialog::clostBtnAction);
    connect(_ui->cb_camera_p4, &QCheckBox::stateChanged, this, &ZeDialog::_onCheckBoxStateChanged);
    connect(_ui->cb_mute_p4, &QCheckBox::stateChanged, this, &ZeDialog::_onCheckBoxStateChanged);

    if (ZeSystemInfo::systemOS() == kUnionTechOs)
        _ui->lb_subTitle_p1->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 520;color: #393946"));
    fitSubject(_ui->lb_subTitle_p1);
    _applyWindowName();
}

ZeDialog::~ZeDialog() = default;

void ZeDialog::setTitle(const QString &title)
{
    _title = title;
    _titleSet = true;
    _applyTitle(title);
    _applyWindowName();
}

void ZeDialog::setSubTitle(const QString &subTitle)
{
    _subTitle = subTitle;
    _subTitleSet = true;
    _applySubTitle(subTitle);
    _applyWindowName();
}

void ZeDialog::setWindowName(const QString &name)
{
    _windowName = name;
    _applyWindowName();
}

void ZeDialog::setMessage(const QString &message)
{
    _message = message;
    _messageSet = true;
    _applyMessage(message);
}

void ZeDialog::addButton(const QString &title, ZeDialogButton::Style style, unsigned char countdown, int width)
{
    if (_bottomType != BottomButtons)
        return;
    auto *button = new ZeDialogButton(style, this);
    if (width != 0)
        button->setFixedWidth(width);
    button->setTitle(title);
    _appendButton(button, countdown);
}

void ZeDialog::addButton(ZeDialogButton *button, unsigned char countdown)
{
    if (_bottomType != BottomButtons || !button)
        return;
    _appendButton(button, countdown);
}

void ZeDialog::addCheckBox(const QString &text, CheckBoxType type)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("cb_%1").arg(int(type)));
    connect(box, &QCheckBox::stateChanged, this, &ZeDialog::_onCheckBoxStateChanged);
    box->setText(text);
    box->setStyleSheet(QLatin1String(kCheckBoxStyle));
    _ui->bottonLayout->insertWidget(0, box);
}

void ZeDialog::setCheckBoxState(CheckBoxType type, bool checked)
{
    if (type == CheckBoxCamera)
        _ui->cb_camera_p4->setChecked(checked);
    else if (type == CheckBoxMute)
        _ui->cb_mute_p4->setChecked(checked);
}

void ZeDialog::showCenter(QWidget *parent, bool modal)
{
    UILogImpl("UI", 2, "%s enter", "showCenter");
    if (_contentType == ContentPlain) {
        // The plain message is wrapped again at show, at the label's real width; until then it is
        // wrapped at the width the label has in a dialog of its designed width, so that the unwrapped
        // line does not widen the dialog.
        const QMargins margins = _ui->verticalLayout_11->contentsMargins();
        QString text = _messageSet ? _message : _ui->lb_msg_p5->text();
        ZeTools::textWrapContent(text, _ui->lb_msg_p5->fontMetrics(),
                                 _ui->contentView->minimumWidth() - margins.left() - margins.right());
        _ui->lb_msg_p5->setText(text);
    }
    _refreshSizeHints();
    adjustSize();
    if (modal) {
        exec();
    } else {
        show();
        raise();
        center(parent);
    }
    UILogImpl("UI", 2, "%s end", "showCenter");
}

void ZeDialog::deleteClose()
{
    close();
    deleteLater();
}

void ZeDialog::hideCloseButton()
{
    _ui->closeBtn->hide();
}

float ZeDialog::getPageHeight(float unused)
{
    Q_UNUSED(unused)
    return float(ZeTools::horizontalAdvance(_ui->lb_msg_p1->fontMetrics(), _ui->lb_msg_p1->text()) + 24);
}

void ZeDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    _ui->titleLabel->setMinimumHeight(_ui->titleBar->height());
    _ui->titleLabel->setMaximumHeight(_ui->titleBar->height());
}

void ZeDialog::showEvent(QShowEvent *event)
{
    if (styleSheet().isEmpty())
        setStyleSheet(_baseStyleSheet);
    BaseFramelessDialog::showEvent(event);
    if (_contentType == ContentPlain) {
        QString text = _messageSet ? _message : _ui->lb_msg_p5->text();
        _ui->lb_msg_p5->setText(ZeTools::textWrapContent(_ui->lb_msg_p5, text));
    }
}

void ZeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        if (_titleSet)
            _applyTitle(_title);
        if (_subTitleSet)
            _applySubTitle(_subTitle);
        if (_messageSet)
            _applyMessage(_message);
        _applyWindowName();
    }
    QWidget::changeEvent(event);
}

void ZeDialog::clostBtnAction()
{
    QPointer<ZeDialog> self(this);
    close();
    if (self)
        Q_EMIT sigCloseAction();
}

void ZeDialog::_onButtonClicked(int sign)
{
    QuickApplication::publishEvent(ZEQUICKEVENT::sigZeDialogClickedButton.toLocal8Bit(), Qt::AutoConnection, sign);
    // A handler may delete the dialog at once; it is then not touched again.
    QPointer<ZeDialog> self(this);
    Q_EMIT clickedButton(sign);
    if (self)
        done(sign);
}

void ZeDialog::_onCheckBoxStateChanged(int state)
{
    const QString name = sender() ? sender()->objectName() : QString();
    CheckBoxType type = CheckBoxCamera;
    if (name == QLatin1String("cb_mute_p4"))
        type = CheckBoxMute;
    else if (name == QStringLiteral("cb_%1").arg(int(CheckBoxExtra)))
        type = CheckBoxExtra;
    else if (name == QStringLiteral("cb_%1").arg(int(CheckBoxExtra2)))
        type = CheckBoxExtra2;
    Q_EMIT sigCheckBoxChange(type, state != 0);
}

void ZeDialog::_applyTitle(const QString &title)
{
    _ui->titleLabel->setVisible(!title.isEmpty());
    _ui->titleLabel->setText(title);
    // The title bar keeps the form's height where the title's line fits it.
    ZeLabelLine::holdLineIn(_ui->titleBar, _ui->titleLabel);
    _ui->lineWidget->show();
    _ui->line->setVisible(!_hideTitleLine);
}

void ZeDialog::_applyWindowName()
{
    // The taskbar and the window list tell the dialogs apart by these names: "Vemora" alone says
    // nothing of a question.
    QString subject = _subTitleSet ? _subTitle : QString();
    if (_contentType == ContentConflict)
        subject = _ui->lb_subTitle_p3->text();
    else if (_contentType != ContentMessage && _contentType != ContentJoinOptions)
        subject.clear();
    QString name = _titleSet && !_title.isEmpty() ? _title : subject;
    if (name.isEmpty())
        name = _windowName;
    if (name.isEmpty())
        name = ZeWidgetHooks::currentAppName();
    // A subject may be written as rich text, or broken over lines; a name is one plain line.
    if (Qt::mightBeRichText(name)) {
        QTextDocument document;
        document.setHtml(name);
        name = document.toPlainText();
    }
    setWindowTitle(name.simplified());
}

void ZeDialog::_applySubTitle(const QString &subTitle)
{
    switch (_contentType) {
    case ContentMessage:
        _ui->lb_subTitle_p1->setText(subTitle);
        fitSubject(_ui->lb_subTitle_p1);
        _ui->lb_subTitle_p1->setVisible(!subTitle.isEmpty());
        break;
    case ContentConflict:
        _ui->lb_msg1_p3->setText(subTitle);
        break;
    case ContentJoinOptions:
        _ui->lb_subTitle_p4->setText(subTitle);
        _ui->lb_subTitle_p4->setVisible(!subTitle.isEmpty());
        break;
    case ContentInput:
    case ContentPlain:
        break;
    }
}

void ZeDialog::_applyMessage(const QString &message)
{
    switch (_contentType) {
    case ContentMessage: {
        QLabel *label = _ui->lb_msg_p1;
        const QScreen *screen = ZeUiCompat::screen(this);
        const int physicalWidth = screen ? int(screen->size().width() * screen->devicePixelRatio()) : 0;
        // Rich text (a countdown's coloured time) is wrapped by the label: measured breaks are line
        // feeds, which rich text shows as spaces.
        const bool rich = Qt::mightBeRichText(message);
        label->setWordWrap(rich || ZeSystemInfo::is990Cpu() || ZeSystemInfo::is9006CCpu()
                           || physicalWidth >= kWideScreenPhysicalWidth);
        label->setVisible(!message.isEmpty());
        QString text = message;
        label->setText(rich ? message : ZeTools::textWrapContent(label, text));
        break;
    }
    case ContentConflict:
        _ui->lb_msg2_p3->setText(message);
        break;
    case ContentPlain:
        _ui->lb_msg_p5->setText(message);
        break;
    case ContentInput:
    case ContentJoinOptions:
        break;
    }
}

void ZeDialog::_refreshSizeHints()
{
    // Labels shown or re-texted while the dialog is hidden only post layout requests upwards; the
    // size the dialog fits itself to must include them now.
    const QList<QWidget *> children = _ui->contentView->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->updateGeometry();
    for (QWidget *widget = _ui->contentView; widget && widget != this; widget = widget->parentWidget())
        widget->updateGeometry();
}

void ZeDialog::_appendButton(ZeDialogButton *button, unsigned char countdown)
{
    button->setSign(_nextSign);
    connect(button, &ZeDialogButton::sigClicked, this, &ZeDialog::_onButtonClicked);
    if (countdown != 0)
        button->startCountdown(countdown);
    _ui->bottonLayout->addWidget(button);
    button->show();
    ++_nextSign;
}

#include "moc_ZeDialog.cpp"
