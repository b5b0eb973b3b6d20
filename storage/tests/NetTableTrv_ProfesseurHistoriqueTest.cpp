#include "storage/people/NetTableTrv_ProfesseurHistorique.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Civilite.h"

namespace NetTableTrv_ProfesseurHistoriqueTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerProfesseursHistorique(TNetBase* ANetBase) { TInstanciateurProfesseurHistorique::Instancier(ANetBase); }

struct CasClasseProfesseurHistorique {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_ProfesseurHistorique, ClasseSelonProduitEtVersion) {
  const CasClasseProfesseurHistorique cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetProfesseurHistorique"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetProfesseurHistorique"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetProfesseurHistorique"},
  };
  for (const CasClasseProfesseurHistorique& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerProfesseursHistorique);
    EXPECT_EQ(contexte.ClasseNetXi(u"PROFESSEURHISTORIQUE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_ProfesseurHistorique, EcritEtReluAvecEtSansCivilite) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerProfesseursHistorique);
  TypeCivilite civilite;
  contexte.BaseXi->XiCivilite()->InitialiserArticle(civilite);
  civilite.Ident = 6;
  civilite.Nom = u"Mme";
  const uint32_t numeroCivilite = contexte.BaseXi->XiCivilite()->CreerArticle(civilite);
  ASSERT_NE(numeroCivilite, 0u);
  TypeProfesseurHistorique prof{};
  prof.Ident = 1;
  prof.Nom = u"A";
  prof.Prenom = u"B";
  prof.NumeroCivilite = numeroCivilite;
  std::string hex = contexte.Ecrire(u"PROFESSEURHISTORIQUE", &prof);
  EXPECT_EQ(hex, "01000000" "0100000041" "0100000042" "06000000");
  TypeProfesseurHistorique lu{};
  contexte.Lire(u"PROFESSEURHISTORIQUE", hex, &lu);
  EXPECT_EQ(lu.Nom, u"A");
  EXPECT_EQ(lu.Prenom, u"B");
  EXPECT_EQ(lu.NumeroCivilite, numeroCivilite);
  // Without civility: 0 both ways, no error.
  prof.NumeroCivilite = 0;
  hex = contexte.Ecrire(u"PROFESSEURHISTORIQUE", &prof);
  EXPECT_EQ(hex, "01000000" "0100000041" "0100000042" "00000000");
  lu.NumeroCivilite = 5;
  contexte.Lire(u"PROFESSEURHISTORIQUE", hex, &lu);
  EXPECT_EQ(lu.NumeroCivilite, 0u);
  // An unknown civility is reported.
  EXPECT_THROW(contexte.Lire(u"PROFESSEURHISTORIQUE", "01000000" "0100000041" "0100000042" "63000000", &lu),
               Exception);
}

}  // namespace NetTableTrv_ProfesseurHistoriqueTest
