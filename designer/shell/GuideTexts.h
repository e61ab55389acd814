#pragma once
// The guide texts of the main window's page buttons and kind buttons, shown
// in the guide pane when the mouse moves over a button. Lines are separated
// by a carriage return and a line feed.
#include <string>

#include "designer/shell/WindowFactories.h"
#include "resources/ResourceKind.h"

namespace gv {

std::string PageGuideText(ProjectPage page);
std::string KindGuideText(ResourceKind kind);

}  // namespace gv
