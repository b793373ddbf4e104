#include "OpenGLDisplay.h"

#include "ZeSharedGLContext.h"
#include "ZeVideoFrameGeometry.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <algorithm>

namespace {

const char *const kVertexShader = "attribute vec4 vertexIn;    attribute vec2 textureIn;    varying vec2 textureOut;    "
                                  "void main(void)    {        gl_Position = vertexIn;        textureOut = textureIn;    }";

// No offset on Y: the engine hands full-range pictures.
const char *const kFragmentShader =
    "varying lowp vec2 textureOut;             uniform sampler2D tex_y;     uniform sampler2D tex_u;     uniform "
    "sampler2D tex_v;     void main(void)     {         lowp vec3 yuv;         lowp vec3 rgb;         yuv.x = "
    "texture2D(tex_y, textureOut).r;         yuv.y = texture2D(tex_u, textureOut).r - 0.5;         yuv.z = "
    "texture2D(tex_v, textureOut).r - 0.5;         rgb = mat3( 1,       1,         1,                     0,       "
    "-0.39465,  2.03211,                     1.13983, -0.58060,  0) * yuv;         gl_FragColor = vec4(rgb, 1);     }";

constexpr GLuint kVertexLocation = 0;
constexpr GLuint kTextureLocation = 1;

} // namespace

class OpenGLDisplay::OpenGLDisplayImpl
{
public:
    QSharedPointer<uint8_t> frame;
    int rotation = 0;
    int aspectNumerator = 1;
    int aspectDenominator = 1;
    bool mirror = false;
    std::unique_ptr<QOpenGLShader> vertexShader;
    std::unique_ptr<QOpenGLShader> fragmentShader;
    std::unique_ptr<QOpenGLShaderProgram> program;
    std::unique_ptr<QOpenGLTexture> textureY;
    std::unique_ptr<QOpenGLTexture> textureU;
    std::unique_ptr<QOpenGLTexture> textureV;
    GLuint idY = 0;
    GLuint idU = 0;
    GLuint idV = 0;
    GLint locationY = -1;
    GLint locationU = -1;
    GLint locationV = -1;
    int frameWidth = 0;
    int frameHeight = 0;
    // The size the textures were last specified for; a new size re-specifies them.
    int textureWidth = 0;
    int textureHeight = 0;
    int specifications = 0;
};

OpenGLDisplay::OpenGLDisplay(QWidget *parent)
    : QOpenGLWidget(parent)
    , _impl(std::make_unique<OpenGLDisplayImpl>())
{
    // Its window's contexts share with the shared one, which must be made before them.
    ZeSharedGLContext::ensureMade();
    const auto &vertices = ZeVideoFrameGeometry::defaultVertices();
    std::copy(vertices.begin(), vertices.end(), _vertices);
    const auto &coordinates = ZeVideoFrameGeometry::textureCoordinates(0, false);
    std::copy(coordinates.begin(), coordinates.end(), _textureCoordinates);
}

OpenGLDisplay::~OpenGLDisplay()
{
    // Textures and shaders belong to this widget's context.
    makeCurrent();
    _impl->textureY.reset();
    _impl->textureU.reset();
    _impl->textureV.reset();
    _impl->program.reset();
    _impl->vertexShader.reset();
    _impl->fragmentShader.reset();
    doneCurrent();
}

bool OpenGLDisplay::holdsFrame() const
{
    return !_impl->frame.isNull();
}

int OpenGLDisplay::textureSpecifications() const
{
    return _impl->specifications;
}

void OpenGLDisplay::requestRender(const QSharedPointer<uint8_t> &data, int byteSize, int width, int height,
                                  int aspectNumerator, int aspectDenominator, int rotation, bool mirror)
{
    if (!data || !ZeVideoFrameGeometry::acceptI420("OpenGLDisplay", width, height, byteSize))
        return;
    _impl->frameWidth = width;
    _impl->frameHeight = height;
    _impl->aspectNumerator = qMax(1, aspectNumerator);
    _impl->aspectDenominator = qMax(1, aspectDenominator);
    _impl->rotation = ZeVideoFrameGeometry::normalRotation(rotation);
    _impl->mirror = mirror;
    _impl->frame = data;
    update();
}

void OpenGLDisplay::clearDraw()
{
    _impl->frame.reset();
}

void OpenGLDisplay::initializeGL()
{
    initializeOpenGLFunctions();
    OpenGLDisplayImpl &d = *_impl;
    d.vertexShader = std::make_unique<QOpenGLShader>(QOpenGLShader::Vertex);
    d.vertexShader->compileSourceCode(kVertexShader);
    d.fragmentShader = std::make_unique<QOpenGLShader>(QOpenGLShader::Fragment);
    d.fragmentShader->compileSourceCode(kFragmentShader);
    d.program = std::make_unique<QOpenGLShaderProgram>();
    d.program->addShader(d.vertexShader.get());
    d.program->addShader(d.fragmentShader.get());
    d.program->bindAttributeLocation("vertexIn", kVertexLocation);
    d.program->bindAttributeLocation("textureIn", kTextureLocation);
    d.program->link();
    d.program->bind();
    d.program->enableAttributeArray(kVertexLocation);
    d.program->enableAttributeArray(kTextureLocation);
    d.locationY = d.program->uniformLocation("tex_y");
    d.locationU = d.program->uniformLocation("tex_u");
    d.locationV = d.program->uniformLocation("tex_v");
    for (auto *texture : {&d.textureY, &d.textureU, &d.textureV}) {
        *texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        (*texture)->create();
    }
    d.idY = d.textureY->textureId();
    d.idU = d.textureU->textureId();
    d.idV = d.textureV->textureId();
    d.textureWidth = d.textureHeight = 0;
    glClearColor(0.f, 0.f, 0.f, 1.f);
}

void OpenGLDisplay::resizeGL(int w, int h)
{
    if (h == 0)
        h = 1;
    _viewportWidth = w;
    _viewportHeight = h;
    glViewport(0, 0, w, h);
    update();
}

void OpenGLDisplay::paintGL()
{
    OpenGLDisplayImpl &d = *_impl;
    if (!d.frame || !d.program)
        return;
    const auto &coordinates = ZeVideoFrameGeometry::textureCoordinates(d.rotation, d.mirror);
    std::copy(coordinates.begin(), coordinates.end(), _textureCoordinates);
    const QRectF quad = ZeVideoFrameGeometry::letterbox(d.frameWidth, d.frameHeight, d.aspectNumerator,
                                                        d.aspectDenominator, d.rotation, _viewportWidth,
                                                        _viewportHeight);
    const float left = float(quad.left());
    const float right = float(quad.right());
    const float bottom = float(quad.top());
    const float top = float(quad.bottom());
    const float corners[8] = {left, bottom, right, bottom, left, top, right, top};
    std::copy(std::begin(corners), std::end(corners), _vertices);

    d.program->bind();
    glVertexAttribPointer(kVertexLocation, 2, GL_FLOAT, GL_FALSE, 0, _vertices);
    glVertexAttribPointer(kTextureLocation, 2, GL_FLOAT, GL_FALSE, 0, _textureCoordinates);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);

    const int w = d.frameWidth;
    const int h = d.frameHeight;
    const bool respecify = w != d.textureWidth || h != d.textureHeight;
    const uint8_t *bytes = d.frame.data();
    const struct
    {
        GLuint id;
        int width;
        int height;
        qint64 offset;
    } planes[3] = {{d.idY, w, h, 0}, {d.idU, w / 2, h / 2, qint64(w) * h}, {d.idV, w / 2, h / 2, qint64(w) * h * 5 / 4}};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int unit = 0; unit < 3; ++unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, planes[unit].id);
        if (respecify) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, planes[unit].width, planes[unit].height, 0, GL_LUMINANCE,
                         GL_UNSIGNED_BYTE, bytes + planes[unit].offset);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, planes[unit].width, planes[unit].height, GL_LUMINANCE,
                            GL_UNSIGNED_BYTE, bytes + planes[unit].offset);
        }
    }
    if (respecify) {
        d.textureWidth = w;
        d.textureHeight = h;
        ++d.specifications;
    }
    d.program->setUniformValue(d.locationY, 0);
    d.program->setUniformValue(d.locationU, 1);
    d.program->setUniformValue(d.locationV, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void OpenGLDisplay::showEvent(QShowEvent *event)
{
    QOpenGLWidget::showEvent(event);
    if (!_impl->frame && context()) {
        makeCurrent();
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        doneCurrent();
        update();
    }
}

#include "moc_OpenGLDisplay.cpp"
