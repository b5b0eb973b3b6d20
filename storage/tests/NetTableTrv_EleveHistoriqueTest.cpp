#include "storage/people/NetTableTrv_EleveHistorique.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_EleveHistoriqueTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerElevesHistorique(TNetBase* ANetBase) { TInstanciateurEleveHistorique::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_EleveHistorique, ExistenceSelonProduit) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({15}), DeclarerElevesHistorique)
                .ClasseNetXi(u"ELEVEHISTORIQUE"),
            "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({12, 0, 0, 0}), DeclarerElevesHistorique)
                .ClasseNetXi(u"ELEVEHISTORIQUE"),
            "TNetEleveHistorique");
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({19}), DeclarerElevesHistorique)
                .ClasseNetXi(u"ELEVEHISTORIQUE"),
            "nil");
}

TEST(NetTableTrv_EleveHistorique, EnregistrementEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerElevesHistorique);
  TypeEleveHistorique eleve{};
  eleve.Ident = 4;
  eleve.Nom = u"NÉ";
  eleve.Prenom = u"P";
  eleve.DateDeNaissance = 2.0;
  eleve.NumeroNational = u"12";
  const std::string hex = contexte.Ecrire(u"ELEVEHISTORIQUE", &eleve);
  // "NÉ" is three UTF-8 bytes; 2.0 as a little-endian double.
  EXPECT_EQ(hex, "04000000" "030000004EC389" "0100000050" "0000000000000040" "020000003132");
  TypeEleveHistorique lu{};
  contexte.Lire(u"ELEVEHISTORIQUE", hex, &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Nom, u"NÉ");
  EXPECT_EQ(lu.Prenom, u"P");
  EXPECT_EQ(lu.DateDeNaissance, 2.0);
  EXPECT_EQ(lu.NumeroNational, u"12");
}

}  // namespace NetTableTrv_EleveHistoriqueTest
