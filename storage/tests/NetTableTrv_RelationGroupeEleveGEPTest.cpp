#include "storage/administrative-import/NetTableTrv_RelationGroupeEleveGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

namespace NetTableTrv_RelationGroupeEleveGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsGroupeEleveGEP(TNetBase* ANetBase) { TInstanciateurRelationGroupeEleveGEP::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_RelationGroupeEleveGEP, OctetsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({20, 1, 0, 0}), DeclarerRelationsGroupeEleveGEP);
  EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONGROUPEELEVEGEP"), "TNetRelationGroupeEleveGEP");
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t eleve = CreerLigneRelationEssai<TypeEleveGEP>(base->XiEleveGEP(), 21);
  const uint32_t groupe = CreerLigneRelationEssai<TypeGroupeGEP>(base->XiGroupeGEP(), 22);
  TypeRelationGroupeEleveGEP relation{};
  relation.Ident = 7;
  relation.NumeroEleveGEP = eleve;
  relation.NumeroGroupeGEP = groupe;
  const std::string hex = contexte.Ecrire(u"RELATIONGROUPEELEVEGEP", &relation);
  EXPECT_EQ(hex, HexCardinal(7) + HexCardinal(21) + HexCardinal(22));
  TypeRelationGroupeEleveGEP lu{};
  contexte.Lire(u"RELATIONGROUPEELEVEGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.NumeroEleveGEP, eleve);
  EXPECT_EQ(lu.NumeroGroupeGEP, groupe);
  // A group that does not exist.
  EXPECT_THROW(contexte.Lire(u"RELATIONGROUPEELEVEGEP", HexCardinal(7) + HexCardinal(21) + HexCardinal(23), &lu),
               Exception);
  relation.NumeroGroupeGEP = 0;
  EXPECT_THROW(contexte.Ecrire(u"RELATIONGROUPEELEVEGEP", &relation), Exception);
}

}  // namespace NetTableTrv_RelationGroupeEleveGEPTest
