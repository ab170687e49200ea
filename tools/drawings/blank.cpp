#include "tools/drawings/blank.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace drawings {

namespace {

double MiddleOf(double from, double to) { return std::floor((from + to) / 2) + 0.5; }

}  // namespace

QRect BlankPixels(const Blank& blank) {
    const QPoint topLeft(static_cast<int>(std::floor(blank.left)), static_cast<int>(std::floor(blank.top)));
    const QPoint bottomRight(static_cast<int>(std::ceil(blank.right)) - 1,
                             static_cast<int>(std::ceil(blank.bottom)) - 1);
    return QRect(topLeft, bottomRight);
}

const Blank& BlankFor(std::span<const Blank> blanks, std::string_view box) {
    for (const Blank& blank : blanks) {
        if (blank.box == box) {
            return blank;
        }
    }
    throw std::out_of_range("no blank for the box " + std::string(box));
}

double MiddleRow(const Blank& blank) { return MiddleOf(blank.top, blank.bottom); }

double MiddleColumn(const Blank& blank) { return MiddleOf(blank.left, blank.right); }

}  // namespace drawings
