#pragma once

// The program's one log entry. The line, "<tag> <text>", goes to the conferencing engine's own log;
// the program keeps no log file of its own. The level is accepted for the callers' sake (0 error,
// 1 warning, 2 information, 3 detail) and every level is written alike.
//
// May be called from any thread; it keeps no state and takes no lock.
void UILogImpl(const char *tag, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));

// Where finished lines go. The engine bridge installs its log operation when it has loaded the
// engine and removes it at shutdown; without a sink, lines are dropped. Kept as a plain function
// pointer so the log entry sits below the bridge without depending on it.
namespace ZeLogSink {
using Writer = void (*)(const char *line);
void install(Writer writer);
Writer current();
} // namespace ZeLogSink
