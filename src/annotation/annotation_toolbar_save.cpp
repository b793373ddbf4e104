#include "annotation_toolbar_save.h"

#include "AutoResizeHandler.h"
#include "UILogImpl.h"
#include "ZEFL.h"
#include "ZeFileNamePart.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

annotation_toolbar_save::annotation_toolbar_save(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("annotation_toolbar_save"));
    resize(400, 424);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(36);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(3, 0, 6, 0);
    _titleLabel = new QLabel(title);
    _titleLabel->setObjectName(QStringLiteral("label_3"));
    titleRow->addWidget(_titleLabel);
    titleRow->addSpacerItem(new QSpacerItem(292, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _titleCancel = new QToolButton(title);
    _titleCancel->setObjectName(QStringLiteral("title_cancel"));
    _titleCancel->setFixedSize(24, 24);
    titleRow->addWidget(_titleCancel);
    column->addWidget(title);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("true_widget"));
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(12, 8, 12, 12);
    bodyColumn->setSpacing(8);
    _label = new QLabel(body);
    _label->setObjectName(QStringLiteral("label"));
    bodyColumn->addWidget(_label);
    auto *path = new QWidget(body);
    path->setObjectName(QStringLiteral("path"));
    auto *pathLayout = new QVBoxLayout(path);
    pathLayout->setObjectName(QStringLiteral("pathLayout"));
    pathLayout->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(path, 1);
    _label2 = new QLabel(body);
    _label2->setObjectName(QStringLiteral("label_2"));
    _label2->setWordWrap(true);
    bodyColumn->addWidget(_label2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _right = new QPushButton(body);
    _right->setObjectName(QStringLiteral("right"));
    _right->setFixedSize(80, 30);
    _cancel = new QPushButton(body);
    _cancel->setObjectName(QStringLiteral("cancel"));
    _cancel->setFixedSize(80, 30);
    buttons->addWidget(_right);
    buttons->addWidget(_cancel);
    bodyColumn->addLayout(buttons);
    column->addWidget(body, 1);

    _model = new QFileSystemModel(this);
    _model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    const QString computer = _model->myComputer().toString();
    _model->setRootPath(computer);
    _tree = new QTreeView(path);
    _tree->setObjectName(QStringLiteral("folderTree"));
    _tree->setModel(_model);
    _tree->setRootIndex(_model->index(computer));
    for (int c = 1; c < _model->columnCount(); ++c)
        _tree->hideColumn(c);
    _tree->header()->hide();
    pathLayout->addWidget(_tree);
    connect(_tree, &QTreeView::clicked, this, &annotation_toolbar_save::_onFolderClicked);

    setFramelessAttribute(ZEFL::Resizable, false);
    setTitleBar(title, true);
    setStyleSheet(tr(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_annotation_save.qss"))
                         .toUtf8()
                         .constData()));
    QMetaObject::connectSlotsByName(this);
    _retranslate();
}

annotation_toolbar_save::~annotation_toolbar_save() = default;

void annotation_toolbar_save::setFileFolderName(QString &name)
{
    // The meeting number comes from the service; it must stay one name inside the chosen folder.
    _folderName = ZeFileNamePart::sanitize(name);
}

void annotation_toolbar_save::setClock(std::function<QDateTime()> clock)
{
    _clock = std::move(clock);
}

void annotation_toolbar_save::chooseFolder(const QString &path)
{
    _onFolderClicked(_model->index(path));
    if (!_chosenIndex.isValid()) { // a folder the model has not listed yet
        _chosenPath = path;
        _folderChosen = true;
    }
}

void annotation_toolbar_save::_onFolderClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    _chosenIndex = index;
    _chosenPath = _model->filePath(index);
    _folderChosen = true;
}

void annotation_toolbar_save::on_right_clicked()
{
    hide();
    if (_folderChosen) {
        // not translated: the folder's name is the same in every language, so that the pictures of a
        // meeting are found under one name whatever language saved them.
        const QString name =
            _folderName + QStringLiteral("_标注图片_") + _clock().toString(QStringLiteral("yyyyMMddhhmmss"));
        QDir parentDir(_chosenPath);
        parentDir.mkdir(name); // fails when it exists already: the same second twice
        const QString made = _chosenPath + QStringLiteral("//") + name;
        _folderChosen = false;
        if (!QFileInfo(parentDir.filePath(name)).isDir()) {
            // Announcing a folder that is not there would let every listener fail on its own.
            UILogImpl("UI", 1, "%s cannot make the folder %s", "annotation_toolbar_save", made.toUtf8().constData());
            ZeToast::instance()->show(nullptr, tr("图片保存失败"), ZeToast::Info);
            _chosenPath.clear();
            _chosenIndex = QModelIndex();
            Q_EMIT saveFileFolderPath(QString());
            return;
        }
        _chosenPath = made;
    }
    Q_EMIT saveFileFolderPath(_chosenPath);
}

void annotation_toolbar_save::on_cancel_clicked()
{
    hide();
    Q_EMIT saveFileFolderPath(QString());
}

void annotation_toolbar_save::on_title_cancel_clicked()
{
    on_cancel_clicked();
}

void annotation_toolbar_save::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    BaseFramelessWidget::changeEvent(event);
}

void annotation_toolbar_save::_retranslate()
{
    setWindowTitle(tr("浏览文件夹"));
    _titleLabel->setText(tr("浏览文件夹"));
    _label->setText(tr("请选择您需要的目的文件夹："));
    _label2->setText(tr("若要查看子文件夹，请单击文件夹旁边的符号。"));
    _right->setText(tr("确定"));
    _cancel->setText(tr("取消"));
}

#include "moc_annotation_toolbar_save.cpp"
