/*
 * Builds overview images of generated picture files. ContactSheet reads each file back through the
 * 8-bit BMP decoder, so one file that fails to decode throws and no sheet is made. It lays the
 * pictures out left to right in rows on a 1600-wide sheet, wrapping before a cell would pass the
 * right margin. Only once the layout's height is known does it create the image and paint the
 * heading, labels and pictures. WriteContactSheets gathers three lists of paths from the program
 * folder and saves one PNG per list: the default set's system pictures, the sample's pictures and
 * figures, and the remaining BMP companions in the set folder.
 */
#include "tools/ContactSheet.h"

#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "platform/Bmp8.h"
#include "tools/PaintKit.h"
#include "tools/ProgramFolder.h"
#include "tools/SampleArt.h"
#include "tools/SharedPalette.h"
#include "tools/SystemPictures.h"

namespace gv::tools {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kLabel = 16;

QImage ReadBack(const std::string& path) {
  Surface8 picture;
  // Any result other than BmpProblem::None throws with the path in the message.
  if (DecodeBmp8(ReadFileBytes(path), picture) != BmpProblem::None)
    throw std::runtime_error(path + " does not read back as an 8-bit picture");
  return ShownImage(picture, true);
}

QSize ShownSize(const QImage& img) {
  double scale = 1;
  // Pictures with both sides at most 100 are doubled. The scale is then capped so no shown picture
  // exceeds 720 x 560; for example, 1024 x 768 takes min(1, 0.703, 0.729) and shows as 720 x 540.
  if (img.width() <= 100 && img.height() <= 100) scale = 2;
  scale = std::min({scale, 720.0 / img.width(), 560.0 / img.height()});
  // The floor of 1 keeps a very thin picture at least one pixel wide or high after scaling down.
  return QSize(std::max(1, static_cast<int>(img.width() * scale)), std::max(1, static_cast<int>(img.height() * scale)));
}

}  // namespace

QImage ContactSheet(const std::vector<std::string>& files, const QString& heading) {
  struct Placed {
    QImage image;
    QString label;
    QRect box;
  };
  std::vector<Placed> placed;
  // Rows start at y 40, below the 28-high heading drawn at y 6.
  int x = kGap, y = 40, rowHeight = 0;
  for (const std::string& f : files) {
    QImage img = ReadBack(f);
    QSize s = ShownSize(img);
    // Each cell is at least 120 wide so tiny pictures still leave room for their label. The
    // picture itself keeps its scaled width.
    int w = std::max(s.width(), 120);
    // On a wrap, x returns to the left margin and y moves down by the tallest cell of the finished
    // row plus the gap.
    if (x + w > kSheetWidth - kGap) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    QString name = QString::fromStdString(std::filesystem::path(f).filename().string());
    placed.push_back({img, QStringLiteral("%1  %2x%3").arg(name).arg(img.width()).arg(img.height()),
                      QRect(x, y + kLabel, s.width(), s.height())});
    x += w + kGap;
    rowHeight = std::max(rowHeight, s.height() + kLabel);
  }
  // The height is the last row's bottom plus the gap. With no files, rowHeight stays 0 and the
  // sheet is 52 high with only the heading.
  QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(92, 92, 100));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(QColor(255, 255, 255));
  p.setFont(UiFont(18, true));
  p.drawText(QRect(kGap, 6, kSheetWidth, 28), Qt::AlignLeft | Qt::AlignVCenter, heading);
  p.setFont(UiFont(12));
  for (const Placed& pl : placed) {
    p.setPen(QColor(240, 240, 240));
    // Each label goes in the 16-high strip above its box, with up to 400 pixels of width.
    p.drawText(QRect(pl.box.left(), pl.box.top() - kLabel, 400, kLabel), Qt::AlignLeft | Qt::AlignVCenter, pl.label);
    // Drawing into the box scales the picture to its shown size.
    p.drawImage(pl.box, pl.image);
  }
  return sheet;
}

void WriteContactSheets(const std::string& binFolder, const std::string& screensFolder) {
  RequireFolder(binFolder);
  RequireFolder(screensFolder);
  std::filesystem::create_directories(screensFolder);
  const std::string set = FolderWithSeparator(FolderWithSeparator(binFolder) + kDefaultSetFolder);
  const std::string system = FolderWithSeparator(FolderWithSeparator(binFolder) + kSystemFolder);
  std::vector<std::string> systemPictures;
  // Each system picture table entry gives one path inside the default set folder.
  for (const SystemPicture& s : SystemPictureTable()) systemPictures.push_back(set + s.file);
  QImage a = ContactSheet(systemPictures, QStringLiteral("System pictures (ProjectOriginal)"));
  std::vector<std::string> samples = {system + "unitp.rg", system + "unite.rg"};
  // The sample project's own system pictures, beside the default set's.
  const std::string sampleProject =
      FolderWithSeparator(FolderWithSeparator(FolderWithSeparator(binFolder) + kProjectsFolder) + kSampleName);
  for (const std::string& file : SamplePictureFiles()) samples.push_back(sampleProject + file);
  // Class sheets and portraits are named by title plus ".job.r1" or ".unt.r1". The companion scan
  // below excludes the same infixes, so these files are not shown twice.
  for (const SampleFigure& c : SampleClasses()) samples.push_back(set + c.title + ".job.r1");
  for (const SampleFigure& u : SampleUnits()) samples.push_back(set + u.title + ".unt.r1");
  for (const SceneSymbol& s : SampleSceneSymbols()) samples.push_back(set + s.title + ".ssb");
  QImage b = ContactSheet(samples, QStringLiteral("Unit marks, the sample's own title and package, class sheets, portraits, scene symbols"));
  // The other pictures the sample resources carry as companions (icons,
  // effect strips, stage backgrounds, the team window), by file name.
  std::vector<std::string> companions;
  for (const auto& entry : std::filesystem::directory_iterator(set)) {
    std::string name = entry.path().filename().string(), ext = entry.path().extension().string();
    if ((ext == ".r1" || ext == ".r2" || ext == ".r3") && name.find(".job.") == std::string::npos &&
        name.find(".unt.") == std::string::npos) {
      std::vector<std::uint8_t> bytes = ReadFileBytes(entry.path().string());
      // Only files longer than two bytes that start with "BM", the BMP signature, count as picture
      // companions.
      if (bytes.size() > 2 && bytes[0] == 'B' && bytes[1] == 'M') companions.push_back(entry.path().string());
    }
  }
  // Sorting fixes the order, which the directory iterator leaves unspecified, so the sheet lays
  // out the same way every run.
  std::sort(companions.begin(), companions.end());
  QImage c = ContactSheet(companions, QStringLiteral("Sample resource pictures"));
  const std::string screens = FolderWithSeparator(screensFolder);
  // The chain of saves stops at the first failure, leaving the later sheets unwritten, and any
  // failure throws.
  if (!a.save(QString::fromStdString(screens + "system-pictures.png")) ||
      !b.save(QString::fromStdString(screens + "sample-pictures.png")) ||
      !c.save(QString::fromStdString(screens + "resource-pictures.png")))
    throw std::runtime_error("cannot write the contact sheets in " + screensFolder);
}

}  // namespace gv::tools
