#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/picture/picture.h"
#include "tests/support/tempdir.h"

namespace {
// Text drawing needs the font database of a GUI application (offscreen in tests).
struct App {
  // QGuiApplication keeps using argc and argv after its constructor, so they live beside it and
  // are declared first, to be initialised before it and destroyed after it.
  int argc = 1;
  char arg0[8] = "test";
  char* argv[2] = {arg0, nullptr};
  QGuiApplication app{argc, argv};
};
}  // namespace

TEST(Picture, PointsLinesAndBmpRoundTrip) {
  testsupport::TempDir dir;
  pic::Picture p(20, 10, pic::rgb(255, 255, 255));
  p.set_point(3, 4, pic::rgb(255, 0, 0));
  p.line(0, 9, 19, 9, pic::rgb(0, 0, 255));
  EXPECT_EQ(p.point(3, 4), 255);
  // Red is in the low byte and blue in the third, so pure blue reads 255 * 65536 = 16711680; a
  // point outside the picture reads -1.
  EXPECT_EQ(p.point(10, 9), 65536 * 255);
  EXPECT_EQ(p.point(25, 0), -1);
  ASSERT_TRUE(p.save_bmp(dir.file("a.bmp")));
  pic::Picture back;
  ASSERT_TRUE(back.load(dir.file("a.bmp")));
  EXPECT_EQ(back.width(), 20);
  EXPECT_EQ(back.point(3, 4), 255);
  // A failed load also drops what the picture held: `back` was 20 wide just before.
  EXPECT_FALSE(back.load(dir.file("absent.gif")));
  EXPECT_TRUE(back.empty());
}

TEST(Picture, JpegIsReadBackWithTheSameSize) {
  static App app;
  testsupport::TempDir dir;
  pic::Picture p(64, 48, pic::rgb(10, 200, 30));
  p.text(2, 2, "Été", 0);
  ASSERT_TRUE(p.save_jpeg(dir.file("a.jpg"), 85));
  pic::Picture back;
  ASSERT_TRUE(back.load(dir.file("a.jpg")));
  EXPECT_EQ(back.width(), 64);
  EXPECT_EQ(back.height(), 48);
}

TEST(Picture, FontNamesMapToInstalledFamilies) {
  EXPECT_EQ(pic::installed_font("Arial"), "Liberation Sans");
  EXPECT_EQ(pic::installed_font("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(pic::installed_font("Courier New"), "Liberation Mono");
  EXPECT_EQ(pic::installed_font("Liberation Serif"), "Liberation Serif");
}

TEST(Picture, BmpConvertedToJpegIsReadByDjpegWithTheSameSize) {
  testsupport::TempDir dir;
  // 33, 17 and 481 are each one past a multiple of 8, the side of a JPEG block, so block padding
  // counted in the size would show.
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{33, 17}, std::pair{640, 481}}) {
    pic::Picture source(w, h, pic::rgb(200, 40, 40));
    source.line(0, 0, w - 1, h - 1, pic::rgb(0, 0, 255));
    ASSERT_TRUE(source.save_bmp(dir.file("source.bmp")));
    pic::Picture bmp;
    ASSERT_TRUE(bmp.load(dir.file("source.bmp")));
    ASSERT_TRUE(bmp.save_jpeg(dir.file("out.jpg"), 90));
    // djpeg writes a PPM whose header gives the decoded size.
    const std::string cmd = "djpeg -pnm '" + dir.file("out.jpg") + "' > '" + dir.file("out.ppm") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::istringstream ppm(testsupport::read_all(dir.file("out.ppm")));
    std::string magic;
    int width = 0, height = 0;
    ppm >> magic >> width >> height;
    // P6 is a colour PPM; a greyscale JPEG would give P5.
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
  }
}

// The mark of a stand-in follows the picture wherever it is shown: copies, scaled copies and a
// picture it is drawn onto carry it; a fill or a picture loaded in its place drops it.
TEST(Picture, TheStandInMarkFollowsThePictureItIsShownIn) {
  testsupport::TempDir dir;
  pic::Picture disque(48, 48);
  disque.set_stand_in("kq_img_999.gif");
  const pic::Picture copie = disque;
  EXPECT_EQ(copie.stand_in(), "kq_img_999.gif");
  EXPECT_EQ(disque.scaled(32, 32).stand_in(), "kq_img_999.gif");
  pic::Picture face(73, 73);
  EXPECT_EQ(face.stand_in(), "");
  face.draw(disque, 10, 10);
  EXPECT_EQ(face.stand_in(), "kq_img_999.gif");
  face.fill(pic::rgb(236, 236, 236));
  EXPECT_EQ(face.stand_in(), "");
  ASSERT_TRUE(pic::Picture(4, 4).save_bmp(dir.file("vrai.bmp")));
  // The copy starts with the mark, so its absence afterwards is the work of load().
  pic::Picture recharge = disque;
  ASSERT_TRUE(recharge.load(dir.file("vrai.bmp")));
  EXPECT_EQ(recharge.stand_in(), "");
}
