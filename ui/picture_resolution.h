#pragma once

#include <QString>

namespace ui {

// A picture file and the device pixel ratio it is drawn at.
struct PictureFile {
    QString path;
    qreal devicePixelRatio;
};

// The file to show for a picture on a screen of the given device pixel ratio: above 1, its "@2x" companion
// (FlangeRF1@2x.jpg beside FlangeRF1.jpg) when that exists and holds exactly twice the file's pixels, so that a
// replaced drawing never shows beside a stale companion of another size; the file itself otherwise.
PictureFile ChoosePictureFile(const QString& file, qreal screenRatio);

}  // namespace ui
