// Downloads of the simulated service's own web addresses: the engine fetches what the stand-in's
// web server serves, with the file name the server gives; tests script odd outcomes.

#include "StandinService.h"
#include "StandinWebServer.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

bool StandinService::_webServerFile(const std::string &url, QByteArray *content, std::string *fileName,
                                    int *state) const
{
    const QUrl address(QString::fromStdString(url));
    const QString host = address.host().toLower();
    if (!host.endsWith(QLatin1String(".vemora.localhost")) && !host.endsWith(QLatin1String(".elsewhere.localhost")))
        return false;
    const StandinWebServer::Reply reply =
        StandinWebServer::replyFor(host, address.path(QUrl::FullyDecoded), QByteArray(),
                                   StandinLanguage::fromQuery(QUrlQuery(address), _languageTag));
    if (reply.status != 200) {
        *state = 3;
        return true;
    }
    *content = reply.body;
    // Servers send the name between double quotes, and the engine passes it on as it came.
    *fileName = reply.fileName.isEmpty() ? std::string() : ("\"" + reply.fileName + "\"").toStdString();
    return true;
}

void StandinService::_scriptedDownload(const std::string &url, int *state, std::string *fileName) const
{
    const auto it = _downloadOutcomes.find(url);
    if (it == _downloadOutcomes.end())
        return;
    *state = it->second.state;
    if (it->second.hasName)
        *fileName = it->second.fileName;
}

void StandinService::setDownloadOutcome(const std::string &url, int state, bool hasName, const std::string &fileName)
{
    _downloadOutcomes[url] = DownloadOutcome{state, hasName, fileName};
}
