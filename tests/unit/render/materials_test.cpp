// The palette and the lighting sum the board's marks rely on.
#include "render/materials.h"

#include <gtest/gtest.h>

namespace mizuto::render {
namespace {

// Each palette entry from 1 to 8 comes back at the same index plus kFadeBase with the same ambient
// colour, carrying the alpha passed in, here 0.3.
TEST(MaterialsTest, FadeRangeRepeatsThePaletteWithItsAlpha) {
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PaletteMaterial(i).ambient, PaletteMaterial(i + kFadeBase, 0.3f).ambient);
    EXPECT_EQ(PaletteMaterial(i + kFadeBase, 0.3f).alpha, 0.3f);
  }
  EXPECT_EQ(PaletteMaterial(7).ambient, glm::vec3(0.5f, 1.0f, 0.5f));
  EXPECT_EQ(PaletteMaterial(kShadowMaterial).ambient, glm::vec3(0.0f));
}

TEST(MaterialsTest, HintPulsesAroundMidGrey) {
  // The hint's red ambient moves with the time argument: these three samples give 0.5, 0.75 and
  // 0.25, a swing of 0.25 either side of mid grey.
  EXPECT_NEAR(PaletteMaterial(kHintMaterial, 1.0f, 0.0).ambient.r, 0.5f, 1e-6f);
  EXPECT_NEAR(PaletteMaterial(kHintMaterial, 1.0f, 314.159265).ambient.r, 0.75f, 1e-5f);
  EXPECT_NEAR(PaletteMaterial(kHintMaterial, 1.0f, 942.477796).ambient.r, 0.25f, 1e-5f);
}

TEST(MaterialsTest, FacesToTheLightAreFullyLitAndMarksAreDarker) {
  const glm::vec3 plain = LitColour(PaletteMaterial(1), 1.0f);
  EXPECT_EQ(plain, glm::vec3(1.0f)) << "0.8 x 0.7 + 0.45 saturates";
  const glm::vec3 selected = LitColour(PaletteMaterial(kDarkenedMaterial), 1.0f);
  // The darkened material uses 0.4 where the plain one uses 0.7, giving 0.32 + 0.45 = 0.77, so the
  // result stays under the clamp.
  EXPECT_NEAR(selected.r, 0.8f * 0.4f + 0.45f, 1e-6f);
  // Sides turned away from the light keep the ambient share only.
  EXPECT_NEAR(LitColour(PaletteMaterial(1), 0.0f).g, 0.56f, 1e-6f);
  // A negative facing value gives the same 0.56 as zero, so the light term is clamped at zero and
  // never subtracts from the ambient share.
  EXPECT_NEAR(LitColour(PaletteMaterial(1), -1.0f).g, 0.56f, 1e-6f);
}

}  // namespace
}  // namespace mizuto::render
