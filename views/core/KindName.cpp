/*
 * Maps a kind of task to a fixed title; a kind without a case of its own is an "Action Item".
 */
#include "views/core/KindName.h"

const char* KindName(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Anniversary:
        return "Anniversary";
    case TaskKind::Event:
        return "Event";
    case TaskKind::Deadline:
        return "Deadline";
    case TaskKind::Phase:
        return "Phase";
    default:
        return "Action Item";
    }
}
