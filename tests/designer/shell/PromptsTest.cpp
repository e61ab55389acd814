// The designer's own procedures: prompts, byte cuts, name and number tests,
// folder copies, the start of another program, colours and the MIDI layer.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>

#include "DesignerFixture.h"
#include "common/Arith.h"
#include "common/RunError.h"
#include "designer/shell/modDesignerCommon.h"
#include "platform/Ansi.h"
#include "support/DecimalComma.h"

using namespace gv;
using namespace gvtest;

namespace {

using Prompts = DesignerTest;

const std::string kTenSyllables = "가나다라마바사아자차";

}  // namespace

TEST_F(Prompts, TheTwoTextPromptsAskAndCutTheirOwnWay) {
  // The byte prompt starts with a blank and ends in an ASCII full stop. The character prompt has
  // no leading blank and ends in a full-width full stop.
  EXPECT_EQ(AskTextPrompt(16), " 16문자까지의 문자열을 입력해주세요.");
  EXPECT_EQ(AskTextCharsPrompt(16), "16문자까지의 문자열을 입력해주세요．");
  struct Case {
    bool chars;
    std::optional<std::string> answer;
    std::string expected;
  };
  // A missing answer is a cancelled dialog. A blank answer, or one starting with a NUL, also
  // leaves the box alone. An answer keeps its leading blanks and loses its trailing ones. The 26
  // letters are cut to 16 under either limit, because each letter is one byte and one character.
  const Case cases[] = {
      {false, kTenSyllables, "가나다라마바사아"},  // 20 bytes cut to 16
      {true, kTenSyllables, kTenSyllables},        // ten characters fit 16
      {false, "  lead and trail  ", "  lead and trail"},
      {false, std::nullopt, "before"},
      {true, std::nullopt, "before"},
      {false, "    ", "before"},
      {true, std::string("\0abc", 4), "before"},
      {true, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
  };
  // Each case starts from a fresh box whose text has two trailing blanks, so the default-text
  // check below can tell whether those blanks were trimmed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    QLineEdit box;
    box.setText("before  ");
    // Clearing before each case leaves this case's prompt as the only recorded dialog, which the
    // size check below depends on.
    dialogs.Clear();
    // Queues the answer that the next text prompt returns.
    dialogs.AnswerText(c.answer);
    // Both procedures are expected to return true in every case, including a cancel and a refused
    // answer.
    if (c.chars) {
      EXPECT_TRUE(AskTextChars(&box, "제목", 16));
    } else {
      EXPECT_TRUE(AskText(&box, "제목", 16));
    }
    // An expected "before" means the box keeps its whole text, trailing blanks included.
    std::string expected = c.expected == "before" ? "before  " : c.expected;
    EXPECT_EQ(box.text().toStdString(), expected);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "제목");
    EXPECT_EQ(dialogs.shown()[0].text, c.chars ? AskTextCharsPrompt(16) : AskTextPrompt(16));
    // The default answer is the field without its trailing blanks.
    EXPECT_EQ(dialogs.shown()[0].defaultText, "before");
  }
}

TEST(CutAnsiBytes, NeverSplitsACharacter) {
  struct Case {
    std::string text;
    std::int16_t bytes;
    std::string expected;
  };
  // "가나다" takes 6 bytes. A 5-byte limit cannot hold both bytes of the third character, so it stops
  // at 4 bytes, "가나". In "a가b" with 2 bytes, "a" takes 1 and "가" would need 2 more, so only "a" is
  // kept. A zero or negative limit gives an empty result.
  const Case cases[] = {{"가나다", 5, "가나"}, {"가나다", 6, "가나다"}, {"a가b", 2, "a"},
                        {"abc", 0, ""},        {"abc", -1, ""},         {"", 4, ""},
                        {"a가나", 32, "a가나"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CutAnsiBytes(c.text, c.bytes), c.expected) << c.text << " " << c.bytes;
    // Whatever the case, the result's ANSI length never exceeds the limit, with a negative limit
    // treated as zero.
    EXPECT_LE(AnsiLength(CutAnsiBytes(c.text, c.bytes)), static_cast<std::size_t>(std::max<int>(c.bytes, 0)));
  }
}

TEST(IsIntegerValue, TakesTheWholePartOfANumber) {
  // The cases accept blanks around the number and a fraction, but reject trailing letters, "inf"
  // and the empty text. "32767.9" passes while "-32768.5" fails, so the accepted span runs from
  // -32768 up to, but not reaching, 32768.
  const std::pair<const char*, bool> cases[] = {
      {"", false},       {"abc", false},   {"40000", false},    {"-5", true},   {"3.9", true},  {"32767", true},
      {"32767.9", true}, {"-32768", true}, {"-32768.5", false}, {" 12 ", true}, {"12a", false}, {"inf", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(IsIntegerValue(text), ok) << text;
}

// A number field's prompt starts at what its box shows when the field's check
// takes it, rounded, and at the field's fallback otherwise; the same under a
// locale with a decimal comma.
TEST(StartNumber, TheFieldsCheckDecidesUnderEveryLocale) {
  // Each case holds the text, then the start under the Long check, then the start under the
  // Integer check, with 99 as the fallback. "40000" exceeds 16 bits and so falls back under
  // Integer only. "2147483648" exceeds 32 bits and falls back under both. "32767.9" passes the
  // Integer check and then rounds to 32768. "-32768.5" rounds half to even, giving -32768. "1e3"
  // is read as 1000.
  struct Case { const char* text; std::int32_t asLong, asInteger; } cases[] = {
      {"3.9", 4, 4},         {"007", 7, 7},       {"", 99, 99},         {"abc", 99, 99},    {" -5 ", -5, -5},
      {"40000", 40000, 99},  {"32767.9", 32768, 32768},                  {"-32768.5", -32768, 99},
      {"3,9", 99, 99},       {"1e3", 1000, 1000}, {"2147483648", 99, 99}, {"12a", 99, 99},
  };
  auto check = [&] {
    for (const Case& c : cases) {
      EXPECT_EQ(StartNumber(c.text, NumberCheck::Long, 99), c.asLong) << '"' << c.text << '"';
      EXPECT_EQ(StartNumber(c.text, NumberCheck::Integer, 99), c.asInteger) << '"' << c.text << '"';
    }
  };
  // The same expectations run first under the current locale and then under a decimal-comma one.
  // So "3.9" still gives 4 and "3,9" is still refused: parsing does not follow the locale.
  check();
  gvtest::DecimalComma comma;
  if (!comma.Failure().empty()) GTEST_SKIP() << "no decimal-comma locale: " << comma.Failure();
  check();
}

TEST(FileNames, ExtensionsAndValidNames) {
  // Both extension procedures take the text after the last dot of the last path part, keeping its
  // letter case. A dot only in a folder name, as in "/a.b/c" or "x\\y.z\\w", gives no extension,
  // and so does a trailing dot.
  const std::pair<const char*, const char*> extensions[] = {{"hero.unt", "unt"}, {"/a.b/c", ""}, {"name.", ""},
                                                            {"a.b.STB", "STB"},  {"plain", ""},  {"x\\y.z\\w", ""}};
  for (const auto& [name, ext] : extensions) {
    EXPECT_EQ(FileExtension(name), ext) << name;
    EXPECT_EQ(GetFileExtension(name), ext) << name;
  }
  // Blanks and Hangul are allowed. Every path separator, wildcard, redirection sign, quote and
  // colon is refused, as are "." and ".." and the empty name.
  const std::pair<const char*, bool> names[] = {{"plain", true},
                                                {"두 단어", true},
                                                {"a\\b", false},
                                                {"a*b", false},
                                                {"a/b", false},
                                                {"..", false},
                                                {".", false},
                                                {"a?", false},
                                                {"<a>", false},
                                                {"a|b", false},
                                                {"\"q\"", false},
                                                // A drive letter would lead out of the folder: refused too.
                                                {"c:x", false},
                                                {"", false}};
  for (const auto& [name, valid] : names) EXPECT_EQ(IsValidFileName(name), valid) << name;
}

TEST(Colors, PartsOfAPackedColour) {
  for (int r : {0, 1, 128, 255})
    for (int g : {0, 7, 255})
      for (int b : {0, 200, 255}) {
        // Red takes the low byte, green the next and blue the third. For r 1, g 7 and b 200, the
        // packed value is 1 + 1792 + 13107200 = 13108993.
        std::int32_t packed = r + g * 256 + b * 65536;
        EXPECT_EQ(ColorRed(packed), r);
        EXPECT_EQ(ColorGreen(packed), g);
        EXPECT_EQ(ColorBlue(packed), b);
      }
  // -1 and 16777216 lie just outside 0 to 16777215, the range three bytes can hold. Each must
  // raise Overflow instead of returning a part.
  for (std::int32_t bad : {-1, 16777216}) {
    try {
      ColorRed(bad);
      ADD_FAILURE() << bad;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Number(), err::Overflow);
    }
  }
}

TEST_F(Prompts, AskNumberGivesTheChosenNumberOrTheCurrentOne) {
  std::int32_t cancelled = 0;
  // WithModal runs the first callback, which waits on the dialog, and hands that dialog to the
  // second callback. Cancelling returns 42, the number passed third.
  WithModal([&] { cancelled = AskNumber(100, 1, 42, "수", ""); },
            [](QWidget* dialog) { Control<QPushButton>(dialog, "cmdCancel")->click(); });
  EXPECT_EQ(cancelled, 42);
  std::int32_t chosen = 0;
  // The fourth argument becomes the dialog's title. OK returns the number typed into txtNumber.
  WithModal([&] { chosen = AskNumber(100, 1, 42, "수", ""); },
            [](QWidget* dialog) {
              EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("수"));
              Control<QLineEdit>(dialog, "txtNumber")->setText("77");
              Control<QPushButton>(dialog, "cmdOK")->click();
            });
  EXPECT_EQ(chosen, 77);
}

// Every page's and wizard's number field runs this: the start from the box,
// the dialog, the store, then the box and the change; a store that refuses
// leaves the box and the change untouched.
TEST_F(Prompts, ANumberFieldStoresThenShowsThenMarksTheChange) {
  const struct {
    const char* box;
    NumberCheck check;
    std::optional<int> answer;  // OK with it; cancelled when none
    const char* start;          // what the dialog starts at
    std::optional<int> stored;  // none: the store refused
  } cases[] = {
      {"12", NumberCheck::Long, 77, "12", 77},
      {"12", NumberCheck::Long, std::nullopt, "12", 12},
      {"", NumberCheck::Long, std::nullopt, "5", 5},          // no number: the fallback
      {"abc", NumberCheck::Long, 3, "5", 3},
      {"2.5", NumberCheck::Integer, std::nullopt, "2", 2},    // the whole part, halves to even
      {"70000", NumberCheck::Integer, std::nullopt, "5", 5},  // beyond 16 bits: the fallback
      {"300", NumberCheck::Long, std::nullopt, "300", std::nullopt},  // no byte holds it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    QLineEdit box;
    box.setText(c.box);
    std::optional<int> stored;
    int changes = 0;
    std::string title, start;
    bool raised = false;
    WithModal(
        [&] {
          try {
            // The store callback throws for any value a byte cannot hold. That exception leaves
            // AskNumberField before the box is rewritten or the change callback runs, and it is
            // caught here.
            AskNumberField(&box, {c.check, 0, 255, 5, "수치"},
                           [&](std::int32_t v) { stored = CheckedByte(v); }, [&] { ++changes; });
          } catch (const RunError& e) {
            // Only an Overflow counts as the refusal; any other RunError leaves raised false.
            raised = e.Number() == err::Overflow;
          }
        },
        [&](QWidget* dialog) {
          title = dialog->windowTitle().toStdString();
          auto* text = Control<QLineEdit>(dialog, "txtNumber");
          start = text->text().toStdString();
          if (c.answer) {
            text->setText(QString::number(*c.answer));
            Control<QPushButton>(dialog, "cmdOK")->click();
          } else {
            Control<QPushButton>(dialog, "cmdCancel")->click();
          }
        });
    EXPECT_EQ(title, "수치");
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(raised, !c.stored.has_value());
    // After a store, the box shows the stored number in decimal. After a refusal, it keeps the
    // text it started with.
    EXPECT_EQ(box.text().toStdString(), c.stored ? std::to_string(*c.stored) : std::string(c.box));
    EXPECT_EQ(changes, c.stored ? 1 : 0);
  }
}

TEST_F(Prompts, FolderCopiesRefuseTheSameFolderHoweverItIsWritten) {
  TempDir dir;
  dir.Write("Src/a.ssb", "x");
  std::string src = dir.File("Src");
  std::string upper = dir.File("SRC");
  fs::create_directories(dir.File("Other"));
  // The four targets name the source folder as given, with a trailing slash, in upper case, and
  // through a sibling and "..". Each must be recognised as the source itself.
  const std::string spellings[] = {src, src + "/", upper, dir.File("Other/../Src")};
  for (const std::string& target : spellings) {
    dialogs.Clear();
    // Two OK answers are queued, one for each copy procedure's message box.
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_FALSE(CopyFilesChecked(src, target, "ssb")) << target;
    EXPECT_FALSE(CopyFolderFiles(src + "/", target)) << target;
    ASSERT_EQ(dialogs.shown().size(), 2u) << target;
    // The two procedures use different wording for the same refusal. Only the first message's
    // style is checked, and it is Critical.
    EXPECT_EQ(dialogs.shown()[0].text, "복사 전 폴더와 복사해둘 폴더가 같습니다.");
    EXPECT_EQ(dialogs.shown()[0].style, mb::Critical);
    EXPECT_EQ(dialogs.shown()[1].text, "복사하는 폴더와 복사할 폴더가 같습니다.");
  }
  // None of the refused copies touched the source file.
  EXPECT_EQ(TempDir::Read(dir.File("Src/a.ssb")), "x");
}

TEST_F(Prompts, CopyFilesCheckedCopiesOneExtensionIntoAFolderItMakes) {
  TempDir dir;
  dir.Write("Src/big.unt", std::string(100, 'b'));
  dir.Write("Src/s1.unt", std::string(10, '1'));
  dir.Write("Src/S2.UNT", std::string(10, '2'));
  dir.Write("Src/s1.unt.r1", "companion");
  dir.Write("Src/.hidden.unt", "hidden");
  // The first file counts as it is, every further one as 8000 bytes at least.
  EXPECT_EQ(CopySpaceNeeded(dir.File("Src"), "unt"), 100 + 8000 + 8000);
  // No file of the extension gives -1.
  EXPECT_EQ(CopySpaceNeeded(dir.File("Src"), "job"), -1);

  // The target folder does not exist yet and is created. The listing is in byte order, so
  // upper-case "S2.UNT" comes first.
  EXPECT_TRUE(CopyFilesChecked(dir.File("Src"), dir.File("New"), "unt"));
  EXPECT_EQ(Files(dir.File("New")), (std::vector<std::string>{"S2.UNT", "big.unt", "s1.unt"}));
  EXPECT_EQ(TempDir::Read(dir.File("New/big.unt")), std::string(100, 'b'));
  // A second copy into the now-existing folder, with another extension, adds the companion file.
  EXPECT_TRUE(CopyFilesChecked(dir.File("Src"), dir.File("New"), "r1"));
  EXPECT_EQ(TempDir::Read(dir.File("New/s1.unt.r1")), "companion");

  // CopyFolderFiles takes every file whatever its extension, but still skips the hidden one.
  EXPECT_TRUE(CopyFolderFiles(dir.File("Src"), dir.File("All")));
  EXPECT_EQ(Files(dir.File("All")), (std::vector<std::string>{"S2.UNT", "big.unt", "s1.unt", "s1.unt.r1"}));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_GT(DiskFreeBytes(dir.path()), 0);
  EXPECT_EQ(DiskFreeBytes("Q"), -1);
}

TEST_F(Prompts, TheFreeSpaceMessageNamesTheTargetsVolume) {
  TempDir dir;
  // The volume name begins with the root path of the storage that holds the folder.
  const std::string volume = VolumeName(dir.path());
  QStorageInfo info(QString::fromStdString(dir.path()));
  ASSERT_TRUE(info.isValid());
  EXPECT_EQ(volume.rfind(info.rootPath().toStdString(), 0), 0u) << volume;
  // A folder that does not exist still yields a non-empty volume name.
  EXPECT_EQ(VolumeName(dir.File("no/such/folder")).empty(), false);

  // A file far larger than any free space, kept sparse: the copy is refused.
  std::error_code ec;
  dir.Write("Src/huge.unt", "");
  // 8 << 40 is 8796093022208 bytes, or 8 TiB. resize_file extends the empty file without writing
  // data, and the test is skipped when the file system refuses.
  fs::resize_file(dir.File("Src/huge.unt"), std::uintmax_t{8} << 40, ec);
  if (ec) GTEST_SKIP() << "no sparse file of 8 TiB here: " << ec.message();
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(CopyFilesChecked(dir.File("Src"), dir.File("New"), "unt"));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  const std::string text = dialogs.Messages()[0];
  // The message names the volume twice, with a CRLF line break after the first sentence.
  EXPECT_EQ(text.rfind(volume + " 드라이브의 빈용량이 부족합니다.\r\n" + volume + " 드라이브의 빈용량은", 0), 0u)
      << text;
  // The needed size is the single file's length, written in full in decimal.
  EXPECT_NE(text.find("필요한 빈용량은 " + std::to_string(std::uintmax_t{8} << 40) + "바이트입니다."), std::string::npos);
  // The refusal comes before any copying, so no partial file is left behind.
  EXPECT_FALSE(fs::exists(dir.File("New/huge.unt")));
}

TEST_F(Prompts, RunAndWaitStartsAProgramWithItsArgumentsAndWaits) {
  TempDir dir;
  std::string script = dir.File("tool");
  // The script writes each argument followed by "|" into a file named after itself plus ".out".
  dir.Write("tool", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n");
  // owner_all gives the owner the execute bit, which the script needs in order to run.
  fs::permissions(script, fs::perms::owner_all);
  // An argument is never read by a shell.
  EXPECT_TRUE(RunAndWait(script, {"a b", "$(echo x)"}));
  // "$(echo x)" arrives unexpanded and "a b" arrives as one argument, so both are passed to the
  // program directly.
  EXPECT_EQ(TempDir::Read(script + ".out"), "a b|$(echo x)|");
  try {
    // A program that cannot be started raises FileNotFound instead of returning false.
    RunAndWait(dir.File("missing"));
    ADD_FAILURE() << "a missing program was started";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
  }
}

namespace {

class RecordingMidi : public MidiDevice {
 public:
  // Each override logs its call with the arguments in brackets and returns 0.
  int Open(const std::string& path, const std::string& alias) override {
    return Log("open[" + path + "][" + alias + "]");
  }
  int PlayFromStart(const std::string& alias) override { return Log("play[" + alias + "]"); }
  int Stop(const std::string& alias) override { return Log("stop[" + alias + "]"); }
  int Close(const std::string& alias) override { return Log("close[" + alias + "]"); }
  int Log(const std::string& call) {
    calls.push_back(call);
    return 0;
  }
  std::vector<std::string> calls;
};

}  // namespace

TEST(MidiLayer, SendsTheCommandStringsToTheDevice) {
  // With no device set, MidiOpen still returns true, but the error text is not the success text.
  EXPECT_TRUE(MidiOpen("  /music/my song.mid  ", "bgm"));
  EXPECT_NE(MciErrorText, "The specified command was carried out.") << "without a device nothing plays";
  RecordingMidi midi;
  SetMidiDevice(&midi);
  // The blanks around the path are trimmed before it reaches the device.
  EXPECT_TRUE(MidiOpen("  /music/my song.mid  ", "bgm"));
  EXPECT_TRUE(MciPlayFromStart("bgm"));
  // The log shows that closing an alias first stops it and then closes it.
  EXPECT_TRUE(MciClose("bgm"));
  // The free-form seek command reaches none of the device's four calls. It still returns true, and
  // it leaves the unrecognised-command text checked below.
  EXPECT_TRUE(MciSendCommand("seek bgm to start"));
  // Resetting the device stops later tests from reaching this local recorder after it is
  // destroyed.
  SetMidiDevice(nullptr);
  EXPECT_EQ(midi.calls,
            (std::vector<std::string>{"open[/music/my song.mid][bgm]", "play[bgm]", "stop[bgm]", "close[bgm]"}));
  EXPECT_EQ(MciErrorText, "The driver cannot recognize the specified command.");
}
