// The forecast structures per level and subject: the eight-field unique key
// (the weekly duration included), the references and the empty subject
// refused once a base is read, the finders and the counts of classes and
// groups.
#include "tables/forecast/TableTrv_StructurePRV.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_StructurePRVTest {

namespace {

constexpr double kUneHeure = 1.0 / 24;

}  // namespace

TEST(TableTrv_StructurePRV, CleEtReferences) {
  TPrevisionnelStructuresEssai essai;
  TypeStructurePRV vide;
  vide.NombreClasses = 3;
  vide.Modalite = TypeModaliteDElection::Extra;
  vide.GenreDuree = gdpReduite;
  essai.Structures->InitialiserArticle(vide);
  EXPECT_EQ(vide.NombreClasses, 0u);
  EXPECT_EQ(vide.Modalite, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(vide.GenreDuree, gdpClasse);

  const uint32_t maths = essai.SP.CreerMatiere(u"MATHS");
  const uint32_t ponderation = essai.CreerPonderation(1);
  const uint32_t s1 = essai.CreerStructure(0, maths, maths, ponderation, kUneHeure);
  EXPECT_NE(s1, 0u);
  // Only the weekly duration differs.
  const uint32_t s2 = essai.CreerStructure(0, maths, maths, ponderation, 2 * kUneHeure);
  EXPECT_NE(s2, s1);
  EXPECT_THROW(essai.CreerStructure(0, maths, maths, ponderation, 2 * kUneHeure), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerStructure(0, 0, maths, ponderation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStructure(0, maths, 0, ponderation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStructure(0, maths, maths, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStructure(999, maths, maths, ponderation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStructure(0, maths, maths, ponderation, 1, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Ponderations->Supprimer(ponderation), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_StructurePRV, MatiereVideRefuseeApresLecture) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t matiereVide = essai.SP.CreerMatiere(u"");
  const uint32_t maths = essai.SP.CreerMatiere(u"MATHS");
  const uint32_t ponderation = essai.CreerPonderation(1);
  // Before a base is read, nothing is forbidden.
  EXPECT_NE(essai.CreerStructure(0, matiereVide, maths, ponderation), 0u);
  essai.SP.Matieres->SetNumeroMatiereVide(matiereVide);
  essai.Structures->DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerStructure(0, matiereVide, maths, ponderation, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStructure(0, maths, matiereVide, ponderation), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerStructure(0, maths, maths, ponderation), 0u);
}

TEST(TableTrv_StructurePRV, Recherches) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t sixieme = essai.SP.CreerNiveau(u"6EME", TypeOrigineCreationNiveau{});
  const uint32_t cinquieme = essai.SP.CreerNiveau(u"5EME", TypeOrigineCreationNiveau{});
  const uint32_t maths = essai.SP.CreerMatiere(u"MATHS");
  const uint32_t anglais = essai.SP.CreerMatiere(u"ANGLAIS");
  const uint32_t oral = essai.SP.CreerMatiere(u"ORAL");
  const uint32_t p1 = essai.CreerPonderation(1);
  const uint32_t p2 = essai.CreerPonderation(2);
  const uint32_t discipline = essai.CreerDiscipline(u"L0422");
  const uint32_t sAnglais = essai.CreerStructure(sixieme, anglais, oral, p2, kUneHeure, discipline);
  const uint32_t sMaths = essai.CreerStructure(sixieme, maths, maths, p1);
  const uint32_t sCinquieme = essai.CreerStructure(cinquieme, anglais, anglais, p1, kUneHeure, discipline);
  const uint32_t sAnglais2 = essai.CreerStructure(sixieme, anglais, anglais, p1);

  // By subject, modality, sub-subject...: maths was created first.
  EXPECT_EQ(TexteNumerosEssai(essai.Structures->NumerosStructuresDeNiveau(sixieme)),
            TexteNumerosEssai({sMaths, sAnglais2, sAnglais}));
  EXPECT_EQ(TexteNumerosEssai(essai.Structures->NumerosStructuresDeMatiere(anglais)),
            TexteNumerosEssai({sAnglais, sCinquieme, sAnglais2}));
  EXPECT_EQ(TexteNumerosEssai(essai.Structures->NumerosStructuresDeSousMatiere(oral)), TexteNumerosEssai({sAnglais}));
  EXPECT_EQ(TexteNumerosEssai(essai.Structures->NumerosStructuresDeDiscipline(discipline)),
            TexteNumerosEssai({sAnglais, sCinquieme}));
  EXPECT_EQ(TexteNumerosEssai(essai.Structures->NumerosStructuresDePonderation(p1)),
            TexteNumerosEssai({sMaths, sCinquieme, sAnglais2}));
  EXPECT_EQ(essai.Structures->NumerosStructuresDeNiveau(999).Count(), 0);

  TypeStructurePRV structure;
  essai.Structures->LireArticle(sMaths, structure);
  structure.NombreClasses = 4;
  structure.NombreGroupes = 7;
  essai.Structures->Modifier(sMaths, structure);
  EXPECT_EQ(essai.Structures->NombreDe(sMaths, false), 4u);
  EXPECT_EQ(essai.Structures->NombreDe(sMaths, true), 7u);
  EXPECT_EQ(essai.Structures->NombreDe(999, false), 0u);
  EXPECT_EQ(essai.Structures->NombreDe(999, true), 0u);
}

}  // namespace TableTrv_StructurePRVTest
