// The subjects of the MEF: defaults of a new relation, references and the
// empty subject, the finders of every index, the selections by discipline,
// group size and headcount, and the subjects of a relation and its mother.
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationMatiereMEFTest {

namespace {

class TableTrv_RelationMatiereMEFTest : public ::testing::Test {
 protected:
  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FMEF1 = F.CreerMEF(u"20010018110");
  uint32_t FMEF2 = F.CreerMEF(u"20010019110");
};

TEST_F(TableTrv_RelationMatiereMEFTest, NouvelleRelation) {
  TypeRelationMatiereMEF relation;
  relation.NumeroDiscipline = 4;
  relation.ModaliteDElection = TypeModaliteDElection::Extra;
  relation.Effectif = 12;
  F.RelationsMatiereMEF->InitialiserArticle(relation);
  EXPECT_EQ(relation.NumeroPonderation, F.PonderationParDefaut);
  EXPECT_EQ(relation.NumeroDiscipline, 0u);
  EXPECT_EQ(relation.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(relation.EffectifParGroupe, 15u);
  EXPECT_EQ(relation.Effectif, 0u);
  EXPECT_EQ(relation.NumeroRelationMere, 0u);
  EXPECT_FALSE(relation.Desactivee);
  // The forecast settings' group size of the moment.
  F.Previsionnel->SetNombreElevesParGroupeParDefaut(12);
  F.RelationsMatiereMEF->InitialiserArticle(relation);
  EXPECT_EQ(relation.EffectifParGroupe, 12u);
}

TEST_F(TableTrv_RelationMatiereMEFTest, References) {
  EXPECT_THROW(F.CreerRelationMatiereMEF(0, FMaths), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerRelationMatiereMEF(FMEF1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerRelationMatiereMEF(FMEF1, FMaths, false, [](auto& R) { R.NumeroPonderation = 0; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerRelationMatiereMEF(FMEF1, FMaths, false, [](auto& R) { R.NumeroDiscipline = 99; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerRelationMatiereMEF(FMEF1, FMaths, false, [](auto& R) { R.NumeroRelationMere = 99; }),
               EExceptionReferencementInvalide);
  const uint32_t sansMere = F.CreerRelationMatiereMEF(FMEF1, FMaths, false);
  EXPECT_NE(sansMere, 0u);
  EXPECT_THROW(F.Matieres->Supprimer(FMaths), EExceptionReferencementArticleSurSuppression);
  // The same subject, MEF and modality twice: the indexes are not unique.
  EXPECT_NE(F.CreerRelationMatiereMEF(FMEF1, FMaths, false), 0u);
}

TEST_F(TableTrv_RelationMatiereMEFTest, MatiereVideRefuseeApresLecture) {
  EXPECT_NE(F.CreerRelationMatiereMEF(FMEF1, F.MatiereVide), 0u);
  F.DeclarerValeursInterdites();
  EXPECT_THROW(F.CreerRelationMatiereMEF(FMEF1, F.MatiereVide), EExceptionReferencementInvalide);
}

TEST_F(TableTrv_RelationMatiereMEFTest, Trouveurs) {
  const uint32_t lettres = F.CreerDiscipline(u"LETTRES");
  const uint32_t demi = F.CreerPonderation(1, 2);
  const uint32_t r1 = F.CreerRelationMatiereMEF(FMEF2, FMaths, true, [&](auto& R) {
    R.Effectif = 20;
    R.NumeroDiscipline = lettres;
  });
  const uint32_t r2 = F.CreerRelationMatiereMEF(FMEF1, FAnglais, true, [&](auto& R) {
    R.Effectif = 20;
    R.NumeroPonderation = demi;
    R.EffectifParGroupe = 10;
  });
  const uint32_t r3 = F.CreerRelationMatiereMEF(FMEF1, FMaths, true, [&](auto& R) { R.Effectif = 8; });
  const uint32_t r4 = F.CreerRelationMatiereMEF(FMEF1, FMaths, true, [&](auto& R) {
    R.Effectif = 20;
    R.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    R.NumeroDiscipline = lettres;
  });
  // By MEF, then modality, then mother.
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMatiere(FMaths)),
            TexteNumerosEssai({r3, r4, r1}));
  // By subject (MATHS first), modality, weighting, durations.
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMEF(FMEF1)), TexteNumerosEssai({r3, r4, r2}));
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMEFDEffectif(FMEF1, 20)),
            TexteNumerosEssai({r4, r2}));
  EXPECT_EQ(F.RelationsMatiereMEF->NumerosRelationsDeMEFDEffectif(FMEF1, 7).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeDiscipline(lettres)),
            TexteNumerosEssai({r1, r4}));
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDePonderation(demi)), TexteNumerosEssai({r2}));
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMatiereEtDiscipline(FMaths, lettres)),
            TexteNumerosEssai({r4, r1}));
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMatiereEtDiscipline(FMaths, 0)),
            TexteNumerosEssai({r3}));
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosRelationsDeMatiereDEffectifParGroupe(FMaths, 15)),
            TexteNumerosEssai({r3, r4, r1}));
  EXPECT_EQ(F.RelationsMatiereMEF->NumerosRelationsDeMatiereDEffectifParGroupe(FMaths, 10).Count(), 0);
  // One entry per relation: MEF1 twice.
  EXPECT_EQ(TexteNumerosEssai(F.RelationsMatiereMEF->NumerosMEFDeMatiere(FMaths)),
            TexteNumerosEssai({FMEF1, FMEF1, FMEF2}));
}

TEST_F(TableTrv_RelationMatiereMEFTest, MatieresDeRelation) {
  const uint32_t mere = F.CreerRelationMatiereMEF(FMEF1, FMaths);
  const uint32_t fille = F.CreerRelationFille(mere, FAnglais);
  const uint32_t orpheline = F.CreerRelationMatiereMEF(FMEF1, FAnglais, false);
  const struct {
    const char* Nom;
    uint32_t Relation, MatiereMere, Matiere;
  } kCas[] = {
      {"mere", mere, FMaths, FMaths},
      {"fille", fille, FMaths, FAnglais},
      {"sans mere", orpheline, FAnglais, FAnglais},
      {"inexistante", 99, 0, 0},
  };
  for (const auto& c : kCas) {
    uint32_t matiereMere = 77, matiere = 77;
    F.RelationsMatiereMEF->GetMatieresDeRelation(c.Relation, matiereMere, matiere);
    EXPECT_EQ(matiereMere, c.MatiereMere) << c.Nom;
    EXPECT_EQ(matiere, c.Matiere) << c.Nom;
  }
}

}  // namespace

}  // namespace TableTrv_RelationMatiereMEFTest
