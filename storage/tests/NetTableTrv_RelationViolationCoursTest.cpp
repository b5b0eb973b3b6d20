#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/timetable/NetTableTrv_RelationViolationCours.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace NetTableTrv_RelationViolationCoursTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationViolationCoursEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationViolationCours::Instancier(ANetBase);
}

// The base of the product and version given, with a violation, a course
// whose parent course is linked, and an accomplice course without parent.
struct TRelationViolationCoursEssai {
  TRelationViolationCoursEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationViolationCoursEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroCours = CreerLigne(*base->XiCours(), Cours);
    NumeroPere = CreerLigne(*base->XiCours(), Pere);
    NumeroComplice = CreerLigne(*base->XiCours(), Complice);
    NumeroViolation = CreerLigne(*base->XiViolation(), Violation);
    TypeRelationCours lien{};
    lien.NumeroCoursPere = NumeroPere;
    lien.NumeroCoursFils = NumeroCours;
    CreerLigne(*base->XiRelationCours(), lien);
  }
  TNetRelationViolationCours* Net() const {
    return dynamic_cast<TNetRelationViolationCours*>(Contexte.NetXi(u"RELATIONVIOLATIONCOURS"));
  }

  TContexteMatieresEssai Contexte;
  TypeCours Cours{}, Pere{}, Complice{};
  TypeViolation Violation{};
  uint32_t NumeroCours = 0, NumeroPere = 0, NumeroComplice = 0, NumeroViolation = 0;
};

TypeQuantiteViolation RelationViolationCoursEssaiQuantite() {
  TypeQuantiteViolation quantite{};
  for (uint8_t i = 0; i < 21; ++i) quantite.Octets[i] = static_cast<uint8_t>(i + 1);
  return quantite;
}

}  // namespace

TEST(NetTableTrv_RelationViolationCours, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationViolationCours"},
                     {PMK_QEL, {16}, "TNetRelationViolationCours"},
                     {PMK_VIRAMEL, {19}, "nil"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationViolationCours"}};
  for (const Cas& c : cas) {
    TRelationViolationCoursEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONVIOLATIONCOURS"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationViolationCours, EnregistrementOctetsEtParents) {
  TRelationViolationCoursEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationViolationCours relation{};
  relation.Ident = 9;
  relation.FNumeroCours = essai.NumeroCours;
  relation.FNumeroViolation = essai.NumeroViolation;
  relation.FNumeroCoursPere = 77;
  relation.FDomaineVioleSiCoursAbsent = TypeDomaine::DepuisImage(0x6);
  relation.FContribution.FNumeroCompliceEsclave = essai.NumeroComplice;
  relation.FContribution.FNumeroPereDeCompliceEsclave = 78;
  relation.FContribution.FDomaineContribue = DomaineComplet;
  relation.FContribution.FQuantiteContribuee = RelationViolationCoursEssaiQuantite();
  // The parents are not stored.
  const std::string hex = "09000000" + HexCardinal(essai.Cours.Ident) + HexCardinal(essai.Violation.Ident) +
                          "0600000000000000" + HexCardinal(essai.Complice.Ident) + "FEFFFFFFFFFF1F00" +
                          "0102030405060708090A0B0C0D0E0F101112131415";
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONVIOLATIONCOURS", &relation), hex);
  TypeRelationViolationCours lu{};
  essai.Contexte.Lire(u"RELATIONVIOLATIONCOURS", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.FNumeroCours, essai.NumeroCours);
  EXPECT_EQ(lu.FNumeroViolation, essai.NumeroViolation);
  EXPECT_EQ(lu.FDomaineVioleSiCoursAbsent.Image(), 0x6u);
  EXPECT_EQ(lu.FContribution.FNumeroCompliceEsclave, essai.NumeroComplice);
  EXPECT_EQ(lu.FContribution.FDomaineContribue.Image(), DomaineComplet.Image());
  for (int i = 0; i < 21; ++i) EXPECT_EQ(lu.FContribution.FQuantiteContribuee.Octets[i], i + 1) << i;
  // The course's parent from the course links; the accomplice has none, so
  // it is its own parent.
  EXPECT_EQ(lu.FNumeroCoursPere, essai.NumeroPere);
  EXPECT_EQ(lu.FContribution.FNumeroPereDeCompliceEsclave, essai.NumeroComplice);
}

TEST(NetTableTrv_RelationViolationCours, SansCompliceEtReferencesManquantes) {
  TRelationViolationCoursEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TNetRelationViolationCours* net = essai.Net();
  ASSERT_NE(net, nullptr);
  TypeNetRelationViolationCours stocke{};
  stocke.Ident = 4;
  stocke.FIdentCours = essai.Pere.Ident;
  stocke.FIdentViolation = essai.Violation.Ident;
  TypeRelationViolationCours lu{};
  lu.FContribution.FNumeroPereDeCompliceEsclave = 5;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(erreur, nullptr) << MessagesErreur(erreur);
  EXPECT_EQ(lu.FNumeroCours, essai.NumeroPere);
  EXPECT_EQ(lu.FNumeroCoursPere, essai.NumeroPere);
  EXPECT_EQ(lu.FContribution.FNumeroCompliceEsclave, 0u);
  EXPECT_EQ(lu.FContribution.FNumeroPereDeCompliceEsclave, 0u);
  // A missing course and violation: reported, the row read without them.
  stocke.FIdentCours = 777;
  stocke.FIdentViolation = 778;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.FNumeroCours, 0u);
  EXPECT_EQ(lu.FNumeroViolation, 0u);
  EXPECT_NE(messages.find("TXiCours - IDENT = 777"), std::string::npos) << messages;
  EXPECT_NE(messages.find("TXiViolation - IDENT = 778"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationViolationCours, CommandeDeSuppression) {
  TRelationViolationCoursEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TNetRelationViolationCours* net = essai.Net();
  ASSERT_NE(net, nullptr);
  TypeNetRelationViolationCours stocke{};
  stocke.Ident = 4;
  stocke.FIdentCours = essai.Cours.Ident;
  stocke.FIdentViolation = essai.Violation.Ident;
  TypeRelationViolationCours lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.FNumeroCours, 0u);
  // Written, the deletion carries the ident alone.
  TypeRelationViolationCours relation{};
  relation.Ident = 6;
  relation.FNumeroCours = essai.NumeroCours;
  relation.FNumeroViolation = essai.NumeroViolation;
  TypeNetRelationViolationCours ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(ecrit.Ident, 6u);
  EXPECT_EQ(ecrit.FIdentCours, 0u);
  EXPECT_EQ(ecrit.FIdentViolation, 0u);
}

}  // namespace NetTableTrv_RelationViolationCoursTest
