/*
 * Records a test failure with the box's text and title, then answers with the style's default
 * button.
 */
#include "support/UnscriptedDialogs.h"

#include <gtest/gtest.h>

namespace gvtest {

int UnscriptedDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
  ADD_FAILURE() << "a message box no test scripted: \"" << text << "\" (" << title << ")";
  return gv::DefaultAnswer(style);
}

}  // namespace gvtest
