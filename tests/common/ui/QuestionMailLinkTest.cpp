// The support mail link: its subject written byte by byte as the mail
// programs read it, every byte outside the unreserved set as %XX.
#include <gtest/gtest.h>

#include "common/ui/QuestionMailLink.h"

using namespace gv;

TEST(QuestionMailLink, CarriesTheSubjectEncoded) {
  struct Case {
    const char* head;
    const char* title;
    int revision;
    const char* subject;
  };
  const Case cases[] = {
      {"Q[", "  Tool  ", 42, "Q%5BTool%28Build%2042%29%5D"},
      {"", "a b/Ω~", 0, "a%20b%2F%CE%A9~%28Build%200%29%5D"},
      {"질문[", "Vantorra", 7, "%EC%A7%88%EB%AC%B8%5BVantorra%28Build%207%29%5D"},
      {"-._~", "+&=?#%", 1, "-._~%2B%26%3D%3F%23%25%28Build%201%29%5D"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuestionMailLink(c.head, c.title, c.revision),
              std::string("mailto:support@talvenmoor.example?subject=") + c.subject)
        << c.title;
}
