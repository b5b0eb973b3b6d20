#include "verification/OptionsVerification.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace OptionsVerificationTest {

TEST(OptionsVerification, TexteDesEnsembles) {
  const struct {
    TypeOptionsVerification options;
    const char* texte;
  } cas[] = {
      {0, "[]"},
      {3, "[OV_AvecCorrection..OV_ArretSurErreur]"},
      {4, "[OV_AvecMessage]"},
      {5, "[OV_AvecCorrection,OV_AvecMessage]"},
      {9, "[OV_AvecCorrection,OV_InvocationManuelle]"},
      {12, "[OV_AvecMessage..OV_InvocationManuelle]"},
      {13, "[OV_AvecCorrection,OV_AvecMessage..OV_InvocationManuelle]"},
      {15, "[OV_AvecCorrection..OV_InvocationManuelle]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VersUtf8(TChaineVerification::StrOptionsVerification(c.options)), c.texte) << int(c.options);
}

TEST(OptionsVerification, NomsDesMembres) {
  EXPECT_EQ(VersUtf8(TChaineVerification::StrOptionVerification(OV_AvecCorrection)), "OV_AvecCorrection");
  EXPECT_EQ(VersUtf8(TChaineVerification::StrOptionVerification(OV_InvocationManuelle)), "OV_InvocationManuelle");
  EXPECT_EQ(VersUtf8(TChaineVerification::StrOptionVerification(4)), "Inconnu");
  EXPECT_EQ(VersUtf8(TChaineVerification::StrOptionVerification(-1)), "Inconnu");
}

TEST(OptionsVerification, OptionsCreeesDrapeauBaisse) {
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(13);
  EXPECT_EQ(options->GetOptions(), 13);
  EXPECT_FALSE(options->GetArret());
  options->SetArret(true);
  EXPECT_TRUE(options->GetArret());
  // Only the table verifier's options carry the loop's state.
  EXPECT_EQ(OptionsArticle(options.get()), nullptr);
  const IPtr<IOptionsVerification> article(new TOptionsVerificationArticle(4));
  TOptionsVerificationArticle* etat = OptionsArticle(article.get());
  ASSERT_NE(etat, nullptr);
  EXPECT_EQ(etat->NombreCorrections, 0u);
  EXPECT_TRUE(etat->ContinuerArticle);
  EXPECT_TRUE(etat->ContinuerTable);
}

}  // namespace OptionsVerificationTest
