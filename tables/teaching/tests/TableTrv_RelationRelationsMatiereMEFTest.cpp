// The mother-to-daughter links of subject-MEF relations: one mother per
// daughter, the finders, the mother and daughter tests, and the relations of
// a MEF with or without mothers and deactivated relations.
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationRelationsMatiereMEFTest {

namespace {

class TableTrv_RelationRelationsMatiereMEFTest : public ::testing::Test {
 protected:
  uint32_t Lier(uint32_t AMere, uint32_t AFille) {
    TypeRelationRelationsMatiereMEF lien;
    F.RelationsRelations->InitialiserArticle(lien);
    lien.NumeroRelationMere = AMere;
    lien.NumeroRelationFille = AFille;
    return F.RelationsRelations->Creer(lien);
  }

  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FEspagnol = F.CreerMatiere(u"ESPAGNOL");
  uint32_t FMEF = F.CreerMEF(u"20010018110");
};

TEST_F(TableTrv_RelationRelationsMatiereMEFTest, UneMereParFille) {
  const uint32_t mere1 = F.CreerRelationMatiereMEF(FMEF, FMaths);
  const uint32_t mere2 = F.CreerRelationMatiereMEF(FMEF, FAnglais);
  const uint32_t fille = F.CreerRelationFille(mere1, FEspagnol);
  EXPECT_THROW(Lier(mere2, fille), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(0, mere2), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(mere2, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(F.RelationsMatiereMEF->Supprimer(fille), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationRelationsMatiereMEFTest, Trouveurs) {
  const uint32_t mere = F.CreerRelationMatiereMEF(FMEF, FMaths);
  const uint32_t fille1 = F.CreerRelationFille(mere, FEspagnol);
  const uint32_t fille2 = F.CreerRelationFille(mere, FAnglais);
  const uint32_t lien1 = F.RelationsRelations->NumeroRelationDeFille(fille1);
  const uint32_t lien2 = F.RelationsRelations->NumeroRelationDeFille(fille2);
  EXPECT_NE(lien1, 0u);
  EXPECT_NE(lien2, 0u);
  EXPECT_EQ(F.RelationsRelations->NumeroRelationDeFille(mere), 0u);
  EXPECT_EQ(TexteNumerosEssai(F.RelationsRelations->NumerosRelationsDeMere(mere)), TexteNumerosEssai({lien1, lien2}));
  EXPECT_EQ(F.RelationsRelations->NombreRelationsFilles(mere), 2);
  EXPECT_EQ(F.RelationsRelations->NombreRelationsFilles(fille1), 0);
}

TEST_F(TableTrv_RelationRelationsMatiereMEFTest, MeresEtFillesSansFille) {
  const uint32_t mere = F.CreerRelationMatiereMEF(FMEF, FMaths);
  const uint32_t fille = F.CreerRelationFille(mere, FEspagnol);
  const uint32_t seule = F.CreerRelationMatiereMEF(FMEF, FAnglais);
  const uint32_t desactivee =
      F.CreerRelationMatiereMEF(FMEF, FEspagnol, true, [](auto& R) { R.Desactivee = true; });
  const uint32_t sansMere = F.CreerRelationMatiereMEF(FMEF, FAnglais, false);
  const struct {
    const char* Nom;
    uint32_t Relation;
    bool MereSansFille, ActiveSansFille;
  } kCas[] = {
      {"mere avec fille", mere, false, false},
      {"fille", fille, false, true},
      {"seule", seule, true, true},
      {"desactivee", desactivee, true, false},
      {"sans mere", sansMere, false, true},
      {"inexistante", 99, false, false},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(F.RelationsRelations->EstRelationMereSansFille(c.Relation), c.MereSansFille) << c.Nom;
    EXPECT_EQ(F.RelationsRelations->EstRelationActiveSansFille(c.Relation), c.ActiveSansFille) << c.Nom;
  }
}

TEST_F(TableTrv_RelationRelationsMatiereMEFTest, RelationsMatiereMEFDeMEF) {
  const uint32_t autreMEF = F.CreerMEF(u"20010019110");
  const uint32_t mere = F.CreerRelationMatiereMEF(FMEF, FMaths);
  const uint32_t fille = F.CreerRelationFille(mere, FEspagnol);
  const uint32_t seule = F.CreerRelationMatiereMEF(FMEF, FAnglais);
  const uint32_t desactivee =
      F.CreerRelationMatiereMEF(FMEF, FEspagnol, true, [](auto& R) { R.Desactivee = true; });
  F.CreerRelationMatiereMEF(autreMEF, FMaths);
  const struct {
    bool AvecMeres, AvecDesactivees;
    std::initializer_list<uint32_t> Attendues;
  } kCas[] = {
      {false, false, {fille, seule}},
      {true, false, {mere, fille, seule}},
      {false, true, {fille, seule, desactivee}},
      {true, true, {mere, fille, seule, desactivee}},
  };
  for (const auto& c : kCas) {
    TypeEnsembleCardinal ensemble;
    ensemble.Ajouter(77);
    F.RelationsRelations->NumerosRelationsMatiereMEFDeMEF(FMEF, c.AvecMeres, c.AvecDesactivees, ensemble);
    EXPECT_EQ(TexteNumerosEssai(ensemble), TexteNumerosEssai(c.Attendues)) << c.AvecMeres << c.AvecDesactivees;
  }
  TypeEnsembleCardinal vide;
  F.RelationsRelations->NumerosRelationsMatiereMEFDeMEF(99, true, true, vide);
  EXPECT_EQ(vide.Count(), 0);
}

}  // namespace

}  // namespace TableTrv_RelationRelationsMatiereMEFTest
