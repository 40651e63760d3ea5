/*
 * Plays the UI effects frame by frame in a small scene and checks the sprites, texts, positions,
 * scales and material values they leave behind. Each effect is configured while the scene is
 * built, then started by a call or by its node becoming active, and time is moved on with Frames
 * or Advance. Values read in the middle of an effect have a tolerance, since they depend on where
 * the frames fall. Several cases also cover starts that must do nothing, such as a second start
 * during a pass or a sweep without speed.
 */
#include "foundation/effects/ui_effects.h"

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation/effects/material.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;

engine::SpritePtr Frame(int i) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = "frame" + std::to_string(i);
  return s;
}

struct Effects : pf::test::FoundationFixture {
  // Names the node "Effect", the name by which tests find it again with Get. The callback is
  // copied into the scene builder, but what it captures by reference must still be alive when the
  // scene is built.
  void Build(std::function<void(Node&)> fill) {
    BuildScene([fill](engine::Scene& s) { fill(s.Root().AddChild("Effect")); });
  }
};

TEST_F(Effects, SpriteFramesCountCoinsInStep) {
  UiSpriteAnimation* anim = nullptr;
  Build([&](Node& n) {
    auto& image = n.Add<engine::ui::Image>();
    anim = &n.Add<UiSpriteAnimation>();
    anim->animationRenderer = image;
    for (int i = 0; i < 10; ++i) anim->animationSprites.push_back(Frame(i));
    anim->coins = n.AddChild("Coins").Add<engine::ui::Text>();
    anim->Totalcoins = n.AddChild("Total").Add<engine::ui::Text>();
  });
  anim->amount = 50;
  anim->Totalamount = 100;
  anim->needTotalCoins = true;
  anim->decrement = true;
  // Notes the coin text each time it changes, with the total at that same moment. The first sample
  // is taken before any frame passes, so the expected "45" shows that the start itself already
  // applies the first step. The limit of 200 frames ends the loop if the pass never finishes.
  auto watch = [&] {
    std::vector<std::string> coins, totals;
    anim->StartEffectAnimation();
    for (int i = 0; i < 200 && anim->isanimating; ++i) {
      if (coins.empty() || coins.back() != anim->coins->text) {
        coins.push_back(anim->coins->text);
        totals.push_back(anim->Totalcoins->text);
      }
      // A second start while a pass runs changes nothing.
      if (i == 3) anim->StartEffectAnimation();
      Frames(1);
    }
    return std::make_pair(coins, totals);
  };
  auto [coins, totals] = watch();
  // Ten sprites split 50 coins into steps of 5 and the total of 100 into steps of 10. With
  // decrement on, the coins fall from 45 to 0 while the total climbs from 10 to 100.
  EXPECT_EQ(coins, (std::vector<std::string>{"45", "40", "35", "30", "25", "20", "15", "10", "5", "0"}));
  EXPECT_EQ(totals.front(), "10");
  EXPECT_EQ(totals.back(), "100");
  EXPECT_FALSE(anim->animationRenderer->Enabled());  // hidden at the end
  EXPECT_EQ(anim->animationRenderer->sprite->name, "frame9");

  anim->decrement = false;
  anim->needTotalCoins = true;
  anim->coins->text.clear();
  auto [up, unused] = watch();
  EXPECT_EQ(up.front(), "5");
  EXPECT_EQ(up.back(), "50");
}

TEST_F(Effects, SpriteAnimationStartsAgainAfterItsObjectWasHidden) {
  UiSpriteAnimation* anim = nullptr;
  Build([&](Node& n) {
    anim = &n.Add<UiSpriteAnimation>();
    anim->animationRenderer = n.Add<engine::ui::Image>();
    for (int i = 0; i < 4; ++i) anim->animationSprites.push_back(Frame(i));
    anim->ContinueAnimation = true;
  });
  anim->StartEffectAnimation();
  Advance(2);
  EXPECT_TRUE(anim->isanimating);  // loops while shown
  // Hiding the node has to clear isanimating. A start during a running pass is ignored, so a flag
  // left set would block every later start.
  Get("Effect").SetActive(false);
  EXPECT_FALSE(anim->isanimating);
  Get("Effect").SetActive(true);
  anim->StartEffectAnimation();
  EXPECT_TRUE(anim->isanimating);
  Frames(2);
  EXPECT_TRUE(anim->isanimating);
}

TEST_F(Effects, PicturesWrapAboveTheirNeighbour) {
  ProfilePicAnims* reel = nullptr;
  Build([&](Node& n) {
    reel = &n.Add<ProfilePicAnims>();
    for (int i = 0; i < 3; ++i) reel->PlayerTwoAnimList.emplace_back(n.AddChild("Pic" + std::to_string(i)));
    reel->speed = 600;
  });
  Frames(1);
  Node& first = Get("Pic0");
  Node& last = Get("Pic2");
  // 320 + 320 = 640 units at 600 a second: a little over a second takes the first picture past -320.
  for (int i = 0; i < 200 && first.LocalPosition().y > -320; ++i) Frames(1);
  ASSERT_LE(first.LocalPosition().y, -320);
  float lastY = last.LocalPosition().y;
  Frames(1);
  // It went to 320 above the last picture, which moves later in the same frame by as much as it does.
  EXPECT_NEAR(first.LocalPosition().y, last.LocalPosition().y + 320, 0.01);
  // The last picture moved down in that same frame, which is why the gap of 320 is measured
  // against its new position and not against lastY.
  EXPECT_LT(last.LocalPosition().y, lastY);
}

TEST_F(Effects, ShineSweepsTwiceAfterItsDelaysAndNeverWithoutSpeed) {
  auto material = std::make_shared<Material>();
  shine* effect = nullptr;
  Build([&](Node& n) {
    effect = &n.Add<shine>();
    effect->mat = material;
  });
  int id = Material::PropertyToID("_ShineLocation");
  // A sweep starts with the first change after a still moment.
  std::vector<double> sweepTimes;
  // Starting lastChange at -10 makes the first change count as a sweep, because the gap is then
  // longer than 0.5 s. Changes within a sweep come frame after frame, so they stay under that gap
  // and add no entry.
  double start = runtime.time, lastChange = -10;
  float previous = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    Frames(1);
    float v = material->GetFloat(id);
    if (v != previous) {
      if (runtime.time - lastChange > 0.5) sweepTimes.push_back(runtime.time - start);
      lastChange = runtime.time;
    }
    previous = v;
  }
  ASSERT_EQ(sweepTimes.size(), 2u);
  EXPECT_NEAR(sweepTimes[0], 2.0, 0.05);
  EXPECT_NEAR(sweepTimes[1], 4.0, 0.05);  // the first sweep's second, then a second's pause
  EXPECT_EQ(shine::ShineCurve(0.5f), 0.5f);

  // Speed is set to 0 while the node is inactive, so that activating it again meets the new value.
  // The five seconds that follow are longer than the 2 s before the first sweep, so a sweep would
  // have shown.
  effect->node().SetActive(false);
  material->SetFloat(id, 0);
  effect->shineSpeed = 0;
  effect->node().SetActive(true);
  Advance(5);
  EXPECT_EQ(material->GetFloat(id), 0);
  effect->shineSpeed = 1;
  // With speed back at 1, zero repeats alone must keep the material still, even when started with
  // no delay.
  effect->shineRepeats = 0;
  effect->StartShine(0);
  Advance(5);
  EXPECT_EQ(material->GetFloat(id), 0);
}

TEST_F(Effects, ScaleObjectSpinsAndDriftsOnlyWithBothEnds) {
  ScaleObject* spin = nullptr;
  ScaleObject* drift = nullptr;
  BuildScene([&](engine::Scene& s) {
    spin = &s.Root().AddChild("Spin").Add<ScaleObject>();
    drift = &s.Root().AddChild("Drift").Add<ScaleObject>();
    drift->AnimType = ScaleObject::AnimationType::Move;
    // Only the start position is given. With no delay and a duration of 1 s a complete move would
    // be over after Advance(1), yet the node must still be where it began.
    drift->StartPos = s.Root().AddChild("From");
    drift->DelayTime = 0;
    drift->AnimationTime = 1;
  });
  Advance(1);
  // The default settings turn the node by 60 degrees in one second; the 1.5 degree tolerance
  // leaves room for frame timing.
  EXPECT_NEAR(spin->node().localEuler.z, 60, 1.5);
  EXPECT_EQ(drift->node().WorldPosition(), (engine::Vec3{540, 960, 0}));
}

TEST_F(Effects, PopUpGrowsAlongItsCurveAndFadesItsFirstChildIn) {
  PopUpAnimation* pop = nullptr;
  Build([&](Node& n) {
    // Inactive while it is being set up, so the effect starts at the later SetActive(true), when
    // its panel and curve are in place.
    n.SetActive(false);
    pop = &n.Add<PopUpAnimation>();
    Node& panel = n.AddChild("Panel");
    panel.AddChild("Shade").Add<engine::ui::Image>().color = engine::Color::White().WithAlpha(0);
    pop->Panel = panel;
    pop->Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  });
  Get("Effect").SetActive(true);
  Advance(0.2);
  float half = Get("Panel").localScale.x;
  // After 0.2 s the linear curve is at 0.5, and 0.5 * 0.5 gives a scale of 0.25.
  EXPECT_NEAR(half, 0.25f, 0.05f);  // c² while the curve is below 1
  Advance(0.4);
  EXPECT_NEAR(Get("Panel").localScale.x, 1, 0.06f);
  EXPECT_FLOAT_EQ(Get<engine::ui::Image>("Shade").color.a, 1);
}

TEST_F(Effects, GameOverScalesThenStartsItsSpriteEffect) {
  GameOverAnimations* over = nullptr;
  UiSpriteAnimation* anim = nullptr;
  Build([&](Node& n) {
    n.SetActive(false);
    over = &n.Add<GameOverAnimations>();
    over->main = n;
    over->startScale = {0.5f, 0.5f, 1};
    over->endScale = {1, 1, 1};
    Node& sprite = n.AddChild("Sprite");
    anim = &sprite.Add<UiSpriteAnimation>();
    anim->animationRenderer = sprite.Add<engine::ui::Image>();
    anim->animationSprites = {Frame(0), Frame(1)};
    over->uiAnim = *anim;
  });
  Get("Effect").SetActive(true);
  // The sprite node is hidden as soon as the effect starts and comes back only when the scaling
  // has ended.
  EXPECT_FALSE(Get("Sprite").ActiveSelf());
  Advance(0.5);
  // Halfway through the one-second scaling: 0.5 + (1 - 0.5) * 0.5 = 0.75.
  EXPECT_NEAR(Get("Effect").localScale.x, 0.75f, 0.03f);
  // Now 1.1 s in, the scale has reached its end and the sprite pass has just begun, so isanimating
  // is still true.
  Advance(0.6);
  EXPECT_FLOAT_EQ(Get("Effect").localScale.x, 1);
  EXPECT_TRUE(Get("Sprite").ActiveSelf());
  EXPECT_TRUE(anim->isanimating);
}

TEST_F(Effects, LineRepeatsWithItsPause) {
  LineAnimation* line = nullptr;
  Build([&](Node& n) {
    n.Add<engine::ui::Image>();
    line = &n.Add<LineAnimation>();
    line->LineSprites = {Frame(0), Frame(1), Frame(2)};
    line->StartDelayTime = 0.5f;
    line->DelayTime = 1;
  });
  auto& image = Get<engine::ui::Image>("Effect");
  // Still inside the start delay of 0.5 s, so no sprite has been set yet.
  Advance(0.45);
  EXPECT_EQ(image.sprite, nullptr);
  Advance(0.3);
  ASSERT_NE(image.sprite, nullptr);
  EXPECT_EQ(image.sprite->name, "frame2");
  // temp is one past the index of the sprite on show: index 2 is the last of three, and temp reads
  // 3.
  EXPECT_EQ(line->temp, 3);
  Advance(1.2);
  EXPECT_EQ(line->temp, 3);
}

}  // namespace
}  // namespace foundation
