#pragma once
// The guide texts of the story page: moving the mouse over a control puts
// its text into the page's guide pane. Lines are separated by a carriage
// return and a line feed.
#include <optional>
#include <string>

namespace gv {

// The guide text of the control with this object name; a member of a
// control array ("cmdBranch_3", "optTime_1") takes its own text when it has
// one, else the array's. Nothing for a control without a guide text.
std::optional<std::string> StoryGuideText(const std::string& objectName);

}  // namespace gv
