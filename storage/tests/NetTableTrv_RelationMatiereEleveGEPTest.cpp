#include "storage/administrative-import/NetTableTrv_RelationMatiereEleveGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

namespace NetTableTrv_RelationMatiereEleveGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsMatiereEleveGEP(TNetBase* ANetBase) { TInstanciateurRelationMatiereEleveGEP::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_RelationMatiereEleveGEP, ExistenceSelonProduit) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({19}), DeclarerRelationsMatiereEleveGEP)
                .ClasseNetXi(u"RELATIONMATIEREELEVEGEP"),
            "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({20, 0, 0, 0}), DeclarerRelationsMatiereEleveGEP)
                .ClasseNetXi(u"RELATIONMATIEREELEVEGEP"),
            "TNetRelationMatiereEleveGEP");
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({15}), DeclarerRelationsMatiereEleveGEP)
                .ClasseNetXi(u"RELATIONMATIEREELEVEGEP"),
            "TNetRelationMatiereEleveGEP");
}

TEST(NetTableTrv_RelationMatiereEleveGEP, OctetsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerRelationsMatiereEleveGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t etablissement = CreerLigneRelationEssai<TypeEtablissementBase>(base->XiEtablissementBase(), 3);
  const uint32_t eleve = CreerLigneRelationEssai<TypeEleveGEP>(base->XiEleveGEP(), 11);
  const uint32_t matiere = CreerLigneRelationEssai<TypeMatiereGEP>(
      base->XiMatiereGEP(), 12, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = etablissement; });
  TypeRelationMatiereEleveGEP relation{};
  relation.Ident = 5;
  relation.Rang = 2;
  relation.NumeroEleveGEP = eleve;
  relation.NumeroMatiereGEP = matiere;
  relation.ModaliteDElection = TypeModaliteDElection::Facultative;
  const std::string hex = contexte.Ecrire(u"RELATIONMATIEREELEVEGEP", &relation);
  EXPECT_EQ(hex, HexCardinal(5) + HexCardinal(2) + HexCardinal(11) + HexCardinal(12) + "03");
  TypeRelationMatiereEleveGEP lu{};
  contexte.Lire(u"RELATIONMATIEREELEVEGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Rang, 2u);
  EXPECT_EQ(lu.NumeroEleveGEP, eleve);
  EXPECT_EQ(lu.NumeroMatiereGEP, matiere);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Facultative);
  // Both references are required.
  EXPECT_THROW(contexte.Lire(u"RELATIONMATIEREELEVEGEP",
                             HexCardinal(5) + HexCardinal(2) + HexCardinal(99) + HexCardinal(12) + "03", &lu),
               Exception);
}

}  // namespace NetTableTrv_RelationMatiereEleveGEPTest
