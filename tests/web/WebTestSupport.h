#pragma once

#include "MySchemeHandler.h"
#include "WebKitTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

// What the web windows' tests share beside the web kit's: the program's schemes, the stand-in
// signed in with its web server trusted and its packages installed, and a page's script run to its
// end.
namespace WebTestSupport {

// Makes the program's schemes known to the web engine, as the program's start does (before any
// web engine object exists), trusts the stand-in's certificates, signs the demo account in and
// installs every web package into the program's package folder, as the home window does.
inline bool startServiceWithPackages(StandinTestClient *standin, WebKitTestSupport::WebControls *controls,
                                     QString *error)
{
    MySchemeHandler::registerSchemes();
    if (!ZeTestEnv::trustStandinWeb(error) || !WebKitTestSupport::startSignedIn(standin, controls, error))
        return false;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setDynUpsModuleFilePath(ZeConfig::dynUpsDirectory());
    bridge->requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType(2), QString());
    if (!QTest::qWaitFor(
            [bridge] {
                return !bridge->getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType(4), QString()).filePath.isEmpty();
            },
            20000)) {
        *error = QStringLiteral("the meeting-control package was not installed");
        return false;
    }
    return true;
}

using WebKitTestSupport::runScript;

// The text of an element of the page, empty when it has none.
inline QString elementText(QWebEngineView *view, const QString &id)
{
    return runScript(view, QStringLiteral("(function(){var e=document.getElementById('%1');return e?e.textContent:'';})()")
                               .arg(id))
        .toString();
}

// Clicks an element of the page as a user would: the navigation it starts is the page's own.
inline void clickElement(QWebEngineView *view, const QString &id)
{
    runScript(view, QStringLiteral("document.getElementById('%1').click(); true").arg(id));
}

} // namespace WebTestSupport
