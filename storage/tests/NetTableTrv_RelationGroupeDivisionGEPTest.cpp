#include "storage/administrative-import/NetTableTrv_RelationGroupeDivisionGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

namespace NetTableTrv_RelationGroupeDivisionGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsGroupeDivisionGEP(TNetBase* ANetBase) {
  TInstanciateurRelationGroupeDivisionGEP::Instancier(ANetBase);
}

std::string RelationGroupeDivisionGEPEssai(const std::string& AGenre, uint32_t AIdentGroupe, uint32_t AIdentDivision) {
  return HexCardinal(6) + AGenre + HexCardinal(AIdentGroupe) + HexCardinal(AIdentDivision);
}

}  // namespace

// The genre chooses the table of the first element, both ways; the same
// ident names a group or a division.
TEST(NetTableTrv_RelationGroupeDivisionGEP, GenreChoisitLaTable) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerRelationsGroupeDivisionGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t groupe = CreerLigneRelationEssai<TypeGroupeGEP>(base->XiGroupeGEP(), 61);
  const uint32_t division =
      CreerLigneRelationEssai<TypeDivisionGEP>(base->XiDivisionGEP(), 62, [](TypeDivisionGEP& d) { d.Nom = u"3A"; });
  const uint32_t partie =
      CreerLigneRelationEssai<TypeDivisionGEP>(base->XiDivisionGEP(), 63, [](TypeDivisionGEP& d) { d.Nom = u"3A1"; });
  ASSERT_NE(partie, 0u);

  TypeRelationGroupeDivisionGEP relation{};
  relation.Ident = 6;
  relation.GenreRelationRessourceGEP = tgr_GroupeComposante;
  relation.NumeroGroupe = groupe;
  relation.NumeroDivision = division;
  std::string hex;
  EXPECT_NO_THROW(hex = contexte.Ecrire(u"RELATIONGROUPEDIVISIONGEP", &relation));
  EXPECT_EQ(hex, RelationGroupeDivisionGEPEssai("01", 61, 62));
  relation.GenreRelationRessourceGEP = tgr_ClassePartie;
  relation.NumeroGroupe = partie;
  EXPECT_NO_THROW(hex = contexte.Ecrire(u"RELATIONGROUPEDIVISIONGEP", &relation));
  EXPECT_EQ(hex, RelationGroupeDivisionGEPEssai("00", 63, 62));

  TypeRelationGroupeDivisionGEP lu{};
  contexte.Lire(u"RELATIONGROUPEDIVISIONGEP", RelationGroupeDivisionGEPEssai("01", 61, 62), &lu);
  EXPECT_EQ(lu.GenreRelationRessourceGEP, tgr_GroupeComposante);
  EXPECT_EQ(lu.NumeroGroupe, groupe);
  EXPECT_EQ(lu.NumeroDivision, division);
  contexte.Lire(u"RELATIONGROUPEDIVISIONGEP", RelationGroupeDivisionGEPEssai("00", 63, 62), &lu);
  EXPECT_EQ(lu.GenreRelationRessourceGEP, tgr_ClassePartie);
  EXPECT_EQ(lu.NumeroGroupe, partie);
  EXPECT_THROW(contexte.Lire(u"RELATIONGROUPEDIVISIONGEP", RelationGroupeDivisionGEPEssai("00", 61, 62), &lu), Exception);
}

TEST(NetTableTrv_RelationGroupeDivisionGEP, GenreInconnuSignale) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerRelationsGroupeDivisionGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  CreerLigneRelationEssai<TypeDivisionGEP>(base->XiDivisionGEP(), 62, [](TypeDivisionGEP& d) { d.Nom = u"3A"; });
  CreerLigneRelationEssai<TypeDivisionGEP>(base->XiDivisionGEP(), 63, [](TypeDivisionGEP& d) { d.Nom = u"3A1"; });
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONGROUPEDIVISIONGEP", "41725469" + RelationGroupeDivisionGEPEssai("07", 63, 62), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Valeur 7 inconnue"), std::string::npos) << MessagesErreur(erreur);
  // The row is still loaded, as a division part.
  ASSERT_EQ(base->XiRelationGroupeDivisionGEP()->NbArticles(), 1u);
}

}  // namespace NetTableTrv_RelationGroupeDivisionGEPTest
