#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// The stand-in's default scenario for a test that stays signed in: without the calls the service
// offers a set time after each sign-in (a minute in the default, less at a faster time factor). On a
// slow machine such a call lands in the middle of whatever step runs then: home hides, its dialogs
// close and the meeting window opens with the invitation. The calls offered during a meeting stay,
// as do the default scenario's other entries; a test that exercises the ring itself injects the
// call or names a scenario of its own.
class ZeScenarioWithoutRing
{
public:
    /// Further edits a test needs on top (a schedule notification, a room store).
    using Change = std::function<void(QJsonObject &scenario)>;

    /// Writes the scenario, changed by `change`, to `path`; false when the default could not be read
    /// or the file not written.
    [[nodiscard]] static bool write(const QString &path, const Change &change = {});
    /// Writes it to scenario.json in the process's private home and names that file in
    /// RTCSDK_STANDIN_SCENARIO. Call it before the engine is loaded, which reads the scenario once.
    /// The file's path, or empty when it could not be written.
    [[nodiscard]] static QString use(const Change &change = {});
};
