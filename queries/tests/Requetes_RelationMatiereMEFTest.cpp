#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

namespace Requetes_RelationMatiereMEFTest {

namespace {

const TypeDuree cUneHeure{1.0 / 24};

class Requetes_RelationMatiereMEFTest : public ::testing::Test {
 protected:
  Requetes_RelationMatiereMEFTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiRelationMatiereMEF(), Base->XiRelationRelationsMatiereMEF(), Base->XiMEF(),
                 Base->XiStructurePRV()) {
    TypeMEF mef{};
    mef.Code = u"MEF1";
    mef.NumeroNiveau = 7;
    MEFAvecNiveau = CreerLigne(*Base->XiMEF(), mef);
    mef.Code = u"MEF2";
    mef.NumeroNiveau = 0;
    MEFSansNiveau = CreerLigne(*Base->XiMEF(), mef);
  }

  uint32_t Relation(uint32_t AMEF, TypeDuree AClasse, TypeDuree ADedoublee, TypeDuree AReduite,
                    bool ADesactivee = false) {
    TypeRelationMatiereMEF relation{};
    relation.NumeroMEF = AMEF;
    relation.NumeroMatiere = Base->XiRelationMatiereMEF()->DernierIdent() + 1;
    relation.DureeClasseEtablissement = AClasse;
    relation.DureeDedoubleeEtablissement = ADedoublee;
    relation.DureeReduiteEtablissement = AReduite;
    relation.Desactivee = Boolean(ADesactivee);
    return CreerLigne(*Base->XiRelationMatiereMEF(), relation);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesRelationMatiereMEF Requetes;
  uint32_t MEFAvecNiveau = 0, MEFSansNiveau = 0;
};

TEST_F(Requetes_RelationMatiereMEFTest, RelationDoitAvoirStructure) {
  const TypeDuree zero{};
  EXPECT_TRUE(Requetes.RelationDoitAvoirStructure(Relation(MEFAvecNiveau, zero, zero, cUneHeure)));
  // Three establishment durations of zero.
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(Relation(MEFAvecNiveau, zero, zero, zero)));
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(Relation(MEFAvecNiveau, cUneHeure, zero, zero, true)));
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(Relation(MEFSansNiveau, cUneHeure, zero, zero)));
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(Relation(MEFAvecNiveau + 10, cUneHeure, zero, zero)));
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(0));
  // A mother relation with a daughter.
  const uint32_t mere = Relation(MEFAvecNiveau, cUneHeure, cUneHeure, zero);
  TypeRelationRelationsMatiereMEF lien{};
  lien.NumeroRelationMere = mere;
  lien.NumeroRelationFille = Relation(MEFAvecNiveau, cUneHeure, zero, zero);
  CreerLigne(*Base->XiRelationRelationsMatiereMEF(), lien);
  EXPECT_FALSE(Requetes.RelationDoitAvoirStructure(mere));
  EXPECT_TRUE(Requetes.RelationDoitAvoirStructure(lien.NumeroRelationFille));
}

// The forecast takes an active relation with durations and a MEF with a
// level unless it is another relation's daughter; a mother keeps it.
TEST_F(Requetes_RelationMatiereMEFTest, EstRelationPrevisionnelle) {
  const TypeDuree zero{};
  const uint32_t mere = Relation(MEFAvecNiveau, cUneHeure, cUneHeure, zero);
  const uint32_t fille = Relation(MEFAvecNiveau, cUneHeure, zero, zero);
  TypeRelationRelationsMatiereMEF lien{};
  lien.NumeroRelationMere = mere;
  lien.NumeroRelationFille = fille;
  CreerLigne(*Base->XiRelationRelationsMatiereMEF(), lien);
  // A relation that names another as its mother, without a pair row.
  const uint32_t nommeeFille = Relation(MEFAvecNiveau, cUneHeure, zero, zero);
  TypeRelationMatiereMEF relation = *RecordSiExiste(*Base->XiRelationMatiereMEF(), nommeeFille);
  relation.NumeroRelationMere = mere;
  Base->XiRelationMatiereMEF()->Modifier(nommeeFille, &relation);
  // A relation that names itself as its mother.
  const uint32_t propreMere = Relation(MEFAvecNiveau, zero, cUneHeure, zero);
  relation = *RecordSiExiste(*Base->XiRelationMatiereMEF(), propreMere);
  relation.NumeroRelationMere = propreMere;
  Base->XiRelationMatiereMEF()->Modifier(propreMere, &relation);
  const struct {
    const char* Nom;
    uint32_t Relation;
    bool Attendu;
  } cas[] = {
      {"avec duree et niveau", Relation(MEFAvecNiveau, zero, zero, cUneHeure), true},
      {"durees nulles", Relation(MEFAvecNiveau, zero, zero, zero), false},
      {"desactivee", Relation(MEFAvecNiveau, cUneHeure, zero, zero, true), false},
      {"MEF sans niveau", Relation(MEFSansNiveau, cUneHeure, zero, zero), false},
      {"MEF absent", Relation(MEFAvecNiveau + 10, cUneHeure, zero, zero), false},
      {"numero 0", 0, false},
      {"mere avec fille", mere, true},
      {"fille d'un couple", fille, false},
      {"fille nommee", nommeeFille, false},
      {"sa propre mere", propreMere, true},
  };
  for (const auto& c : cas) EXPECT_EQ(Requetes.EstRelationPrevisionnelle(c.Relation), c.Attendu) << c.Nom;
}

}  // namespace

}  // namespace Requetes_RelationMatiereMEFTest
