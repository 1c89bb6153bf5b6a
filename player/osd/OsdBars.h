// The seek bar's and the volume bar's arithmetic: where the marker and the chapter marks stand,
// which frame a drag or a click asks for, which level a click on the volume bar sets.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The marker's left for frame of a movie length frames long on a seek bar bgWidth wide; 0 for
// an empty movie, never beyond either end.
int SeekMarkerLeft(int frame, int length, int bgWidth);

// The marker's new left while it is dragged: the pointer keeps the place on the marker it
// grabbed (pointer and grab in layer pixels).
int DraggedMarkerLeft(int pointerX, int grabX, int markerLeftAtGrab);

// The frame a marker dragged to left x asks for; nothing past either end of the bar or for an
// empty movie.
std::optional<int> DragFrame(int x, int length, int bgWidth);

// The frame a click x pixels into the seek bar's background asks for; nothing within 6 pixels of
// either end or for an empty movie.
std::optional<int> SeekBackgroundFrame(int x, int length, int bgWidth);

// The left of the mark of a chapter starting at frame; nothing for an empty movie.
std::optional<int> ChapterMarkLeft(int frame, int length, int bgWidth);
// "Chapter " + n, a line break, the chapter's title.
QString ChapterMarkHint(int n, const QString& title);

// The volume level (0..11) a click y pixels below the top of a volume background of that height
// sets; a bar too low for twelve steps still gives a level.
int VolumeLevelAt(int y, int backgroundHeight);
// The height of the red level bar at level on a background of that height.
int VolumeLevelHeight(int level, int backgroundHeight);

}  // namespace lumora
