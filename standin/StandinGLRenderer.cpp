#include "StandinGLRenderer.h"

#include "StandinVideoFrames.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>

namespace {

const char *const kVertexShader = "attribute vec2 position; attribute vec2 coordinate; varying vec2 uv;"
                                  "void main() { uv = coordinate; gl_Position = vec4(position, 0.0, 1.0); }";
const char *const kFragmentShader = "varying highp vec2 uv; uniform sampler2D picture;"
                                    "void main() { gl_FragColor = vec4(texture2D(picture, uv).rgb, 1.0); }";

// Desktop GLSL before 1.30 has no precision qualifiers: a shader naming one does not compile there,
// and a draw without a program paints the quad in the fixed pipeline's white.
const char *const kDesktopPrecision = "#define lowp\n#define mediump\n#define highp\n";

GLuint compile(QOpenGLFunctions *gl, bool desktop, GLenum type, const char *source)
{
    const GLuint shader = gl->glCreateShader(type);
    const char *texts[2] = {kDesktopPrecision, source};
    gl->glShaderSource(shader, desktop ? 2 : 1, desktop ? texts : texts + 1, nullptr);
    gl->glCompileShader(shader);
    return shader;
}

bool compiled(QOpenGLFunctions *gl, GLuint shader)
{
    GLint ok = GL_FALSE;
    gl->glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE;
}

} // namespace

StandinGLRenderer::StandinGLRenderer(StandinVideoFrames &frames, LogFunction log)
    : _frames(frames)
    , _log(std::move(log))
{
}

void StandinGLRenderer::_logOnce(const std::string &key, const std::string &line)
{
    if (_logged[key])
        return;
    _logged[key] = true;
    if (_log)
        _log(line.c_str());
}

void StandinGLRenderer::create(uint64_t handle)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context) {
        _logOnce("create", "[standin] createGLRender without a current GL context: nothing will be drawn");
        return;
    }
    QOpenGLFunctions *gl = context->functions();
    const bool desktop = !context->isOpenGLES();
    Renderer renderer;
    renderer.context = context;
    renderer.program = gl->glCreateProgram();
    const GLuint vertex = compile(gl, desktop, GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(gl, desktop, GL_FRAGMENT_SHADER, kFragmentShader);
    const bool shadersCompiled = compiled(gl, vertex) && compiled(gl, fragment);
    gl->glAttachShader(renderer.program, vertex);
    gl->glAttachShader(renderer.program, fragment);
    gl->glBindAttribLocation(renderer.program, 0, "position");
    gl->glBindAttribLocation(renderer.program, 1, "coordinate");
    gl->glLinkProgram(renderer.program);
    gl->glDeleteShader(vertex);
    gl->glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl->glGetProgramiv(renderer.program, GL_LINK_STATUS, &linked);
    if (!shadersCompiled || linked != GL_TRUE) {
        _logOnce("create-program", "[standin] createGLRender: the shader program does not build in this context: "
                                   "nothing will be drawn");
        gl->glDeleteProgram(renderer.program);
        return;
    }
    gl->glGenTextures(1, &renderer.texture);
    _renderers[handle] = renderer;
}

bool StandinGLRenderer::draw(uint64_t handle, const std::string &source, int width, int height)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    const auto it = _renderers.find(handle);
    if (!context || it == _renderers.end() || it->second.context != context) {
        _logOnce("draw-context", "[standin] drawGLFrame without its GL context: nothing drawn");
        return false;
    }
    int w = 0;
    int h = 0;
    if (!_frames.uprightRgba(source, _rgba, &w, &h)) {
        _logOnce("draw-source:" + source, "[standin] drawGLFrame for a source without video: " + source);
        return false;
    }
    Renderer &renderer = it->second;
    QOpenGLFunctions *gl = context->functions();
    // The client gives its size in its own units, which a scaled desktop makes smaller than the
    // drawable's pixels; the drawable is the viewport the client set up, and (width, height) only
    // shapes the bars.
    GLint viewport[4] = {0, 0, width, height};
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] < 1 || viewport[3] < 1) {
        viewport[2] = width;
        viewport[3] = height;
    }
    gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    gl->glClearColor(0.f, 0.f, 0.f, 1.f);
    gl->glClear(GL_COLOR_BUFFER_BIT);

    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, renderer.texture);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (w != renderer.textureWidth || h != renderer.textureHeight) {
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, _rgba.data());
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        renderer.textureWidth = w;
        renderer.textureHeight = h;
    } else {
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, _rgba.data());
    }

    // Fitted into the drawable with bars, keeping the picture's aspect.
    const float pictureAspect = float(w) / float(h);
    const float viewAspect = float(std::max(1, width)) / float(std::max(1, height));
    float sx = 1.f;
    float sy = 1.f;
    if (pictureAspect > viewAspect)
        sy = viewAspect / pictureAspect;
    else
        sx = pictureAspect / viewAspect;
    const GLfloat positions[8] = {-sx, -sy, sx, -sy, -sx, sy, sx, sy};
    const GLfloat coordinates[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    gl->glUseProgram(renderer.program);
    gl->glUniform1i(gl->glGetUniformLocation(renderer.program, "picture"), 0);
    gl->glEnableVertexAttribArray(0);
    gl->glEnableVertexAttribArray(1);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions);
    gl->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl->glDisableVertexAttribArray(0);
    gl->glDisableVertexAttribArray(1);
    gl->glUseProgram(0);
    // Left as GL's defaults, which the client's own drawing and read-backs in this context expect.
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

void StandinGLRenderer::destroy(uint64_t handle)
{
    const auto it = _renderers.find(handle);
    if (it == _renderers.end())
        return;
    // The client destroys the renderer with its context current; a context already gone took
    // the GL objects with it.
    if (QOpenGLContext::currentContext() == it->second.context) {
        QOpenGLFunctions *gl = it->second.context->functions();
        gl->glDeleteTextures(1, &it->second.texture);
        gl->glDeleteProgram(it->second.program);
    }
    _renderers.erase(it);
}
