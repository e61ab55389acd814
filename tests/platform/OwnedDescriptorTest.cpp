// A descriptor with one owner is closed once, and never again after the
// system has given its number to another file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/OwnedDescriptor.h"
#include "support/TempDir.h"

using gv::OwnedDescriptor;
using gvtest::TempDir;

namespace {

int OpenToRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

}  // namespace

// Closed by Close, by its owner going, or by another taking its place; a
// moved one is closed by its new owner alone; a number the system hands out
// again after the close is another file's, which no later call closes.
TEST(OwnedDescriptor, ClosesItsFileOnceAndNeverANumberGivenOutAgain) {
  TempDir dir;
  const std::string a = dir.Write("a", "a"), b = dir.Write("b", "b");
  int reused = -1;
  {
    OwnedDescriptor owned(OpenToRead(a));
    const int number = owned.Get();
    ASSERT_GE(number, 0);
    EXPECT_EQ(owned.Close(), 0);
    EXPECT_FALSE(IsOpen(number));
    EXPECT_FALSE(owned.IsOpen());
    reused = OpenToRead(b);
    ASSERT_EQ(reused, number) << "the system gives the lowest free number";
    EXPECT_EQ(owned.Close(), 0) << "a second close does nothing";
  }
  EXPECT_TRUE(IsOpen(reused)) << "the owner closed its number again as it went";
  ::close(reused);

  int first = -1;
  {
    OwnedDescriptor owned(OpenToRead(a));
    first = owned.Get();
    OwnedDescriptor taken(std::move(owned));
    EXPECT_FALSE(owned.IsOpen());  // NOLINT: looked at after the move on purpose
    EXPECT_EQ(taken.Get(), first);
    OwnedDescriptor other(OpenToRead(b));
    const int second = other.Get();
    other = std::move(taken);
    EXPECT_FALSE(IsOpen(second)) << "the one replaced is closed";
    EXPECT_EQ(other.Get(), first);
    EXPECT_TRUE(IsOpen(first));
  }
  EXPECT_FALSE(IsOpen(first)) << "not closed by its last owner";
  EXPECT_EQ(OwnedDescriptor(-1).Close(), 0);
}
