#include "storage/administrative-import/NetTableTrv_RelationProfesseurProfesseurGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

namespace NetTableTrv_RelationProfesseurProfesseurGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsProfesseurProfesseurGEP(TNetBase* ANetBase) {
  TInstanciateurRelationProfesseurProfesseurGEP::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_RelationProfesseurProfesseurGEP, OctetsCourantsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerRelationsProfesseurProfesseurGEP);
  EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONPROFESSEURPROFESSEURGEP"), "TNetRelationProfesseurProfesseurGEP");
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t professeur =
      CreerLigneRelationEssai<TypeProfesseur>(base->XiProfesseur(), 90, [](TypeProfesseur& p) { p.Nom = u"DURAND"; });
  const uint32_t professeurGEP = CreerLigneRelationEssai<TypeProfesseurGEP>(base->XiProfesseurGEP(), 91);
  TypeRelationProfesseurProfesseurGEP relation{};
  relation.Ident = 3;
  relation.NumeroProfesseur = professeur;
  relation.NumeroProfesseurGEP = professeurGEP;
  relation.NumeroIndividuGEP = u"12345";
  const std::string hex = contexte.Ecrire(u"RELATIONPROFESSEURPROFESSEURGEP", &relation);
  EXPECT_EQ(hex.substr(0, 24), HexCardinal(3) + HexCardinal(90) + HexCardinal(91));
  TypeRelationProfesseurProfesseurGEP lu{};
  contexte.Lire(u"RELATIONPROFESSEURPROFESSEURGEP", hex, &lu);
  EXPECT_EQ(lu.NumeroProfesseur, professeur);
  EXPECT_EQ(lu.NumeroProfesseurGEP, professeurGEP);
  EXPECT_EQ(lu.NumeroIndividuGEP, u"12345");
}

TEST(NetTableTrv_RelationProfesseurProfesseurGEP, EmploiDuTempsAvantTarvik) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerRelationsProfesseurProfesseurGEP);
  EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONPROFESSEURPROFESSEURGEP"),
            "TNetRelationProfesseurProfesseurGEPQELAvantTarvik");
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t professeur =
      CreerLigneRelationEssai<TypeProfesseur>(base->XiProfesseur(), 90, [](TypeProfesseur& p) { p.Nom = u"DURAND"; });
  const uint32_t professeurGEP = CreerLigneRelationEssai<TypeProfesseurGEP>(base->XiProfesseurGEP(), 91);
  const std::string hex = HexCardinal(3) + HexCardinal(90) + HexCardinal(91) + HexCourte("A1234", 10) + "0000";
  ASSERT_EQ(hex.size(), 2u * 36);
  TypeRelationProfesseurProfesseurGEP lu{};
  contexte.Lire(u"RELATIONPROFESSEURPROFESSEURGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroProfesseur, professeur);
  EXPECT_EQ(lu.NumeroProfesseurGEP, professeurGEP);
  EXPECT_EQ(lu.NumeroIndividuGEP, u"A1234");
  EXPECT_THROW(contexte.Lire(u"RELATIONPROFESSEURPROFESSEURGEP",
                             HexCardinal(3) + HexCardinal(92) + HexCardinal(91) + HexCourte("A1234", 10) + "0000", &lu),
               Exception);
}

}  // namespace NetTableTrv_RelationProfesseurProfesseurGEPTest
