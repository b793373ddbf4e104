#include "IMChatFixture.h"
#include "IMFileInfo.h"
#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "WebKitTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <string>

namespace {

// The files of these tests, served by the stand-in engine with the given names.
const QString kImFilesBase = QStringLiteral("https://files.vemora.test/chat/tests/");

QString imFilesUrl(const QString &file)
{
    return kImFilesBase + file;
}

QString imFilesDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// Where the engine writes a download: the digest of its address in the user's download folder.
QString imFilesDigestPath(const QString &url)
{
    return QDir(imFilesDownloadFolder())
        .filePath(QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex()));
}

// Where an opened file lies under its name.
QString imFilesNamedPath(const QString &name)
{
    return QDir(imFilesDownloadFolder()).filePath(name);
}

struct ImFilesEntry
{
    const char *file;
    const char *name;
    int steps;
    int stepMs;
    bool fail;
};

// report.pdf and broken.pdf finish at once; slow.zip runs until it is cancelled, or until a test
// hands the manager a result of its own.
const ImFilesEntry kImFilesEntries[] = {
    {"report.pdf", "report.pdf", 2, 20, false},
    {"slow.zip", "slow.zip", 400, 100, false},
    {"broken.pdf", "broken.pdf", 2, 20, true},
    {"autostart", "../../.config/autostart/x.desktop", 1, 20, false},
    {"hidden", ".bashrc", 1, 20, false},
    {"hiddenbehindspace", ". .bash_aliases", 1, 20, false},
    {"linebreak", "a\nb.txt", 1, 20, false},
    {"unnamed", "", 1, 20, false},
    {"journal", "linux_pc_client.db-journal", 1, 20, false},
    {"override", "invoice\u202Efdp.exe", 1, 20, false},
    {"installer", "setup.run", 1, 20, false},
};

// The engine's download results, as the manager receives them.
class ImFilesResults
{
public:
    ImFilesResults()
    {
        QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, &_context,
                         [this](const OrvaSDK::ZeDownloadStatusInfo &info) {
                             _states << qMakePair(QString::fromUtf8(info.url.c_str()), int(info.state));
                         });
    }
    /// The states of `url`'s results, in order.
    QList<int> of(const QString &url) const
    {
        QList<int> states;
        for (const auto &result : _states) {
            if (result.first == url)
                states << result.second;
        }
        return states;
    }

private:
    QObject _context;
    QList<QPair<QString, int>> _states;
};

} // namespace

// The files of chat messages against the stand-in's chat page and engine: what opening and saving
// do with the download, clashing and outside names, failed and cancelled downloads, and the end of
// the meeting while one runs. The page's buttons ask, so every request crosses the real bridge.
class tst_IMFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void openNamesTheFile_data();
    void openNamesTheFile();
    void secondOpenUsesTheFileUntilItIsDeleted();
    void saveAs_data();
    void saveAs();
    void failedDownloadOpensAndSavesNothing_data();
    void failedDownloadOpensAndSavesNothing();
    void failedThenSuccessfulResult();
    void cancelledDownload();
    void overlappingOpenAndSaveAsEachDoWhatWasAsked();
    void exitMeetingCancelsTheRunningDownload();
    void outsideNamesStayInTheDownloadFolder_data();
    void outsideNamesStayInTheDownloadFolder();
    void aFileNamedLikeTheAccountDatabase();

private:
    /// Shows `file` as a message of the page and asks for it with the page's button `request`
    /// ("openFile", "saveFile" or "cancelFile").
    void _offer(const QString &file);
    void _ask(const QString &request, const QString &file);
    QString _pageStatus(const QString &file);
    /// A result of the engine for `file` with a file of that name lying at its digest path.
    void _finishAs(const QString &file, int state);
    QList<QUrl> _openedFiles() const;

    QTemporaryDir _scenarioDir;
    IMChatFixture _fixture;
    std::unique_ptr<IMDesktopRequests> _desktop;
    IMWebView *_view = nullptr;
    QPointer<IMWindow> _window;
};

void tst_IMFiles::initTestCase()
{
    // The default scenario with this test's files, read when the engine starts.
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    QVERIFY(defaults.open(QIODevice::ReadOnly));
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    QJsonArray files;
    for (const ImFilesEntry &entry : kImFilesEntries)
        files.append(QJsonObject{{"url", imFilesUrl(QLatin1String(entry.file))},
                                 {"name", QString::fromUtf8(entry.name)},
                                 {"size", 4096},
                                 {"steps", entry.steps},
                                 {"stepMs", entry.stepMs},
                                 {"fail", entry.fail}});
    scenario.insert(QStringLiteral("chatFiles"), files);
    QVERIFY(_scenarioDir.isValid());
    QFile out(_scenarioDir.filePath(QStringLiteral("scenario.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(out.write(QJsonDocument(scenario).toJson()) > 0);
    out.close();
    qputenv("RTCSDK_STANDIN_SCENARIO", QFile::encodeName(out.fileName()));
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QVERIFY(QDir().mkpath(imFilesDownloadFolder()));
}

void tst_IMFiles::init()
{
    // Nothing of an earlier test lies where these downloads go.
    QDir downloads(imFilesDownloadFolder());
    for (const QString &name : downloads.entryList(QDir::Files | QDir::Hidden))
        QVERIFY(downloads.remove(name));
    for (const ImFilesEntry &entry : kImFilesEntries)
        QFile::remove(imFilesDigestPath(imFilesUrl(QLatin1String(entry.file))));
    WebKitTestSupport::clearLog();
    _desktop = std::make_unique<IMDesktopRequests>();
    _view = _fixture.runChat();
    QVERIFY(_view);
    _window = IMManager::instance()->imWindow();
    IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.quiet()"));
}

void tst_IMFiles::cleanup()
{
    IMManager::instance()->exitMeeting();
    QTRY_VERIFY(!_window);
    _view = nullptr;
    _desktop.reset();
}

void tst_IMFiles::_offer(const QString &file)
{
    QJsonObject message =
        QJsonDocument::fromJson(IMChatFixture::message(file, QStringLiteral("Chen Hao"), file, 0, 2).toUtf8())
            .object();
    message.insert(QStringLiteral("fileUrl"), imFilesUrl(file));
    IMChatFixture::receive(_view, QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    QTRY_VERIFY(IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.fileState(%1) !== null")
                                                     .arg(IMChatFixture::jsString(file)))
                    .toBool());
}

void tst_IMFiles::_ask(const QString &request, const QString &file)
{
    QVERIFY(IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.%1(%2)")
                                                 .arg(request, IMChatFixture::jsString(file)))
                .toBool());
}

QString tst_IMFiles::_pageStatus(const QString &file)
{
    return IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.fileState(%1).status")
                                                .arg(IMChatFixture::jsString(file)))
        .toString();
}

void tst_IMFiles::_finishAs(const QString &file, int state)
{
    const QString path = imFilesDigestPath(imFilesUrl(file));
    if (state == 2) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write("finished by the test") > 0);
    }
    const std::string url = imFilesUrl(file).toStdString(), name = file.toStdString(),
                      filePath = state == 2 ? path.toStdString() : std::string();
    _fixture.standin().inject([url, name, filePath, state](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeDownloadStatusInfo status;
        status.url = url.c_str();
        status.state = state;
        status.filePath = filePath.c_str();
        status.fileName = state == 2 ? name.c_str() : "";
        cb->onDownloadStatusChanged(status);
    });
}

QList<QUrl> tst_IMFiles::_openedFiles() const
{
    return _desktop->opened;
}

void tst_IMFiles::openNamesTheFile_data()
{
    QTest::addColumn<QStringList>("existing"); // in the download's folder before
    QTest::addColumn<QString>("opened");
    QTest::newRow("no clash") << QStringList() << "report.pdf";
    QTest::newRow("one existing") << QStringList{"report.pdf"} << "report(1).pdf";
    QTest::newRow("two existing") << QStringList{"report.pdf", "report(1).pdf"} << "report(2).pdf";
    QStringList ten{"report.pdf"};
    for (int n = 1; n <= 9; ++n)
        ten << QStringLiteral("report(%1).pdf").arg(n);
    QTest::newRow("ten existing") << ten << "report(10).pdf";
}

void tst_IMFiles::openNamesTheFile()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, opened);
    for (const QString &name : existing) {
        QFile file(imFilesNamedPath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("an earlier file") > 0);
    }
    const QString url = imFilesUrl(QStringLiteral("report.pdf"));
    _offer(QStringLiteral("report.pdf"));
    _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
    QTRY_COMPARE(_openedFiles().size(), 1);
    QCOMPARE(_openedFiles().first(), QUrl::fromLocalFile(imFilesNamedPath(opened)));
    // The download moved to its name; the earlier files are untouched.
    QVERIFY(!QFile::exists(imFilesDigestPath(url)));
    QFile file(imFilesNamedPath(opened));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
    for (const QString &name : existing) {
        QFile earlier(imFilesNamedPath(name));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier file"));
    }
    // The page saw the progress up to the end.
    QTRY_COMPARE(_pageStatus(QStringLiteral("report.pdf")), QStringLiteral("已下载"));
    QCOMPARE(IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.fileState('report.pdf').progress"))
                 .toInt(),
             100);
    QCOMPARE(IMManager::instance()->fileInfos().value(url).localStorePath, imFilesNamedPath(opened));
}

void tst_IMFiles::secondOpenUsesTheFileUntilItIsDeleted()
{
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("report.pdf"));
    const QUrl named = QUrl::fromLocalFile(imFilesNamedPath(QStringLiteral("report.pdf")));
    _offer(QStringLiteral("report.pdf"));
    _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
    QTRY_COMPARE(_openedFiles().size(), 1);

    // Still there: opened again at once, without a download.
    _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
    QTRY_COMPARE(_openedFiles().size(), 2);
    QCOMPARE(_openedFiles().at(1), named);
    QCOMPARE(results.of(url), QList<int>{2});

    // Deleted by the user: downloaded again, to the same name.
    QVERIFY(QFile::remove(imFilesNamedPath(QStringLiteral("report.pdf"))));
    _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
    QTRY_COMPARE(_openedFiles().size(), 3);
    QCOMPARE(_openedFiles().at(2), named);
    // The result is posted from the engine's thread to each receiver in turn: the opener may have
    // had it before the recorder has.
    QTRY_COMPARE(results.of(url), (QList<int>{2, 2}));
    QVERIFY(QFile::exists(imFilesNamedPath(QStringLiteral("report.pdf"))));
}

void tst_IMFiles::saveAs_data()
{
    QTest::addColumn<bool>("openedBefore"); // the file already lies in the download folder under its name
    QTest::addColumn<QString>("choice");    // "new" a path elsewhere, "own" the file's own path, "" cancels
    QTest::newRow("downloaded, saved") << false << "new";
    QTest::newRow("downloaded, cancelled") << false << "";
    QTest::newRow("opened before, saved") << true << "new";
    QTest::newRow("opened before, its own path") << true << "own";
    QTest::newRow("opened before, cancelled") << true << "";
}

void tst_IMFiles::saveAs()
{
    QFETCH(bool, openedBefore);
    QFETCH(QString, choice);
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("report.pdf"));
    const QString named = imFilesNamedPath(QStringLiteral("report.pdf"));
    _offer(QStringLiteral("report.pdf"));
    if (openedBefore) {
        _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
        QTRY_COMPARE(_openedFiles().size(), 1);
    }
    QTemporaryDir target;
    QString chosen;
    if (choice == QLatin1String("new"))
        chosen = target.filePath(QStringLiteral("季度报告.pdf"));
    else if (choice == QLatin1String("own"))
        chosen = named;
    IMSaveDialogAnswer answer(chosen, QTest::currentDataTag() == QLatin1String("downloaded, saved")
                                          ? QStringLiteral("IMFiles-save-dialog")
                                          : QString());
    _ask(QStringLiteral("saveFile"), QStringLiteral("report.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 15000);
    QCOMPARE(answer.dialogs(), 1);
    // The user's download folder, with the file's name.
    QCOMPARE(answer.proposal(), QDir(imFilesDownloadFolder()).filePath(QStringLiteral("report.pdf")));
    // Downloaded once, whether opened before or not.
    QTRY_COMPARE(results.of(url), QList<int>{2});

    if (choice == QLatin1String("new")) {
        QTRY_VERIFY(QFile::exists(chosen));
        QFile saved(chosen);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF-"));
        QCOMPARE(IMManager::instance()->fileInfos().value(url).localStorePath, openedBefore ? named : chosen);
    }
    // A file opened before stays where it was opened; a download only for saving does not stay.
    QTRY_VERIFY(!QFile::exists(imFilesDigestPath(url)));
    QCOMPARE(QFile::exists(named), openedBefore);
    if (openedBefore) {
        QFile kept(named);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("%PDF-"));
    }
    QCOMPARE(_openedFiles().size(), openedBefore ? 1 : 0);
}

void tst_IMFiles::failedDownloadOpensAndSavesNothing_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("open") << "openFile";
    QTest::newRow("save as") << "saveFile";
}

void tst_IMFiles::failedDownloadOpensAndSavesNothing()
{
    QFETCH(QString, request);
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("broken.pdf"));
    IMSaveDialogAnswer answer(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("broken.pdf")));
    _offer(QStringLiteral("broken.pdf"));
    _ask(request, QStringLiteral("broken.pdf"));
    QTRY_COMPARE(results.of(url), QList<int>{3});
    // The page says so; nothing is opened, asked or left behind.
    QTRY_COMPARE(_pageStatus(QStringLiteral("broken.pdf")), QStringLiteral("下载失败"));
    QCoreApplication::processEvents();
    QVERIFY(_openedFiles().isEmpty());
    QCOMPARE(answer.dialogs(), 0);
    QVERIFY(!QFile::exists(imFilesNamedPath(QStringLiteral("broken.pdf"))));
    QVERIFY(!QFile::exists(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("broken.pdf"))));
    QVERIFY(!QFile::exists(imFilesDigestPath(url)));
    QCOMPARE(IMManager::instance()->fileInfos().value(url).downloadStatus, 3);
    QVERIFY(!WebKitTestSupport::logged(QStringLiteral("onDownloadResult download failed, status=3")).isEmpty());

    // The next request downloads again.
    _ask(request, QStringLiteral("broken.pdf"));
    QTRY_COMPARE(results.of(url), (QList<int>{3, 3}));
}

void tst_IMFiles::failedThenSuccessfulResult()
{
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("slow.zip"));
    _offer(QStringLiteral("slow.zip"));
    _ask(QStringLiteral("openFile"), QStringLiteral("slow.zip"));
    QTRY_VERIFY(_pageStatus(QStringLiteral("slow.zip")).startsWith(QStringLiteral("下载中")));
    // A failure while the engine still works on the file: the page says so, the request waits.
    _finishAs(QStringLiteral("slow.zip"), 3);
    QTRY_COMPARE(IMManager::instance()->fileInfos().value(url).downloadStatus, 3);
    // (The engine's progress reports of the running download follow and show on the page again.)
    QTRY_VERIFY(IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.calls.join(';')"))
                    .toString()
                    .contains(QLatin1String("status(slow.zip,3)")));
    QVERIFY(_openedFiles().isEmpty());
    // The later success still opens it.
    _finishAs(QStringLiteral("slow.zip"), 2);
    QTRY_COMPARE(_openedFiles().size(), 1);
    QCOMPARE(_openedFiles().first(), QUrl::fromLocalFile(imFilesNamedPath(QStringLiteral("slow.zip"))));
    QTRY_VERIFY(IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.calls.join(';')"))
                    .toString()
                    .contains(QLatin1String("status(slow.zip,2)")));
    // The engine's own download of it ends here.
    _ask(QStringLiteral("cancelFile"), QStringLiteral("slow.zip"));
    QTRY_COMPARE(results.of(url), (QList<int>{3, 2, 3}));
    QCOMPARE(_openedFiles().size(), 1);
}

void tst_IMFiles::cancelledDownload()
{
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("slow.zip"));
    IMSaveDialogAnswer answer(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("slow.zip")));
    _offer(QStringLiteral("slow.zip"));
    _ask(QStringLiteral("saveFile"), QStringLiteral("slow.zip"));
    QTRY_VERIFY(_pageStatus(QStringLiteral("slow.zip")).startsWith(QStringLiteral("下载中")));
    _ask(QStringLiteral("cancelFile"), QStringLiteral("slow.zip"));
    QTRY_COMPARE(results.of(url), QList<int>{3});
    QTRY_COMPARE(_pageStatus(QStringLiteral("slow.zip")), QStringLiteral("下载失败"));
    QCoreApplication::processEvents();
    QCOMPARE(answer.dialogs(), 0);
    QVERIFY(!QFile::exists(imFilesDigestPath(url)));
    QVERIFY(!QFile::exists(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("slow.zip"))));
}

void tst_IMFiles::overlappingOpenAndSaveAsEachDoWhatWasAsked()
{
    ImFilesResults results;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("slow.zip"));
    IMSaveDialogAnswer answer(chosen);
    _offer(QStringLiteral("slow.zip"));
    _offer(QStringLiteral("report.pdf"));
    // Saving slow.zip is asked first; opening report.pdf finishes while it still runs.
    _ask(QStringLiteral("saveFile"), QStringLiteral("slow.zip"));
    QTRY_VERIFY(_pageStatus(QStringLiteral("slow.zip")).startsWith(QStringLiteral("下载中")));
    _ask(QStringLiteral("openFile"), QStringLiteral("report.pdf"));
    QTRY_COMPARE(_openedFiles().size(), 1);
    QCOMPARE(_openedFiles().first(), QUrl::fromLocalFile(imFilesNamedPath(QStringLiteral("report.pdf"))));
    QCOMPARE(answer.dialogs(), 0);
    // When slow.zip finishes, it is saved, not opened.
    _ask(QStringLiteral("cancelFile"), QStringLiteral("slow.zip"));
    QTRY_COMPARE(results.of(imFilesUrl(QStringLiteral("slow.zip"))), QList<int>{3});
    _finishAs(QStringLiteral("slow.zip"), 2);
    QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 15000);
    QCOMPARE(QFileInfo(answer.proposal()).fileName(), QStringLiteral("slow.zip"));
    QTRY_VERIFY(QFile::exists(chosen));
    QCOMPARE(_openedFiles().size(), 1);
    QCOMPARE(answer.dialogs(), 1);
    QVERIFY(!QFile::exists(imFilesNamedPath(QStringLiteral("slow.zip"))));
}

void tst_IMFiles::exitMeetingCancelsTheRunningDownload()
{
    ImFilesResults results;
    const QString url = imFilesUrl(QStringLiteral("slow.zip"));
    IMSaveDialogAnswer answer(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("slow.zip")));
    _offer(QStringLiteral("slow.zip"));
    _ask(QStringLiteral("openFile"), QStringLiteral("slow.zip"));
    QTRY_VERIFY(_pageStatus(QStringLiteral("slow.zip")).startsWith(QStringLiteral("下载中")));
    IMManager::instance()->exitMeeting();
    QVERIFY(IMManager::instance()->fileInfos().isEmpty());
    // The engine stopped it; its result finds no record and does nothing.
    QTRY_COMPARE(results.of(url), QList<int>{3});
    QCoreApplication::processEvents();
    QVERIFY(_openedFiles().isEmpty());
    QCOMPARE(answer.dialogs(), 0);
    QVERIFY(!QFile::exists(imFilesDigestPath(url)));
    QVERIFY(IMManager::instance()->fileInfos().isEmpty());
}

void tst_IMFiles::outsideNamesStayInTheDownloadFolder_data()
{
    QTest::addColumn<QString>("file");   // the scenario's entry
    QTest::addColumn<QString>("named");  // where the download lies after the open request
    QTest::addColumn<bool>("launchable"); // its folder opens instead of the file
    QTest::newRow("into autostart") << "autostart" << "x.desktop" << true;
    QTest::newRow("a hidden file") << "hidden" << "bashrc" << false;
    QTest::newRow("a hidden file behind a space") << "hiddenbehindspace" << "bash_aliases" << false;
    QTest::newRow("a line break") << "linebreak" << "ab.txt" << false;
    QTest::newRow("no name") << "unnamed" << "file" << false;
    QTest::newRow("a right-to-left override") << "override" << "invoicefdp.exe" << true;
    QTest::newRow("an installer") << "installer" << "setup.run" << true;
}

void tst_IMFiles::outsideNamesStayInTheDownloadFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, named);
    QFETCH(bool, launchable);
    const QString autostart = QDir::home().filePath(QStringLiteral(".config/autostart/x.desktop"));
    QFile::remove(autostart);
    _offer(file);
    _ask(QStringLiteral("openFile"), file);
    QTRY_COMPARE(_openedFiles().size(), 1);
    const QString path = imFilesNamedPath(named);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(imFilesDigestPath(imFilesUrl(file))));
    QVERIFY(!QFile::exists(autostart));
    QVERIFY(!QFile::exists(QDir(imFilesDownloadFolder()).filePath(QStringLiteral("../../.config/autostart/x.desktop"))));
    // Nothing came into the program's own folder.
    const QDir data(ZeConfig::appDataDirectory());
    QVERIFY(!QFile::exists(data.filePath(named)));
    QVERIFY(!QFile::exists(data.filePath(QFileInfo(imFilesDigestPath(imFilesUrl(file))).fileName())));
    const QUrl expected = QUrl::fromLocalFile(launchable ? QFileInfo(path).absolutePath() : path);
    QCOMPARE(_openedFiles().first(), expected);
    if (launchable)
        QVERIFY(!WebKitTestSupport::logged(QStringLiteral("does not run a downloaded program")).isEmpty());
}

// A sender names a file like the journal of the account database: opened, it lands beside the
// user's other downloads, never beside the database, and a file of that name already there stays.
void tst_IMFiles::aFileNamedLikeTheAccountDatabase()
{
    const QString journal = QStringLiteral("linux_pc_client.db-journal");
    QFile database(ZeConfig::databasePath());
    QVERIFY(database.open(QIODevice::WriteOnly));
    QVERIFY(database.write("the user's accounts") > 0);
    database.close();
    QFile earlier(imFilesNamedPath(journal));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    QVERIFY(earlier.write("the user's own file") > 0);
    earlier.close();

    _offer(QStringLiteral("journal"));
    _ask(QStringLiteral("openFile"), QStringLiteral("journal"));
    QTRY_COMPARE(_openedFiles().size(), 1);
    const QString opened = imFilesNamedPath(QStringLiteral("linux_pc_client(1).db-journal"));
    QCOMPARE(_openedFiles().first(), QUrl::fromLocalFile(opened));
    QFile received(opened);
    QVERIFY(received.open(QIODevice::ReadOnly));
    QVERIFY(received.size() > 0);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("the user's own file"));
    QVERIFY(!QFile::exists(QDir(ZeConfig::appDataDirectory()).filePath(journal)));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(database.readAll(), QByteArray("the user's accounts"));
    database.close();
    QVERIFY(database.remove());
}

ZE_TEST_MAIN(tst_IMFiles)
#include "tst_IMFiles.moc"
