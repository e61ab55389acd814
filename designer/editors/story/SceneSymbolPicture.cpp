#include "designer/editors/story/SceneSymbolPicture.h"

#include <QImage>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "platform/Bmp8.h"
#include "platform/FileLookup.h"
#include "platform/Surface8.h"
#include "platform/TrueColorImage.h"

namespace gv {
namespace {

// Far beyond a 64 x 48 picture: a larger file is not a symbol and is not read whole.
constexpr std::int64_t kMostSymbolBytes = 1 << 20;

}  // namespace

QPixmap ReadSceneSymbol(const std::string& folder, const std::string& title) {
  std::string name = TrimFixedString(title);
  if (name.empty()) return {};
  std::optional<std::string> path = SafeJoin(folder, AddFileExtension(name, "ssb"));
  if (!path || !FileExists(*path)) return {};
  std::int64_t length = FileLength(*path);
  if (length <= 0 || length > kMostSymbolBytes) return {};
  Surface8 picture;
  try {
    std::vector<std::uint8_t> bytes = ReadFileBytes(*path);
    if (DecodeBmp8(bytes, picture) != BmpProblem::None) {
      // The symbol wizard takes any bitmap of the size, true-colour ones too.
      QImage other;
      if (!other.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP")) return {};
      return QPixmap::fromImage(other);
    }
  } catch (...) {
    // Unreadable: shown as no picture, as a missing file is.
    return {};
  }
  TrueColorImage shown(picture.Width(), picture.Height());
  shown.Copy(picture, 0, 0, picture.Width(), picture.Height(), 0, 0);
  QImage image(reinterpret_cast<const uchar*>(shown.Bits()), shown.Width(), shown.Height(), shown.BytesPerLine(),
               QImage::Format_RGB32);
  return QPixmap::fromImage(image.copy());
}

}  // namespace gv
