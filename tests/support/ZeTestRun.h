#pragma once

class QObject;

// Runs a test object as QTest::qExec does, and fails the test function that is running when Qt
// warns that it cannot read a style sheet ("QCssParser..."): Qt then drops the property without a
// trace on screen (a colour written "rgba(57, 57, 70)" is no colour at all), so a sheet that Qt
// cannot read fails the test that shows it instead of landing. A web page's uncaught script error
// ("js: Uncaught TypeError: ...") fails it too: the page stopped half-way, which the user sees as a
// button that does nothing. Every test main, and every road, runs through here.
class ZeTestRun
{
public:
    static int exec(QObject *testObject, int argc, char **argv);
    /// While set, a web page's script error is only logged: a test that takes the service's web
    /// server down leaves a page that loads meanwhile without its scripts, as a user's lost network
    /// would.
    static void setPageErrorsExpected(bool expected);

private:
    ZeTestRun() = delete;
};
