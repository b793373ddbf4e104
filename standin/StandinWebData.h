#pragma once

#include "StandinLanguage.h"

#include <QByteArray>
#include <QString>

struct StandinScenario;

/// What the simulated service's pages show of the scenario: a script ("data.js") that sets
/// `window.standinData` to the meetings with their participants, the accounts' rooms and the
/// scheduled meetings (their starts as epoch milliseconds, as the scenario fixed them), and the reports
/// the meeting-control pages export, the live broadcasts ("lives"), the cloud recordings
/// ("recordings"), the contacts ("accounts") and the notices. The web server serves the script at "/data.js"; every
/// installed package carries it as "data.js". Pure functions of the scenario.
class StandinWebData
{
public:
    static QByteArray script(const StandinScenario &scenario);
    /// What the server adds to the script: the time factor (`window.standinData.timeFactor`), so
    /// that the pages' own conversations run as fast as the scenario's timers.
    static QByteArray timeFactorScript(double factor);
    /// What the server adds for the language the client gave the engine
    /// (`window.standinData.locale`): the pages' language where their address names none. Empty
    /// for no language, or for a text that is no language tag.
    static QByteArray localeScript(const QString &tag);

    /// The file name a server gives the export at `path` (no query) in `language`, empty when
    /// `path` is no export.
    static QString exportName(const QString &path, StandinLanguage::Language language);
    /// What the server answers for an export: a small table naming the report.
    static QByteArray exportBody(const QString &path, StandinLanguage::Language language);
    /// The file name a server gives a broadcast's invitation codes at
    /// "/live/liveVideo/<id>/liveinvitationcodes" in `language`, empty for any other path.
    static QString invitationCodesName(const QString &path, StandinLanguage::Language language);
    static QByteArray invitationCodesBody(const QString &path);
};
