// What a writer's leftovers are named after: the writer itself, apart from
// every other process, whatever number each is given.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unistd.h>

#include "platform/Leftovers.h"
#include "support/KilledSaves.h"

using namespace gv;
using namespace gvtest;

// A forked child is a writer of its own, and so is process 1 of a new
// process namespace forked by process 1 of another, which has its parent's
// number.
TEST(Leftovers, EveryProcessIsAWriterOfItsOwn) {
  int told[2];
  ASSERT_EQ(::pipe(told), 0);
  auto tell = [&] {
    const std::string name = WriterName() + "\n";
    return ::write(told[1], name.data(), name.size()) == static_cast<ssize_t>(name.size());
  };
  ASSERT_TRUE(tell());
  const Child child = StartChild([&] { _exit(tell() ? 0 : 1); });
  ASSERT_GE(child.reap, 0);
  ::waitpid(child.reap, nullptr, 0);
  std::size_t writers = 2;
  if (NoProcessNamespace().empty()) {
    EXPECT_TRUE(RunAsProcessOne([&] { return tell() && RunAsProcessOne(tell); }));
    writers += 2;
  }
  ::close(told[1]);
  std::string names;
  char buffer[256];
  for (ssize_t got; (got = ::read(told[0], buffer, sizeof buffer)) > 0;) names.append(buffer, static_cast<std::size_t>(got));
  ::close(told[0]);
  std::set<std::string> distinct;
  std::size_t lines = 0;
  for (std::size_t at = 0, end; (end = names.find('\n', at)) != std::string::npos; at = end + 1, ++lines)
    distinct.insert(names.substr(at, end - at));
  EXPECT_EQ(lines, writers);
  EXPECT_EQ(distinct.size(), writers) << names;
}
