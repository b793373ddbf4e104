#include "TranslatePassView.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// The side spoken into is blue; the other one dark, lighter under the mouse.
QString passSideStyle(const char *name, bool current)
{
    const QString id = QLatin1String(name);
    return current ? QStringLiteral("#%1{background:#3876FF} #%1:hover{background:#3876FF}").arg(id)
                   : QStringLiteral("#%1{background:#2C2D3B} #%1:hover{background:#3B518F}").arg(id);
}

QFrame *passSide(QWidget *parent, const char *name, const char *imageName, const char *labelName,
                 const QString &placeholder, QLabel **image, QLabel **label)
{
    auto *side = new QFrame(parent);
    side->setObjectName(QLatin1String(name));
    side->setMaximumWidth(80);
    auto *layout = new QHBoxLayout(side);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    *image = new QLabel(side);
    (*image)->setObjectName(QLatin1String(imageName));
    (*image)->setFixedSize(16, 16);
    (*image)->setScaledContents(true);
    *label = new QLabel(placeholder, side);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setTextFormat(Qt::PlainText);
    layout->addStretch();
    layout->addWidget(*image);
    layout->addWidget(*label);
    layout->addStretch();
    return side;
}

void setLabelWeight(QLabel *label, int weight)
{
    QFont font = label->font();
    font.setWeight(weight);
    label->setFont(font);
}

} // namespace

TranslatePassView::TranslatePassView(QWidget *parent)
    : BaseWidget(parent, true, true)
{
    setFixedSize(194, 36);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(0);
    _leftFrame = passSide(frame, "left_frame", "left_image", "left_label", tr("英语"), &_leftImage, &_leftLabel);
    _switchLabel = new QLabel(frame);
    _switchLabel->setObjectName(QStringLiteral("switch_label"));
    _switchLabel->setFixedSize(10, 10);
    _switchLabel->setScaledContents(true);
    _rightFrame = passSide(frame, "right_frame", "right_image", "right_label", tr("中文"), &_rightImage, &_rightLabel);
    row->addWidget(_leftFrame, 80);
    auto *arrowBox = new QHBoxLayout;
    arrowBox->addStretch();
    arrowBox->addWidget(_switchLabel);
    arrowBox->addStretch();
    row->addLayout(arrowBox, 18);
    row->addWidget(_rightFrame, 80);

    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_TranslatePassView.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    _switchPicture = QStringLiteral(":res/meeting/tranlate/switch9.png");
    _switchLabel->setPixmap(QPixmap(_switchPicture));
    QFont bold = _leftLabel->font();
    bold.setWeight(75);
    _rightLabel->setFont(bold);
    // The output starts on the right-hand language.
    _leftFrame->setStyleSheet(passSideStyle("left_frame", false));
    _rightFrame->setStyleSheet(passSideStyle("right_frame", true));
}

TranslatePassView::~TranslatePassView() = default;

void TranslatePassView::setData(const Translate::TranlationSource &translation)
{
    _translation = translation;
    const Translate::Language left = Translate::TransLateAdapator::languageOf(translation, translation.originalLanguageId);
    const Translate::Language right =
        Translate::TransLateAdapator::languageOf(translation, translation.translateLanguageId);
    _leftLabel->setText(Translate::TransLateAdapator::displayName(left));
    _leftImage->setPixmap(QPixmap(Translate::TransLateAdapator::flagPicture(left)));
    _rightLabel->setText(Translate::TransLateAdapator::displayName(right));
    _rightImage->setPixmap(QPixmap(Translate::TransLateAdapator::flagPicture(right)));
    _currentLanguageId = translation.translateLanguageId;
}

void TranslatePassView::_showSide(bool left)
{
    _leftFrame->setStyleSheet(passSideStyle("left_frame", left));
    _rightFrame->setStyleSheet(passSideStyle("right_frame", !left));
    setLabelWeight(_leftLabel, left ? 75 : 50);
    setLabelWeight(_rightLabel, left ? 50 : 75);
    _switchPicture = left ? QStringLiteral(":res/meeting/tranlate/switch7.png")
                          : QStringLiteral(":res/meeting/tranlate/switch9.png");
    _switchLabel->setPixmap(QPixmap(_switchPicture));
}

void TranslatePassView::mousePressEvent(QMouseEvent *event)
{
    // Presses never reach the base, so the switch does not move when dragged. The panel lies at the
    // view's origin, so the press position stands in the panel's coordinates too.
    const QPoint point = event->pos();
    if (_leftFrame->geometry().contains(point)) {
        if (_currentLanguageId == _translation.originalLanguageId)
            return;
        _currentLanguageId = _translation.originalLanguageId;
        _showSide(true);
        Q_EMIT sigToLanguageIdChanged(_currentLanguageId);
    } else if (_rightFrame->geometry().contains(point)) {
        if (_currentLanguageId == _translation.translateLanguageId)
            return;
        _currentLanguageId = _translation.translateLanguageId;
        _showSide(false);
        Q_EMIT sigToLanguageIdChanged(_currentLanguageId);
    }
}

#include "moc_TranslatePassView.cpp"
