#pragma once

class QImage;

// The frame number that the test media carry in their pictures (tests/fixtures/
// make-fixtures.sh: ten bars in the upper half, one bit each, dark grey below); -1 when the
// image shows no such number, also when it is upside down.
int numberInPicture(const QImage& image);
