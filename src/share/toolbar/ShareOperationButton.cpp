#include "ShareOperationButton.h"

#include "ShareOperationButtonClickResponseDelegate.h"
#include "ZeHDPIScaling.h"
#include "ZeTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

ShareOperationButton::ShareOperationButton(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<OperationType>("OperationType");
    setObjectName(QStringLiteral("ShareOperationButton"));
    setWindowTitle(QStringLiteral("Form"));
    resize(116, 28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(112, 28);
    setMaximumHeight(28);
    setStyleSheet(QStringLiteral("#contentWidget {\nbackground-color: #FF6666;\n}\n\n#contentWidget:hover {\n"
                                 "background-color: #E23736;\n}\n\nQLabel{\nfont-size:12px;\nfont-weight:400;\n"
                                 "color:  rgba(255, 255, 255, 0.9);\n}"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    _contentWidget = new QWidget(this);
    _contentWidget->setObjectName(QStringLiteral("contentWidget"));
    // Paints the background of its style sheet although it is a plain widget.
    _contentWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(_contentWidget);
    auto *inner = new QHBoxLayout(_contentWidget);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(12);
    inner->setContentsMargins(22, 5, 20, 5);
    _iconWidget = new QWidget(_contentWidget);
    _iconWidget->setObjectName(QStringLiteral("iconWidget"));
    _iconWidget->setFixedSize(10, 18);
    auto *iconLayout = new QVBoxLayout(_iconWidget);
    iconLayout->setObjectName(QStringLiteral("verticalLayout"));
    iconLayout->setSpacing(0);
    iconLayout->setContentsMargins(0, 4, 0, 4);
    _iconLabel = new QLabel(_iconWidget);
    _iconLabel->setObjectName(QStringLiteral("iconLabel"));
    _iconLabel->setFixedSize(10, 10);
    _iconLabel->setScaledContents(true);
    iconLayout->addWidget(_iconLabel);
    inner->addWidget(_iconWidget);
    _titleLabel = new QLabel(_contentWidget);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    _titleLabel->setMinimumSize(48, 18);
    _titleLabel->setMaximumHeight(18);
    _titleLabel->setTextFormat(Qt::PlainText);
    inner->addWidget(_titleLabel);
}

ShareOperationButton::~ShareOperationButton() = default;

void ShareOperationButton::updateOperationType(OperationType type)
{
    _buttonWithOpertionType(type);
    _update();
}

void ShareOperationButton::addDelegate(ShareOperationButtonClickResponseDelegate *delegate)
{
    _delegate = delegate;
}

void ShareOperationButton::_buttonWithOpertionType(OperationType type)
{
    _type = type;
    QString sheet = _contentWidget->styleSheet();
    QString corner;
    switch (int(type)) {
    case OperationType_Stop:
        _title = tr("停止共享");
        _icon = QStringLiteral(":/icons/stopShare.png");
        corner = QStringLiteral("\nborder-bottom-right-radius: 3px;");
        break;
    case OperationType_Pause:
        _title = tr("暂停共享");
        _icon = QStringLiteral(":/icons/pauseShare.png");
        corner = QStringLiteral("\nborder-bottom-left-radius: 3px;");
        break;
    case OperationType_Resume:
        _title = tr("继续共享");
        _icon = QStringLiteral(":/icons/resumeShare.png");
        corner = QStringLiteral("\nborder-bottom-left-radius: 3px;");
        break;
    default:
        return;
    }
    // Rounded corners only show against a composited, translucent strip.
    if (ZeHDPIScaling::isWMCompositionEnable()) {
        sheet.append(corner);
        _contentWidget->setStyleSheet(sheet);
    }
    fixIconSize(_icon, 3.0);
}

void ShareOperationButton::_update()
{
    _iconLabel->setPixmap(QPixmap(_icon));
    _titleLabel->setText(_title);
    _titleLabel->ensurePolished();
    setFixedWidth(ZeTools::horizontalAdvance(_titleLabel->fontMetrics(), _title) + 67);
}

void ShareOperationButton::fixIconSize(const QString &path, double ratio)
{
    Q_UNUSED(path)
    Q_UNUSED(ratio)
    if (_iconSized)
        return;
    _iconWidget->setFixedWidth(12);
    _iconLabel->setFixedSize(12, 12);
    _iconSized = true;
}

void ShareOperationButton::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (_delegate && !_delegate->didShareOperationButtonShouldBeClicked())
        return;
    const OperationType pressed = _type;
    Q_EMIT click(pressed);
    if (pressed == OperationType_Pause)
        updateOperationType(OperationType_Resume);
    else if (pressed == OperationType_Resume)
        updateOperationType(OperationType_Pause);
}

#include "moc_ShareOperationButton.cpp"
