#include "storage/administrative-import/NetTableTrv_RelationMatiereMatiereGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

namespace NetTableTrv_RelationMatiereMatiereGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsMatiereMatiereGEP(TNetBase* ANetBase) {
  TInstanciateurRelationMatiereMatiereGEP::Instancier(ANetBase);
}

struct TLignesRelationMatiereMatiereGEP {
  uint32_t Matiere, MatiereGEP;
};

TLignesRelationMatiereMatiereGEP CreerLignesRelationMatiereMatiereGEP(TBaseXiTrvEssai* ABase) {
  const uint32_t etablissement = CreerLigneRelationEssai<TypeEtablissementBase>(ABase->XiEtablissementBase(), 3);
  return {CreerLigneRelationEssai<TypeMatiere>(ABase->XiMatiere(), 80, [](TypeMatiere& m) { m.Code = u"MATHS"; }),
          CreerLigneRelationEssai<TypeMatiereGEP>(
              ABase->XiMatiereGEP(), 81, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = etablissement; })};
}

struct CasClasseRelationMatiereMatiereGEP {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_RelationMatiereMatiereGEP, ClasseSelonProduitEtVersion) {
  const CasClasseRelationMatiereMatiereGEP cas[] = {
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {15}, "TNetRelationMatiereMatiereGEPTrvAvant20_0_0"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationMatiereMatiereGEP"},
      {PMK_QEL, {12}, "TNetRelationMatiereMatiereGEPTrvAvant20_0_0"},
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationMatiereMatiereGEP"},
  };
  for (const CasClasseRelationMatiereMatiereGEP& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerRelationsMatiereMatiereGEP);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONMATIEREMATIEREGEP"), c.Classe) << c.Classe;
  }
}

TEST(NetTableTrv_RelationMatiereMatiereGEP, OctetsCourantsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerRelationsMatiereMatiereGEP);
  const TLignesRelationMatiereMatiereGEP l = CreerLignesRelationMatiereMatiereGEP(contexte.BaseXi.get());
  TypeRelationMatiereMatiereGEP relation{};
  relation.Ident = 2;
  relation.NumeroMatiere = l.Matiere;
  relation.NumeroMatiereGEP = l.MatiereGEP;
  relation.CodeMatiereGEP = u"MATHS";
  relation.MatriculeMatiereGEP = u"061300";
  const std::string hex = contexte.Ecrire(u"RELATIONMATIEREMATIEREGEP", &relation);
  EXPECT_EQ(hex.substr(0, 24), HexCardinal(2) + HexCardinal(80) + HexCardinal(81));
  TypeRelationMatiereMatiereGEP lu{};
  contexte.Lire(u"RELATIONMATIEREMATIEREGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.NumeroMatiere, l.Matiere);
  EXPECT_EQ(lu.NumeroMatiereGEP, l.MatiereGEP);
  EXPECT_EQ(lu.CodeMatiereGEP, u"MATHS");
  EXPECT_EQ(lu.MatriculeMatiereGEP, u"061300");
  relation.NumeroMatiere = 0;
  EXPECT_THROW(contexte.Ecrire(u"RELATIONMATIEREMATIEREGEP", &relation), Exception);
}

TEST(NetTableTrv_RelationMatiereMatiereGEP, AvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerRelationsMatiereMatiereGEP);
  const TLignesRelationMatiereMatiereGEP l = CreerLignesRelationMatiereMatiereGEP(contexte.BaseXi.get());
  const std::string hex =
      HexCardinal(2) + HexCardinal(80) + HexCardinal(81) + HexCourte("MATHS", 6) + HexCourte("061300", 6);
  ASSERT_EQ(hex.size(), 2u * 40);
  TypeRelationMatiereMatiereGEP lu{};
  contexte.Lire(u"RELATIONMATIEREMATIEREGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.NumeroMatiere, l.Matiere);
  EXPECT_EQ(lu.NumeroMatiereGEP, l.MatiereGEP);
  EXPECT_EQ(lu.CodeMatiereGEP, u"MATHS");
  EXPECT_EQ(lu.MatriculeMatiereGEP, u"061300");
  // A damaged length (9 in a capacity of 6) is reported, not read past.
  std::string abime = hex;
  abime.replace(24, 4, "0900");
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONMATIEREMATIEREGEP", "41725469" + abime, erreur);
  EXPECT_NE(MessagesErreur(erreur).find("TypeChaineCourte6"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationMatiereMatiereGEPTest
