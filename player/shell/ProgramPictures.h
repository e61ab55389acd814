#pragma once
// The pictures the player program carries itself, drawn in code: the five
// bars of the menu buttons and list rows (numbers 1001 to 1005), and the
// backdrops of the logo, title and list screens.
#include <QImage>
#include <memory>
#include <string>

namespace gv {

// 1001, 1002: 160 x 24 menu bars, normal and current; 1003, 1004: 320 x 20
// list rows, normal and current; 1005: the list row sunken (selected).
// Each is made once and shared; another number gives an empty picture.
std::shared_ptr<const QImage> ProgramPicture(int number);

// 480 x 360 backdrops.
QImage LogoPicture();
QImage TitleBackdrop();
QImage ListBackdrop(const std::string& heading);

}  // namespace gv
