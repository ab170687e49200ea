#pragma once

namespace lookup {

// Where the pages of a window part from the specified window's, which keeps two faults of its own as they are
// specified and knows no marks: the window of the other flange types mends the faults and shows the marks.
struct WindowRules {
    // The lookup shows the drawing of the found row's raised-face height, and a change of the rating list shows
    // none. Otherwise the rating list's change shows the drawing of the rating in the window's unit text, which
    // another page may have set, and the lookup shows none.
    bool drawingFollowsFoundRow = false;
    // A value the found row lacks empties its box. Otherwise the box keeps what it showed before, a value of
    // another row.
    bool lackingValueEmptiesBox = false;
    // The found row's values carry the marks of the marks table (cell_marks.h), which marks the cells of the other
    // types' tables only.
    bool marksValues = false;
};

inline constexpr WindowRules kSpecifiedWindowRules{};
inline constexpr WindowRules kOtherWindowRules{
    .drawingFollowsFoundRow = true, .lackingValueEmptiesBox = true, .marksValues = true};

}  // namespace lookup
