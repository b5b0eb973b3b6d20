#include "storage/internships/NetTableTrv_FonctionEntreprise.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_FonctionEntrepriseTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerFonctionsEntreprise(TNetBase* ANetBase) { TInstanciateurFonctionEntreprise::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_FonctionEntreprise, ClasseSelonVersion) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({19}), DeclarerFonctionsEntreprise)
                .ClasseNetXi(u"FONCTIONENTREPRISE"),
            "TNetFonctionEntrepriseTrvAvant20_0_0");
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({15}), DeclarerFonctionsEntreprise)
                .ClasseNetXi(u"FONCTIONENTREPRISE"),
            "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({20, 3}), DeclarerFonctionsEntreprise)
                .ClasseNetXi(u"FONCTIONENTREPRISE"),
            "TNetFonctionEntreprise");
}

TEST(NetTableTrv_FonctionEntreprise, EnregistrementsCourantEtAncien) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerFonctionsEntreprise);
  TypeFonctionEntreprise fonction{};
  fonction.Ident = 2;
  fonction.Nom = u"DRH";
  const std::string hex = contexte.Ecrire(u"FONCTIONENTREPRISE", &fonction);
  EXPECT_EQ(hex, "02000000" "03000000445248");
  TypeFonctionEntreprise lu{};
  contexte.Lire(u"FONCTIONENTREPRISE", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Nom, u"DRH");

  TContexteMatieresEssai ancien(PMK_QEL, CreerVersion({19}), DeclarerFonctionsEntreprise);
  const std::string hexAncien = "03000000" + HexCourte("Tuteur", 30) + "0000";
  ASSERT_EQ(hexAncien.size(), 2u * 68);
  ancien.Lire(u"FONCTIONENTREPRISE", hexAncien, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Nom, u"Tuteur");
}

}  // namespace NetTableTrv_FonctionEntrepriseTest
