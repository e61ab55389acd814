#include "platform/FolderNameCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

using gv::FolderNameCache;

namespace {

void Touch(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  ::close(fd);
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Waits for the child to end; true when it ended with exit status 0.
bool EndsWell(pid_t child) {
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

timespec Now() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return t;
}

// How a kept listing is renewed: by the system's change notices, or by the
// folder's times alone, with every listing read long after the folder's
// last change (so that the times are trusted and the listing kept).
struct Mode {
  const char* name;
  bool watch;
};
const Mode kModes[] = {{"notices", true}, {"times", false}};

FolderNameCache::Settings SettingsFor(const Mode& mode) {
  FolderNameCache::Settings s;
  s.watch = mode.watch;
  if (!mode.watch) s.now = [] {
      timespec t = Now();
      t.tv_sec += 3600;
      return t;
    };
  return s;
}

// Every name of `names` in three letter cases, and a few missing ones.
std::vector<std::string> Queries(const std::vector<std::string>& names) {
  std::vector<std::string> q = {"missing.unt", "..", "."};
  for (const std::string& n : names) {
    q.push_back(n);
    q.push_back(Upper(n));
    q.push_back(Lower(n));
  }
  return q;
}

void ExpectAsListed(FolderNameCache& cache, const std::string& folder, const std::vector<std::string>& queries,
                    const std::string& when) {
  for (const std::string& q : queries)
    EXPECT_EQ(cache.Match(folder, q), FolderNameCache::Listed(folder, q)) << when << ": " << q;
}

}  // namespace

// The kept names give what a fresh listing gives, over names in many forms
// and after changes of every kind by another hand.
TEST(FolderNameCache, AnswersAsAFreshListingDoes) {
  const std::vector<std::string> names = {
      "Unit.UNT",       "unit.unt",      "UNIT.unt",  // the same but for case
      "가.UNT",         "Ünit.unt",      "üNIT.UNT",  // UTF-8 beside ASCII letters
      "\xB0\xA1.unt",   "\xB0\x41x.unt", "\xB0\x61X.UNT",  // CP949 bytes, a trail byte in A..Z
      ".Hidden",        ".hidden",       "a b.c.d",   "x",
  };
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    gvtest::TempDir dir;
    for (const std::string& n : names) Touch(dir.File(n));
    FolderNameCache cache(SettingsFor(mode));
    const std::vector<std::string> queries = Queries(names);
    ExpectAsListed(cache, dir.path(), queries, "as made");
    EXPECT_EQ(cache.Match(dir.path(), "UNIT.UNT"), "UNIT.unt");  // the least of three
    EXPECT_EQ(cache.Match(dir.path(), "\xB0\xA1.UNT"), "\xB0\xA1.unt");
    EXPECT_EQ(cache.Match(dir.path(), "ünit.UNT"), "üNIT.UNT");  // only ASCII letters fold

    // Changes among the same names, each followed by every look.
    std::mt19937 random(7);
    std::vector<std::string> pool = names;
    for (const std::string& n : names) pool.push_back(Upper(n));
    for (int step = 0; step < 60; ++step) {
      const std::string a = dir.File(pool[random() % pool.size()]);
      const std::string b = dir.File(pool[random() % pool.size()]);
      std::string what;
      switch (random() % 3) {
        case 0:
          Touch(a);
          what = "made " + a;
          break;
        case 1:
          ::unlink(a.c_str());
          what = "removed " + a;
          break;
        default:
          ::rename(a.c_str(), b.c_str());
          what = "renamed " + a + " to " + b;
          break;
      }
      ExpectAsListed(cache, dir.path(), Queries(pool), what);
    }
  }
}

TEST(FolderNameCache, AnswersAsAFreshListingInAFolderOf20000Entries) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    gvtest::TempDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "Entry%05d.dat", i);
      Touch(dir.File(name));
      if (i % 997 == 0) names.push_back(name);
    }
    FolderNameCache cache(SettingsFor(mode));
    std::vector<std::string> queries = Queries(names);
    queries.push_back("entry20000.dat");
    ExpectAsListed(cache, dir.path(), queries, "as made");
    Touch(dir.File("ENTRY20000.DAT"));
    ::unlink(dir.File("Entry00000.dat").c_str());
    ExpectAsListed(cache, dir.path(), queries, "changed");
    EXPECT_EQ(cache.Match(dir.path(), "entry20000.dat"), "ENTRY20000.DAT");
  }
}

// Another program changes the folder right after a look; the next look
// sees the change, with the listing kept in between.
TEST(FolderNameCache, SeesWhatAnotherProgramChangesRightAfterALook) {
  const auto sub = [](const gvtest::TempDir& d) { return d.File("sub"); };
  const struct {
    const char* what;
    std::vector<const char*> before;
    const char* look;
    void (*change)(const std::string& folder);
    std::optional<std::string> after;
  } cases[] = {
      {"adds a name in other case", {"a"}, "hero.unt",
       [](const std::string& f) { Touch(f + "/HERO.UNT"); }, "HERO.UNT"},
      {"adds one that sorts first", {"Hero.unt"}, "hero.unt",
       [](const std::string& f) { Touch(f + "/HERO.unt"); }, "HERO.unt"},
      {"removes it", {"Hero.unt"}, "hero.unt",
       [](const std::string& f) { ::unlink((f + "/Hero.unt").c_str()); }, std::nullopt},
      {"renames it away", {"Hero.unt"}, "hero.unt",
       [](const std::string& f) { ::rename((f + "/Hero.unt").c_str(), (f + "/Villain.unt").c_str()); },
       std::nullopt},
      {"renames another to it", {"Villain.unt"}, "hero.unt",
       [](const std::string& f) { ::rename((f + "/Villain.unt").c_str(), (f + "/HERO.unt").c_str()); }, "HERO.unt"},
      {"renames it in from elsewhere", {"a"}, "hero.unt",
       [](const std::string& f) {
         Touch(f + "/../Hero.UNT");
         ::rename((f + "/../Hero.UNT").c_str(), (f + "/Hero.UNT").c_str());
       },
       "Hero.UNT"},
      {"puts another folder at its path", {"a"}, "hero.unt",
       [](const std::string& f) {
         ::mkdir((f + ".new").c_str(), 0755);
         Touch(f + ".new/HERO.UNT");
         ::rename(f.c_str(), (f + ".old").c_str());
         ::rename((f + ".new").c_str(), f.c_str());
       },
       "HERO.UNT"},
      {"removes the folder and makes it anew", {"a"}, "hero.unt",
       [](const std::string& f) {
         ::unlink((f + "/a").c_str());
         ::rmdir(f.c_str());
         ::mkdir(f.c_str(), 0755);
         Touch(f + "/hERO.unt");
       },
       "hERO.unt"},
      {"removes the folder", {"Hero.unt"}, "hero.unt",
       [](const std::string& f) {
         ::unlink((f + "/Hero.unt").c_str());
         ::rmdir(f.c_str());
       },
       std::nullopt},
  };
  for (const Mode& mode : kModes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(mode.name) + ": another program " + c.what);
      gvtest::TempDir dir;
      const std::string folder = sub(dir);
      ::mkdir(folder.c_str(), 0755);
      for (const char* n : c.before) Touch(folder + "/" + n);
      FolderNameCache cache(SettingsFor(mode));
      EXPECT_EQ(cache.Match(folder, c.look), FolderNameCache::Listed(folder, c.look));
      cache.Match(folder, "other.unt");
      c.change(folder);
      EXPECT_EQ(cache.Match(folder, c.look), c.after);
      EXPECT_EQ(cache.Match(folder, c.look), FolderNameCache::Listed(folder, c.look));
    }
  }
}

// Another process adds the name: a child made with fork and exec, as any
// other program would.
TEST(FolderNameCache, SeesANameAChildProcessAdds) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    gvtest::TempDir dir;
    FolderNameCache cache(SettingsFor(mode));
    EXPECT_FALSE(cache.Match(dir.path(), "hero.unt"));
    const std::string made = dir.File("Hero.UNT");
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl("/usr/bin/touch", "touch", made.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ASSERT_TRUE(EndsWell(child));
    EXPECT_EQ(cache.Match(dir.path(), "hero.unt"), "Hero.UNT");
  }
}

// A child made by fork shares its parent's channel of notices; its looks
// must not take the parent's notices from it.
TEST(FolderNameCache, AChildMadeByForkLeavesItsParentsNoticesAlone) {
  gvtest::TempDir dir;
  FolderNameCache cache;
  EXPECT_FALSE(cache.Match(dir.path(), "hero.unt"));
  Touch(dir.File("HERO.UNT"));
  const pid_t child = ::fork();
  if (child == 0) {
    const bool found = cache.Match(dir.path(), "hero.unt") == std::optional<std::string>("HERO.UNT");
    ::_exit(found ? 0 : 1);
  }
  EXPECT_TRUE(EndsWell(child));
  EXPECT_EQ(cache.Match(dir.path(), "hero.unt"), "HERO.UNT");
}

// A listing kept through the system's notices is not read again for names
// we or others add and remove: a save under a new name costs no listing.
TEST(FolderNameCache, NoticesKeepTheListingCurrentWithoutReadingItAgain) {
  const int probe = ::inotify_init1(IN_CLOEXEC);
  if (probe < 0) GTEST_SKIP() << "the system gives no change notices here";
  ::close(probe);
  gvtest::TempDir dir;
  for (int i = 0; i < 100; ++i) Touch(dir.File("entry" + std::to_string(i)));
  FolderNameCache cache;
  EXPECT_FALSE(cache.Match(dir.path(), "hero0.unt"));
  const std::size_t read = cache.Listings();
  for (int i = 0; i < 50; ++i) {
    const std::string name = "Hero" + std::to_string(i) + ".unt";
    EXPECT_FALSE(cache.Match(dir.path(), name));
    Touch(dir.File(name));
    EXPECT_EQ(cache.Match(dir.path(), Upper(name)), name);
    if (i % 2) ::unlink(dir.File(name).c_str());
    EXPECT_EQ(cache.Match(dir.path(), Lower(name)), FolderNameCache::Listed(dir.path(), Lower(name)));
  }
  EXPECT_EQ(cache.Listings(), read);
  EXPECT_EQ(cache.Folders(), 1u);
}

// Without notices, the times keep a listing only when the folder last
// changed more than a time stamp's grain before the listing was read: a
// change in the same grain could leave the times as they were.
TEST(FolderNameCache, WithoutNoticesAListingFromTheSameGrainAsAChangeIsReadAgain) {
  gvtest::TempDir dir;
  Touch(dir.File("a"));
  struct stat st {};
  ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
  const timespec changed = st.st_ctim;
  const struct {
    const char* when;
    long after;  // nanoseconds from the folder's last change to the reading
    bool kept;
  } cases[] = {
      {"in the same instant", 0, false},
      {"within a grain", FolderNameCache::kStampGrainNs / 2, false},
      {"a grain after", FolderNameCache::kStampGrainNs, false},
      {"more than a grain after", FolderNameCache::kStampGrainNs + 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    FolderNameCache::Settings settings;
    settings.watch = false;
    settings.now = [&] {
      timespec t = changed;
      t.tv_nsec += c.after % 1'000'000'000;
      t.tv_sec += c.after / 1'000'000'000 + t.tv_nsec / 1'000'000'000;
      t.tv_nsec %= 1'000'000'000;
      return t;
    };
    FolderNameCache cache(settings);
    EXPECT_FALSE(cache.Match(dir.path(), "hero.unt"));
    EXPECT_FALSE(cache.Match(dir.path(), "hero.unt"));
    EXPECT_EQ(cache.Listings(), c.kept ? 1u : 2u);
    EXPECT_EQ(cache.Folders(), c.kept ? 1u : 0u);
  }
}

// A bounded number of folders and names is kept; a folder beyond the bound
// is searched at every look, and every answer stays right.
TEST(FolderNameCache, KeepsWithinItsBounds) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    FolderNameCache::Settings settings = SettingsFor(mode);
    settings.folders = 3;
    settings.names = 50;
    FolderNameCache cache(settings);
    std::vector<std::unique_ptr<gvtest::TempDir>> dirs;
    for (int d = 0; d < 5; ++d) {
      dirs.push_back(std::make_unique<gvtest::TempDir>());
      for (int i = 0; i < 10; ++i) Touch(dirs.back()->File("Name" + std::to_string(i)));
    }
    for (int round = 0; round < 2; ++round)
      for (const auto& d : dirs) {
        EXPECT_EQ(cache.Match(d->path(), "NAME3"), "Name3");
        EXPECT_LE(cache.Folders(), 3u);
      }
    gvtest::TempDir big;
    for (int i = 0; i < 60; ++i) Touch(big.File("Big" + std::to_string(i)));
    const std::size_t before = cache.Listings();
    EXPECT_EQ(cache.Match(big.path(), "big59"), "Big59");
    EXPECT_EQ(cache.Match(big.path(), "big60"), std::nullopt);
    EXPECT_EQ(cache.Listings(), before + 2);
    // A kept folder that grows past the bound is let go, and still answered.
    EXPECT_EQ(cache.Match(dirs[0]->path(), "name0"), "Name0");
    for (int i = 10; i < 55; ++i) Touch(dirs[0]->File("Name" + std::to_string(i)));
    EXPECT_EQ(cache.Match(dirs[0]->path(), "NAME54"), "Name54");
    EXPECT_LE(cache.Folders(), 3u);
  }
}

// Looks from several threads while names are added: a name made before a
// look began is always found.
TEST(FolderNameCache, LooksFromSeveralThreadsSeeEveryNameMadeBefore) {
  gvtest::TempDir a, b;
  FolderNameCache cache;
  std::atomic<int> made{0};
  std::atomic<int> wrong{0};
  constexpr int kNames = 300;
  std::vector<std::thread> lookers;
  for (int t = 0; t < 4; ++t) {
    lookers.emplace_back([&, t] {
      std::mt19937 random(static_cast<unsigned>(t));
      for (int n; (n = made.load()) < kNames;) {
        if (n == 0) continue;
        const int k = static_cast<int>(random() % static_cast<unsigned>(n));
        const std::string name = "name" + std::to_string(k);
        if (cache.Match((k % 2 ? a : b).path(), name) != Upper(name)) ++wrong;
        cache.Match((k % 2 ? b : a).path(), name);
      }
    });
  }
  for (int k = 0; k < kNames; ++k) {
    Touch((k % 2 ? a : b).File(Upper("name" + std::to_string(k))));
    made.store(k + 1);
  }
  for (std::thread& t : lookers) t.join();
  EXPECT_EQ(wrong.load(), 0);
}
