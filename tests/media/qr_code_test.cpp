// QR codes of the phone addresses.
#include <gtest/gtest.h>

#include "media/qr_code.h"

namespace hlxk {
namespace {

// The 7 x 7 finder pattern with its top-left module at (x, y).
bool FinderAt(const TQrModules& m, int x, int y) {
  for (int dy = 0; dy < 7; ++dy)
    for (int dx = 0; dx < 7; ++dx) {
      const bool ring = dx == 0 || dy == 0 || dx == 6 || dy == 6;
      const bool core = dx >= 2 && dx <= 4 && dy >= 2 && dy <= 4;
      // Modules that belong to neither ring nor core must be light, so the gap between them is
      // checked too.
      if (m.At(x + dx, y + dy) != (ring || core)) return false;
    }
  return true;
}

TEST(QrCode, AddressGivesASymbolWithItsFinders) {
  const TQrModules m = QrModulesOf("http://192.168.1.5:1996/0123456789abcdef0123456789abcdef/showmp4");
  ASSERT_GT(m.side, 21);
  // QR sides start at 21 modules and grow by 4 with each version.
  EXPECT_EQ((m.side - 21) % 4, 0);
  EXPECT_TRUE(FinderAt(m, 0, 0));
  EXPECT_TRUE(FinderAt(m, m.side - 7, 0));
  // The fourth corner, bottom right, has no finder.
  EXPECT_TRUE(FinderAt(m, 0, m.side - 7));
  EXPECT_NE(QrModulesOf("http://192.168.1.5:1996/other/showmp4").dark, m.dark);
}

TEST(QrCode, PictureHasQuietZoneAndScale) {
  const TQrModules m = QrModulesOf("http://127.0.0.1:1996/x/showmp4");
  const QImage p = QrCodePicture("http://127.0.0.1:1996/x/showmp4", 4);
  ASSERT_FALSE(p.isNull());
  // A quiet zone of 4 modules on either side adds 8, and each module is 4 pixels wide. The first
  // dark pixel is therefore at 4 × 4 = 16.
  EXPECT_EQ(p.width(), (m.side + 8) * 4);
  EXPECT_EQ(p.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(p.pixel(16, 16), qRgb(0, 0, 0));  // the first finder's corner
  EXPECT_TRUE(QrCodePicture("", 4).isNull());
}

}  // namespace
}  // namespace hlxk
