// The page's block text: exact texts, the lazy page written verbatim, the key
// reader, the inserting reader, round trips and the material forms.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

AnsiString ReadFixture(const char* name) {
  // Binary mode keeps each CR LF as it is stored, which the byte comparisons need. A missing file
  // gives an empty text, so the caller checks for that first.
  std::ifstream in(std::string(HLXK_TEST_DATA) + "/document/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The body of a P block (between the P line and the PEnd line), as the
// document reader hands it to a page.
AnsiString BodyOf(const AnsiString& block) {
  // The block must have both its P line and its PEnd line. In P, Note=n, PEnd the body starts at
  // offset 3 and ends at 11, and so keeps its own line end. Searching backwards finds the last
  // PEnd.
  const size_t start = block.find("\r\n") + 2;
  const size_t end = block.rfind("PEnd\r\n");
  return block.substr(start, end - start);
}

TEST(PageBlockTextTest, DefaultPageIsThreeLines) {
  TP page;
  // BackColor is written even at its default, while the other keys are left out until they are
  // set.
  EXPECT_EQ(page.GetTextWithVoice(), "P\r\nBackColor=16777215\r\nPEnd\r\n");
  TP withLayer(true);
  EXPECT_EQ(withLayer.GetText(false), "P\r\nBackColor=16777215\r\nL\r\nLEnd\r\nPEnd\r\n");
}

TEST(PageBlockTextTest, KeysInTheirOrder) {
  TP page(true);
  page.suitStyle = "10";
  page.suitStyleB = "长袖"_gbk;
  page.suit_ori = -30;
  // 0 is a real colour and must be written, not taken for a missing value.
  page.BackColor = 0;
  page.Bk_File = "Bmp";
  page.Bk_str = "bk2";
  page.Bk_data = "a\r\nb";
  page.Note = "说明"_gbk;
  // The fourth value is empty on purpose: once there is a voice text, voice_speed is written even
  // when blank.
  page.SetVoice("v", "vb", "你好"_gbk, "", 100);
  page.voice_rate = -2;
  // A raw line break would cut the key's line in two, so the writer replaces CR LF with the bytes
  // 5 and 6. The literal is split because b is a hex digit and would otherwise be read as part of
  // the escape before it.
  const AnsiString keys = Lines({"BackColor=0", "Bk_File=Bmp", "Bk_str=bk2", "Bk_data=a\x05\x06" "b",
                                 "Note=" + "说明"_gbk});
  const AnsiString voice = Lines({"voice_txt=" + "你好"_gbk, "voice_name=v", "voice_nameb=vb",
                                  "voice_speed=", "voice_rate=-2", "voice_type=100"});
  const AnsiString head = Lines({"P", "suitStyle=10", "suitStyleB=" + "长袖"_gbk, "suit_ori=-30"});
  EXPECT_EQ(page.GetTextWithVoice(), head + keys + voice + "L\r\nLEnd\r\nPEnd\r\n");
  EXPECT_EQ(page.GetText(false), head + keys + "L\r\nLEnd\r\nPEnd\r\n");
  // The body leaves out the P and PEnd lines, the suit keys and the voice. WriteBackgroundKeys
  // below stops even earlier, before Note.
  EXPECT_EQ(page.GetBody(), keys + "L\r\nLEnd\r\n");
  EXPECT_EQ(page.WriteBackgroundKeys(), Lines({"BackColor=0", "Bk_File=Bmp", "Bk_str=bk2",
                                               "Bk_data=a\x05\x06" "b"}));
  // The extra lines go directly after the L line and must carry their own line end.
  EXPECT_EQ(page.GetTextWithLayerExtra("x=1\r\n"),
            head + keys + voice + "L\r\nx=1\r\nLEnd\r\nPEnd\r\n");
}

TEST(PageBlockTextTest, VoiceNumbersNeedAVoiceText) {
  TP page;
  page.voice_rate = 5;
  page.voice_type = 100;
  page.voice_name = "v";
  EXPECT_EQ(page.GetTextWithVoice(), "P\r\nBackColor=16777215\r\nPEnd\r\n");
}

TEST(PageBlockTextTest, AnUnparsedPageIsWrittenAsItCame) {
  TP page;
  // Not in the writer's own order, with a key it does not know: still kept.
  page.RawText = Lines({"suitStyle=4", "Note=n", "BackColor=1", "voice_txt=hi", "odd=1", "L", "LEnd"});
  // GetText(false) normally leaves out the voice, but an unparsed page is not filtered, so
  // voice_txt stays in both forms.
  EXPECT_EQ(page.GetText(false), "P\r\n" + page.RawText + "PEnd\r\n");
  EXPECT_EQ(page.GetTextWithVoice(), "P\r\n" + page.RawText + "PEnd\r\n");
  // The raw text holds an L block, so a count of 0 shows that writing did not trigger the parsing.
  EXPECT_EQ(page.LayerCount, 0);

  TP unended;
  unended.RawText = "BackColor=1\r\nL\r\nLEnd";
  EXPECT_EQ(unended.GetTextWithVoice(), "P\r\nBackColor=1\r\nL\r\nLEnd\r\nPEnd\r\n")
      << "the end line never runs into the body";
}

TEST(PageBlockTextTest, RealisticPageRoundTripsByteForByte) {
  const AnsiString fixture = ReadFixture("realistic_page.txt");
  ASSERT_FALSE(fixture.empty());
  TP page;
  page.RawText = BodyOf(fixture);
  EXPECT_EQ(page.GetTextWithVoice(), fixture) << "before the first use";
  // Up to here the raw text was simply copied out. After parsing, the same comparison tests the
  // reader and the writer together: a lost key, a changed order or a different default would alter
  // the bytes.
  page.ParseRawText();
  ASSERT_EQ(page.LayerCount, 3);
  EXPECT_EQ(page.GetTextWithVoice(), fixture) << "after parsing";

  // The text comparison alone cannot show that values reached their fields, so some are checked
  // directly.
  EXPECT_EQ(page.Note, "第一页：小猫去上学"_gbk);
  EXPECT_TRUE(page.HasVoice);
  EXPECT_EQ(page.voice_rate, 2);
  const TL& background = *page.Layer(0);
  EXPECT_TRUE(background.bl_as_bk);
  EXPECT_EQ(background.Group(0)->Unit(0)->png_name, "sky_20240101.png");
  const TL& people = *page.Layer(1);
  EXPECT_EQ(people.PaintOrder.size(), 3u);
  EXPECT_EQ(people.Group(0)->trk_dx, 15);
  EXPECT_EQ(people.Group(0)->mode_old_ang, 90);
  // The nested blocks are kept as text, including the line break between one block's end and the
  // next one's start.
  EXPECT_NE(people.Group(0)->Unit(0)->bones_text.find("KGEnd\r\nKG\r\n"), AnsiString::npos);
  EXPECT_FALSE(people.Group(2)->bl_MP4_box) << "an unboxed video stays unboxed";
  const TL& words = *page.Layer(2);
  EXPECT_TRUE(words.bl_hide);
  EXPECT_EQ(words.Loop_Move_Bg, 0);
  EXPECT_EQ(words.Group(0)->Unit(0)->Text, "小猫去上学\r\n第二行"_gbk);

  // A page made by inserting the first one's text has the same layers.
  TP copy;
  // The body has no suit or voice keys, so only the layers are compared, each by its text.
  copy.InsertText(page.GetBody(), 0, 0, false);
  ASSERT_EQ(copy.LayerCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.Layer(i)->GetText(), page.Layer(i)->GetText());
}

TEST(PageBlockTextTest, BackgroundDataKeepsItsLineBreaks) {
  TP page;
  page.Bk_data = "line1\r\nline2";
  const AnsiString body = page.GetBody();
  EXPECT_NE(body.find("Bk_data=line1\x05\x06line2\r\n"), AnsiString::npos);

  // The same body goes through both readers. ParseRawText turns the bytes 5 and 6 back into CR LF,
  // while InsertText stores them unchanged, so Bk_data differs with the way a page was filled.
  TP parsed;
  parsed.RawText = body;
  parsed.ParseRawText();
  EXPECT_EQ(parsed.Bk_data, "line1\r\nline2");

  TP inserted;
  inserted.InsertText(body, 0, 0, false);
  EXPECT_EQ(inserted.Bk_data, "line1\x05\x06line2") << "the inserting reader keeps the bytes";
}

TEST(PageBlockTextTest, KeyReaderConversions) {
  TP page;
  // The key names are in mixed case because the reader matches them without regard to case.
  page.RawText = Lines({"backcolor=red", "SUITSTYLE=3", "suitstyleb=b", "Suit_ori=x",
                        "bk_file=File", "BK_STR=s", "voice_rate=9", "voice_type=q",
                        "voice_txt=", "GName=nowhere"});
  page.ParseRawText();
  EXPECT_EQ(page.BackColor, 0) << "not a number reads 0 (black)";
  EXPECT_EQ(page.suitStyle, "3");
  EXPECT_EQ(page.suitStyleB, "b");
  EXPECT_EQ(page.suit_ori, 0);
  EXPECT_EQ(page.Bk_File, "File");
  EXPECT_EQ(page.Bk_str, "s");
  EXPECT_EQ(page.voice_rate, 9);
  EXPECT_EQ(page.voice_type, 0);
  // The voice depends on a non-empty text: the rate of 9 is read, yet the page has no voice.
  EXPECT_FALSE(page.HasVoice);
  EXPECT_EQ(page.LayerCount, 0) << "a key without a layer is dropped";
}

TEST(PageBlockTextTest, InsertingLayerBlocks) {
  TP page(true);
  page.InsertText("L\r\nLEnd\r\n", 0, 0, false);
  EXPECT_EQ(page.LayerCount, 1) << "the first block is read into the last layer";
  // The first of the two blocks goes into the layer already there and only the second adds one,
  // which makes two and not three.
  page.InsertText("L\r\nLEnd\r\nL\r\nLEnd\r\n", 0, 0, false);
  EXPECT_EQ(page.LayerCount, 2) << "every further block makes a layer";

  TP bare;
  bare.InsertText(SquareGroup(3, 4, 5, "GName=g\r\n"), 0, 0, false);
  ASSERT_EQ(bare.LayerCount, 1) << "a group before any layer makes one";
  EXPECT_EQ(bare.Layer(0)->Group(0)->GName, "g");
}

// Only the background colour gets through. Note, suit style and voice belong to the inserted page
// and are not taken over by the receiving one.
TEST(PageBlockTextTest, InsertedPageKeysBeforeTheLayersAreDropped) {
  TP page(true);
  page.InsertText(Lines({"P", "Note=n", "suitStyle=5", "voice_txt=hi", "BackColor=7", "L", "LEnd", "PEnd"}),
                  0, 0, false);
  EXPECT_EQ(page.Note, "");
  EXPECT_EQ(page.suitStyle, "");
  EXPECT_FALSE(page.HasVoice);
  EXPECT_EQ(page.BackColor, 7);
}

TEST(PageBlockTextTest, InsertingWithOffsetAndSelection) {
  TP page(true);
  const AnsiString pair = "G\r\n" + SquareUnit(10, 20, 5) + SquareUnit(30, 40, 5) + "GEnd\r\n";
  // The offset is added to each shape. For the second one 30 + 7 and 40 - 3 both happen to give
  // 37.
  page.InsertText(pair + SquareGroup(0, 0, 5), 7, -3, true);
  const TL& layer = *page.Layer(0);
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->Unit(1)->Left, 37);
  EXPECT_EQ(layer.Group(0)->Unit(1)->Top, 37);
  EXPECT_EQ(layer.Group(0)->G_select, 1);
  EXPECT_EQ(layer.Group(1)->G_select, 1) << "new groups start selected";
  EXPECT_EQ(layer.Group(1)->Unit(0)->select, 1);
}

TEST(PageBlockTextTest, LayersTextAndCurrentLayerTexts) {
  TP page;
  page.InsertText("L\r\nLName=a\r\n" + SquareGroup(0, 0, 5) + "LEnd\r\nL\r\nLName=b\r\nLEnd\r\n", 0, 0,
                  false);
  // Both ends are layer indices and the last is included. 5 is cut back to the last layer, 1,
  // while a range whose end lies before its start gives an empty text.
  EXPECT_EQ(page.GetLayersText(1, 5), "L\r\nLName=b\r\nLEnd\r\n");
  EXPECT_EQ(page.GetLayersText(1, 0), "");
  page.CurrentLayer = 0;
  EXPECT_EQ(page.GetCurrentLayerText(), page.Layer(0)->GetText());
  // -1 means no current layer, and the texts that depend on one are then empty instead of failing.
  page.CurrentLayer = -1;
  EXPECT_EQ(page.GetCurrentLayerText(), "");
  EXPECT_EQ(page.GetSelectionMaterialText(), "");
}

TEST(PageBlockTextTest, PageAsOneMaterialGroup) {
  TP page(true);
  EXPECT_EQ(page.GetMaterialText({}, 800, 600), "") << "nothing to give";
  page.InsertText(SquareGroup(10, 10, 5) + SquareGroup(20, 20, 5), 0, 0, false);
  page.suit_ori = 30;
  // The page's groups are merged into one, so the expected text takes the shapes as the layer
  // numbers them, without the group lines around them.
  const AnsiString shapes = page.Layer(0)->WriteShapesNumbered();
  // The suit style comes from the argument and the orientation from the page. Trim removes the
  // final line end of the shapes, so exactly one stands before GEnd.
  EXPECT_EQ(page.GetMaterialText("6", 800, 600),
            "G\r\nsuitStyle=6\r\nsuit_ori=30\r\n" + Trim(shapes) + "\r\nGEnd\r\n");
  EXPECT_EQ(page.GetPageAsMaterial({}), "G\r\nsuit_ori=30\r\n" + Trim(shapes) + "\r\nGEnd\r\n");

  page.suit_ori = 0;
  // With the default colour no rectangle was written above; setting another colour adds it.
  page.BackColor = 255;
  const AnsiString with_back = page.GetMaterialText({}, 800, 600);
  // rfind with position 0 can match only at the very start, so this is a test for the beginning of
  // the text.
  EXPECT_EQ(with_back.rfind(Lines({"G", "U=1", "Left=0", "Top=0", "Width=800", "Height=600", "Shape=0",
                                   "PenColor=255", "BrushColor=255", "Po=0,0;0,600;800,600;800,0;",
                                   "UEnd"}),
                            0),
            0u)
      << "the back colour comes first, as a paper-sized rectangle";

  // Shapes far beyond the int range are read at the edges of the page
  // square, whole, and the paper rectangle spans them.
  TP far(true);
  // The positions are passed as text because 3000000000 does not fit a 32-bit int, whose largest
  // value is 2147483647.
  auto far_square = [](const char* at) {
    return Lines({"G", "U=1", std::string("Left=") + at, std::string("Top=") + at, "Width=5", "Height=5", "Shape=0",
                  "Po=0,0;0,5;5,5;5,0;", "UEnd", "GEnd"});
  };
  far.InsertText(far_square("-3000000000") + far_square("3000000000"), 0, 0, false);
  far.BackColor = 255;
  const AnsiString far_text = far.GetMaterialText({}, 800, 600);
  // The two squares are held at -1048576 and 1048576, so the rectangle around them measures 2 *
  // 1048576 = 2097152 each way.
  EXPECT_NE(far_text.find("Width=2097152\r\nHeight=2097152\r\n"), AnsiString::npos) << far_text;
  EXPECT_NE(far_text.find("Po=-1048576,-1048576;-1048576,1048576;1048576,1048576;1048576,-1048576;"),
            AnsiString::npos);
}

TEST(PageBlockTextTest, SelectionMaterial) {
  TP page(true);
  page.InsertText(SquareGroup(0, 0, 5, "GName=face\r\n") + SquareGroup(9, 9, 5, "GName=b\r\n"), 0, 0,
                  false);
  TL& layer = *page.Layer(0);
  layer.Group(0)->G_select = 1;
  EXPECT_EQ(page.GetSelectionMaterialText(), layer.Group(0)->WriteText(true, {}))
      << "a face group goes whole";
  // The group must be deselected first, or it would still be given whole. With only a shape
  // selected, the result is a bare group around that shape, without the GName line.
  layer.Group(0)->G_select = 0;
  layer.Group(1)->Unit(0)->select = 1;
  EXPECT_EQ(page.GetSelectionMaterialText(), "G\r\n" + layer.Group(1)->UnitsText({}) + "GEnd\r\n");
  EXPECT_EQ(page.GetSelectedFigureText(), "") << "no figure selected";
  // This text does not depend on the selection: group 0 is given although only a shape of group 1
  // is selected.
  EXPECT_EQ(page.GetCurrentLayerMaterialText(), layer.Group(0)->WriteText(true, {}));
}

}  // namespace
}  // namespace hlxk
