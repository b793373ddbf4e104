#pragma once

#include <QProcess>

// A helper program a test starts (a window manager, a compositing manager) that ends with the test's
// process however that ends: a test that fails, crashes or leaves through `_Exit` never leaves it
// behind holding the test runner's output pipes, which the runner waits on until they close.
class ZeTestChildProcess : public QProcess
{
public:
    ZeTestChildProcess();

protected:
    void setupChildProcess() override;

private:
    const qint64 _parent; // the test's process, noted before the fork
};
