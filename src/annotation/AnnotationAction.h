#pragma once

#include <QMetaType>

/// The annotation tool or action. The numbers cross every annotation interface (tool bar,
/// overlays, cells, the sharer's delegate and the meeting windows); 1 to 3 are also the stroke
/// types of a line.
enum AnnotationAction
{
    AnnotationActionMouse = 0,       ///< no drawing: input reaches the shared content
    AnnotationActionPencil = 1,
    AnnotationActionHighlighter = 2,
    AnnotationActionEraser = 3,
    AnnotationActionClear = 4,       ///< clear everybody's strokes (after the question)
    AnnotationActionClose = 5,       ///< close annotation
    AnnotationActionSavePicture = 6, ///< save a picture of the annotated content
};
Q_DECLARE_METATYPE(AnnotationAction)

/// The annotation colours; the tool bar's popup numbers map onto them.
enum AnnotationColor
{
    AnnotationColorRed = 0,    ///< "#ff6666"
    AnnotationColorBlack = 1,  ///< "#181818"
    AnnotationColorBlue = 2,   ///< "#2081bf"
    AnnotationColorYellow = 3, ///< "#ffc766"
};
Q_DECLARE_METATYPE(AnnotationColor)

/// The colour text of a colour, or an empty text for a number outside 0 to 3.
inline const char *annotationColorText(int color)
{
    static const char *const texts[] = {"#ff6666", "#181818", "#2081bf", "#ffc766"};
    return color >= 0 && color < 4 ? texts[color] : "";
}
