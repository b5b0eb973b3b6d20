#include "storage/structure/NetTableTrv_RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

namespace NetTableTrv_RelationPartiesDeClasseTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsPartiesDeClasse(TNetBase* ANetBase) { TInstanciateurRelationPartiesDeClasse::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_RelationPartiesDeClasse, OctetsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerRelationsPartiesDeClasse);
  EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONPARTIESDECLASSE"), "TNetRelationPartiesDeClasse");
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t classe = CreerLigneRelationEssai<TypeClasse>(base->XiClasse(), 30, [](TypeClasse& c) { c.Nom = u"6A"; });
  const uint32_t partie1 = CreerLigneRelationEssai<TypePartieDeClasse>(base->XiPartieDeClasse(), 31, [&](TypePartieDeClasse& p) {
    p.NumeroClasse = classe;
    p.Nom = u"G1";
  });
  const uint32_t partie2 = CreerLigneRelationEssai<TypePartieDeClasse>(base->XiPartieDeClasse(), 32, [&](TypePartieDeClasse& p) {
    p.NumeroClasse = classe;
    p.Nom = u"G2";
  });
  TypeRelationPartiesDeClasse relation{};
  relation.Ident = 8;
  relation.NumeroPartie1 = partie1;
  relation.NumeroPartie2 = partie2;
  relation.Obligatoire = true;
  relation.CreationManuelle = false;
  const std::string hex = contexte.Ecrire(u"RELATIONPARTIESDECLASSE", &relation);
  EXPECT_EQ(hex, HexCardinal(8) + HexCardinal(31) + HexCardinal(32) + "01" + "00");
  TypeRelationPartiesDeClasse lu{};
  contexte.Lire(u"RELATIONPARTIESDECLASSE", HexCardinal(8) + HexCardinal(32) + HexCardinal(31) + "00" + "01", &lu);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.NumeroPartie1, partie2);
  EXPECT_EQ(lu.NumeroPartie2, partie1);
  EXPECT_FALSE(lu.Obligatoire);
  EXPECT_TRUE(lu.CreationManuelle);
  EXPECT_THROW(contexte.Lire(u"RELATIONPARTIESDECLASSE", HexCardinal(8) + HexCardinal(32) + HexCardinal(0) + "00" + "01",
                             &lu),
               Exception);
}

}  // namespace NetTableTrv_RelationPartiesDeClasseTest
