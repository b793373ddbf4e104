#include "StandinNoteRecorder.h"

#include <algorithm>

std::vector<std::string> StandinNoteRecorder::notes() const
{
    std::lock_guard<std::mutex> lock(_notesMutex);
    return _notes;
}

int StandinNoteRecorder::noteCount(const std::string &line) const
{
    std::lock_guard<std::mutex> lock(_notesMutex);
    return int(std::count(_notes.begin(), _notes.end(), line));
}

void StandinNoteRecorder::clearNotes()
{
    std::lock_guard<std::mutex> lock(_notesMutex);
    _notes.clear();
}

void StandinNoteRecorder::addNote(const std::string &line)
{
    std::lock_guard<std::mutex> lock(_notesMutex);
    _notes.push_back(line);
}
