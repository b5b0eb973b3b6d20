#include "storage/structure/NetTableTrv_SousMatiere.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Matiere.h"

namespace NetTableTrv_SousMatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerSousMatieres(TNetBase* ANetBase) { TInstanciateurSousMatiere::Instancier(ANetBase); }

uint32_t SousMatiereEssaiCreerMatiere(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeMatiere matiere;
  ABase->XiMatiere()->InitialiserArticle(matiere);
  matiere.Ident = AIdent;
  matiere.Libelle = u"M" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiMatiere()->CreerArticle(matiere);
}

struct CasClasseSousMatiere {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_SousMatiere, ClasseSelonProduitEtVersion) {
  const CasClasseSousMatiere cas[] = {
      {PMK_VIRAMEL, {10}, "TNetSousMatiereVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetSousMatiereVLMAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetSousMatiereVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "TNetSousMatiere"},
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetSousMatiere"},
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetSousMatiere"},
  };
  for (const CasClasseSousMatiere& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerSousMatieres);
    EXPECT_EQ(contexte.ClasseNetXi(u"SOUSMATIERE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_SousMatiere, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSousMatieres);
  const uint32_t matiere = SousMatiereEssaiCreerMatiere(contexte.BaseXi.get(), 12);
  const TypeSousMatiere sousMatiere{5, matiere, u"Oral"};
  const std::string hex = contexte.Ecrire(u"SOUSMATIERE", &sousMatiere);
  EXPECT_EQ(hex, "05000000" "0C000000" "040000004F72616C");
  TypeSousMatiere relu{};
  contexte.Lire(u"SOUSMATIERE", hex, &relu);
  EXPECT_EQ(relu.NumeroMatiereMere, matiere);
  EXPECT_EQ(relu.Libelle, u"Oral");
}

TEST(NetTableTrv_SousMatiere, MatiereMereObligatoireDansChaqueFormat) {
  TContexteMatieresEssai courant(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSousMatieres);
  TypeSousMatiere lu{};
  EXPECT_THROW(courant.Lire(u"SOUSMATIERE", "05000000" "00000000" "00000000", &lu), Exception);
  const TypeSousMatiere sansMatiere{5, 0, u"Oral"};
  EXPECT_THROW(courant.Ecrire(u"SOUSMATIERE", &sansMatiere), Exception);

  TContexteMatieresEssai ancien(PMK_VIRAMEL, CreerVersion({15}), DeclarerSousMatieres);
  EXPECT_THROW(ancien.Lire(u"SOUSMATIERE", HexCardinal(5) + HexCardinal(0) + HexCourte("Oral", 20), &lu), Exception);
  SousMatiereEssaiCreerMatiere(ancien.BaseXi.get(), 3);
  ancien.Lire(u"SOUSMATIERE", HexCardinal(5) + HexCardinal(3) + HexCourte("Oral", 20), &lu);
  EXPECT_EQ(lu.Libelle, u"Oral");

  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerSousMatieres);
  EXPECT_THROW(brut.Lire(u"SOUSMATIERE", HexCardinal(5) + HexCardinal(0) + HexCourteAnsi("Oral", 20) + "00" + "0000",
                         &lu),
               Exception);
}

TEST(NetTableTrv_SousMatiere, SuppressionClientIgnoreeHorsCarnetDeNotes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerSousMatieres);
  SousMatiereEssaiCreerMatiere(contexte.BaseXi.get(), 3);
  IPtr<IResultat> erreur;
  // Raw records, no row marker below 11.
  contexte.LireArticle(u"SOUSMATIERE", HexCardinal(6) + HexCardinal(3) + HexCourteAnsi("Ecrit", 20) + "01" + "0000",
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  const uint32_t numero = contexte.BaseXi->XiSousMatiere()->GetNumeroDIdent(6);
  ASSERT_NE(numero, 0u);
  TypeSousMatiere lu;
  contexte.BaseXi->XiSousMatiere()->LireArticle(numero, lu);
  EXPECT_EQ(lu.Libelle, u"Ecrit");
}

TEST(NetTableTrv_SousMatiere, SuppressionClientDuCarnetDeNotesLueSansErreur) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerSousMatieres, true);
  SousMatiereEssaiCreerMatiere(contexte.BaseXi.get(), 3);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"SOUSMATIERE", HexCardinal(6) + HexCardinal(3) + HexCourteAnsi("Ecrit", 20) + "01" + "0000",
                       erreur);
  // Created after the base of origin (its counter is 0): not recorded, and
  // the row is loaded.
  EXPECT_EQ(MessagesErreur(erreur), "");
  EXPECT_NE(contexte.BaseXi->XiSousMatiere()->GetNumeroDIdent(6), 0u);
}

TEST(NetTableTrv_SousMatiere, SuppressionClientEnregistreeDansLeCarnetDeNotes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerSousMatieres, true);
  SousMatiereEssaiCreerMatiere(contexte.BaseXi.get(), 3);
  TParametresTessarin* carnet = contexte.BaseXi->ParametresTessarin();
  ASSERT_NE(carnet, nullptr);
  carnet->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiSousMatiere", 10);
  IPtr<IResultat> erreur;
  // Ident 6: known to the base of origin, recorded; ident 12: created since.
  contexte.LireArticle(u"SOUSMATIERE", HexCardinal(6) + HexCardinal(3) + HexCourteAnsi("Ecrit", 20) + "01" + "0000",
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"SOUSMATIERE", HexCardinal(12) + HexCardinal(3) + HexCourteAnsi("Oral", 20) + "01" + "0000",
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"SOUSMATIERE", HexCardinal(7) + HexCardinal(3) + HexCourteAnsi("TP", 20) + "00" + "0000",
                       erreur);
  TXiClientServeur_* supprimes = carnet->GetArticlesSupprimes()->GetArticles(contexte.BaseXi->XiSousMatiere());
  ASSERT_NE(supprimes, nullptr);
  EXPECT_EQ(supprimes->NbArticles(), 1u);
  EXPECT_NE(supprimes->GetNumeroDIdent(6), 0u);
}

}  // namespace NetTableTrv_SousMatiereTest
