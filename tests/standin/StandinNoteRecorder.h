#pragma once

#include "StandinTestClient.h"

#include <mutex>
#include <string>
#include <vector>

/// A recorder that also keeps one line per callback a test cares about, in arrival order: the
/// test's recorder writes the lines with `addNote` from the engine's thread and reads them from its own.
class StandinNoteRecorder : public StandinRecorder
{
public:
    std::vector<std::string> notes() const;
    /// How many lines equal `line`.
    int noteCount(const std::string &line) const;
    void clearNotes();

protected:
    void addNote(const std::string &line);

private:
    mutable std::mutex _notesMutex;
    std::vector<std::string> _notes;
};
