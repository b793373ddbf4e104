#pragma once

#include <QMetaType>

/// The annotation tool or action a cell's overlay reports and the meeting window reacts to.
/// Only the numbers the video cells test or send are named here; the tool bar adds the others.
enum AnnotationAction
{
    AnnotationActionMouse = 0,       ///< back to the mouse: input reaches the shared content
    AnnotationActionSavePicture = 6, ///< the overlay saved the annotated picture
};
Q_DECLARE_METATYPE(AnnotationAction)
