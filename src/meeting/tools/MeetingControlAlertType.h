#pragma once

#include "ZeDialogButton.h"

#include <QString>

/// The interactive-tool alerts. The start values (1, 4, 7, 10) also name the tools themselves.
enum MeetingControlAlertType {
    CoChairAlert = 0,
    SignInAlert = 1,
    SignInNoteAlert = 2,
    QuizAlert = 4,
    QuizNoteAlert = 5,
    QuizResultAlert = 6,
    EvaluationAlert = 7,
    EvaluationNoteAlert = 8,
    VoteAlert = 10,
    VoteNoteAlert = 11,
    VoteResultAlert = 12,
};

/// What an alert says; an empty title hides the title line, the message may be rich text.
struct MeetingControlDialogInfo
{
    QString title;
    QString subTitle;
    QString message;
};

/// One alert button; buttons are numbered (their sign) from 0 in the order they are added.
struct MeetingControlBtn
{
    QString title;
    ZeDialogButton::Style style = ZeDialogButton::Style(0);
};
