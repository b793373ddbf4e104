#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QOpenGLContext;
class StandinVideoFrames;

/// The engine-side GL renderers: each handle owns a texture and a shader program in the context
/// that was current when it was made, and draws a source's current picture fitted into the
/// drawable through that context's function table. Called on the client's GUI thread.
class StandinGLRenderer
{
public:
    using LogFunction = std::function<void(const char *line)>;

    StandinGLRenderer(StandinVideoFrames &frames, LogFunction log);

    void create(uint64_t handle);
    /// Draws and returns true when something was drawn.
    bool draw(uint64_t handle, const std::string &source, int width, int height);
    void destroy(uint64_t handle);

private:
    struct Renderer
    {
        QOpenGLContext *context = nullptr;
        unsigned int program = 0;
        unsigned int texture = 0;
        int textureWidth = 0;
        int textureHeight = 0;
    };
    void _logOnce(const std::string &key, const std::string &line);

    StandinVideoFrames &_frames;
    LogFunction _log;
    std::map<uint64_t, Renderer> _renderers;
    std::vector<uint8_t> _rgba; // scratch, reused
    std::map<std::string, bool> _logged;
};
