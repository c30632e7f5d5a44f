/*
 * Checks the panels that open over the play screen: options, information, camera and album. The
 * fixture puts the player in a room before each test, and the tests then follow the state from
 * Exploring through Locked and back while watching the clock, the sound and the stored settings.
 * Album::p holds the photos, so deletions are compared with a copy taken beforehand.
 */
#include <gmock/gmock.h>

#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "support/player.h"
#include "world/room.h"

namespace merrowin {
namespace {

class Panels : public testing::Test {
 protected:
  Panels() { player.explore({.room = 2, .cam = 1}); }

  // The camera locks the input while it takes a picture, so each round waits for Exploring before
  // the next click; without that, clicks would be lost.
  void takePhotos(int count) {
    for (int i = 0; i < count; ++i) {
      player.click("b_takePic");
      player.waitUntil([] { return Main::zt == Main::Exploring; });
    }
  }

  // A box shows its tick on frame 2.
  bool ticked(const std::string& box) const { return player.find("options." + box).frame() == 2; }

  Player player;
};

TEST_F(Panels, HoldTheClockAndTheInputAndSwallowTheirClosingRelease) {
  for (const auto& [button, back] : {std::pair{"b_option", "options.t_back"}, {"b_ckgl", "info.t_back"}}) {
    SCOPED_TRACE(button);
    player.click(button);
    const int seconds = Time::s;
    player.wait(3000);
    EXPECT_EQ(Time::s, seconds);
    EXPECT_EQ(Main::zt, Main::Locked);

    // The release that closes the panel leads to Resuming and not straight to Exploring, so the
    // view below does not react to it. After 1100 ms play has resumed and the clock has gained one
    // second.
    player.release(player.aim(back));
    EXPECT_EQ(Main::zt, Main::Resuming);
    player.wait(1100);
    EXPECT_EQ(Main::zt, Main::Exploring);
    EXPECT_EQ(Time::s, seconds + 1);
  }
}

TEST_F(Panels, MusicThatIsSwitchedOnIsHeard) {
  player.click("b_option");
  player.click("options.b_music");
  EXPECT_FALSE(ticked("b_music"));
  EXPECT_FALSE(player.platform.audio.isPlaying("music/explore"));
  // As crossing a door does: the room's music now plays at volume 0.
  Room::bgm();

  // The music was started anew while switched off, so switching it on has to raise the volume of
  // what is already playing.
  player.click("options.b_music");
  EXPECT_GT(player.platform.audio.playing.at(Sounds::bgm).volume, 0);
  EXPECT_EQ(SL::s0()["muisc"], Value(0.5));
}

TEST_F(Panels, OptionsToggleAndExpertModeGovernsTheTips) {
  player.click("b_option");
  player.click("options.b_sound");
  player.click("options.b_path");
  player.click("options.b_tips");
  EXPECT_EQ(Sounds::getBgsVol(), 0);
  EXPECT_TRUE(Settings::showPath() && ticked("b_path"));
  EXPECT_TRUE(Settings::showTipsBox() && ticked("b_tips"));

  // Tips were switched on beforehand on purpose: expert mode has to hide them and then restore the
  // earlier choice when it is switched off.
  player.click("options.b_proMode");
  EXPECT_TRUE(Main::kj);
  EXPECT_FALSE(Settings::showTipsBox() || ticked("b_tips"));
  EXPECT_THAT(player.read("options.t_tips"), testing::StartsWith("警告"));
  player.click("options.b_proMode");
  EXPECT_TRUE(Settings::showTipsBox());
  EXPECT_EQ(player.read("options.t_tips"), "");
}

TEST_F(Panels, QuittingAsksFirstAndLeadsToTheMenu) {
  player.click("b_option");
  // Switched on here so that the last check can show that expert mode carries over into a new
  // game.
  player.click("options.b_proMode");
  player.click("options.t_exit");
  player.click("/exitGame.t_back");
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_TRUE(Time::running());

  player.click("b_option");
  player.click("options.t_exit");
  player.click("/exitGame.t_exit");
  EXPECT_EQ(Game::zt, Game::Menu);
  // Clicks the bare spot of the button, since the curtain must still keep the menu from answering.
  player.clickAt(player.find("t_newGame").stageBounds().centre());
  EXPECT_EQ(Game::zt, Game::Menu) << "the curtain is still down";
  player.waitUntil([] { return !Main::waiting; });
  EXPECT_TRUE(player.platform.audio.isPlaying("music/menu"));
  EXPECT_EQ(SL::s0()["huimu"], Value(1));

  player.startGame();
  EXPECT_TRUE(Main::kj);
}

TEST_F(Panels, TheCameraHoldsTwentyFourPhotos) {
  player.click("b_takePic");
  EXPECT_EQ(player.read("shutter.t"), "拍照中...");
  EXPECT_EQ(Main::zt, Main::Locked);
  player.wait(500);
  // One photo is already taken, so these 24 make 25 attempts; the last finds the camera full and
  // adds nothing.
  takePhotos(Album::totalPic);
  EXPECT_EQ(Album::p.size(), 24U);
  EXPECT_EQ(player.message(), "相机内存已满");
}

TEST_F(Panels, TheAlbumOpensOnANewPhotoAndOtherwiseWhereItWasLeft) {
  // Seven photos put the newest alone on the second page, which is why only its first delete
  // button shows. On the first page the second button removes the photo at index 1.
  takePhotos(7);
  const std::vector<Bytes> taken = Album::p;
  player.click("b_showPic");
  EXPECT_TRUE(player.sees("album.mc.delete0"));
  EXPECT_FALSE(player.sees("album.mc.delete1"));
  player.clickAt(player.find("album.mc.delete1").stageBounds().centre());
  EXPECT_EQ(Album::p, taken);

  player.click("album.up");
  player.click("album.mc.delete1");
  EXPECT_THAT(Album::p, testing::ElementsAre(taken[0], taken[2], taken[3], taken[4], taken[5], taken[6]));
  player.click("album.down");
  player.click("album.back");
  EXPECT_FALSE(Album::isOpen());
  EXPECT_EQ(Main::zt, Main::Exploring);

  // Six photos are left and fit on the first page, yet the album reopens on the second, now empty,
  // because no photo is new.
  player.click("b_showPic");
  EXPECT_TRUE(player.sees("album.up"));
  EXPECT_FALSE(player.sees("album.mc.delete0"));
}

TEST_F(Panels, ALockKeepsTheClicksAfterALookAtTheAlbum) {
  player.standIn(66, 2);
  player.click("mc.r.s_m67");
  player.click("b_showPic");
  player.click("album.back");
  EXPECT_TRUE(player.sees("mc.r.m67"));
  EXPECT_EQ(Main::zt, Main::CloseUp);
  EXPECT_FALSE(player.sees("fx"));
}

TEST_F(Panels, TheAlbumOutlastsAnEnlargedPhotoButNotAScene) {
  takePhotos(1);
  // Sets the state by hand to show that closing an enlarged photo returns to the state from before
  // and not to Exploring.
  Main::zt = Main::CloseUp;
  player.click("b_showPic");
  player.click("album.mc.frame0");
  EXPECT_EQ(Main::zt, Main::PhotoEnlarged);
  player.click("album.black");
  EXPECT_EQ(Main::zt, Main::CloseUp);
  EXPECT_TRUE(Album::isOpen());

  // A locked screen, as during a scene, closes the album by the next frame.
  Main::zt = Main::Locked;
  player.waitFrames(1);
  EXPECT_FALSE(player.sees("album"));
}

}  // namespace
}  // namespace merrowin
