#pragma once
// Pictures the programs ship are made by drawing code kept beside them; a
// test checks the two still agree, pixel for pixel.
#include <QImage>
#include <string>

namespace gvtest {

// Fails the test when the shipped picture is missing or differs from the
// drawing, and then saves the drawing under the screens folder as
// art/<name>.png: copying it over the shipped file brings the art up to date.
void ExpectShippedArt(const QImage& shipped, const QImage& drawn, const std::string& name);

}  // namespace gvtest
