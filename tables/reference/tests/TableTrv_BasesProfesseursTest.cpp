// The teachers' offline bases: the teacher must exist, one row per teacher,
// generation and export date, the latest import first in index 2.
#include "tables/people/TableTrv_BasesProfesseurs.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"

namespace TableTrv_BasesProfesseursTest {

namespace {

struct TBasesProfesseursEssai {
  TBasesProfesseursEssai() : Bases(Essai.Professeurs.get()) {
    Bases.DeclarerReferences();
    Essai.CreerArticlesInitiaux();
    Prof = Essai.CreerProfesseur(u"DUPONT", u"Jean");
  }
  uint32_t Creer(uint32_t AProfesseur, uint32_t AGeneration, TDateTime AExport, TDateTime AImport) {
    TypeBasesProfesseurs base;
    Bases.InitialiserArticle(base);
    base.NumeroProfesseur = AProfesseur;
    base.NoGeneration = AGeneration;
    base.Vecteur = VBP_Email;
    base.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
    base.InfosRecuperees[ImportBaseProfesseur].Date = AImport;
    base.InfosRecuperees[ImportBaseProfesseur].NbNotes = 12;
    return Bases.Creer(base);
  }
  TBaseProfesseursEssai Essai;
  TXiBasesProfesseurs Bases;
  uint32_t Prof = 0;
};

}  // namespace

TEST(TableTrv_BasesProfesseurs, CleUniqueEtReference) {
  TBasesProfesseursEssai e;
  const uint32_t a = e.Creer(e.Prof, 1, 100, 110);
  // Same teacher and generation, another export date: both coexist.
  const uint32_t b = e.Creer(e.Prof, 1, 200, 105);
  EXPECT_NE(a, b);
  EXPECT_THROW(e.Creer(e.Prof, 1, 200, 300), EExceptionCreationImpossible);
  EXPECT_THROW(e.Creer(0, 1, 1, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(e.Creer(999, 1, 1, 1), EExceptionReferencementInvalide);
  TypeBasesProfesseurs lue;
  e.Bases.LireArticle(a, lue);
  EXPECT_EQ(lue.InfosRecuperees[ImportBaseProfesseur].NbNotes, 12u);

  const TypeListeCardinal bases = e.Bases.GetBasesDeProfesseur(e.Prof);
  ASSERT_EQ(bases.Count(), 2);
  EXPECT_EQ(bases.Element(0), a);
  EXPECT_EQ(bases.Element(1), b);
  EXPECT_EQ(e.Bases.GetBasesDeProfesseur(e.Prof + 1).Count(), 0);
  // Index 2: the latest import first.
  TDynArray<uint32_t> ordre;
  e.Bases.FIndexProfesseurDernierImport->GetNumeros(ordre);
  ASSERT_EQ(ordre.Length(), 2);
  EXPECT_EQ(ordre[0], a);
  EXPECT_EQ(ordre[1], b);
}

}  // namespace TableTrv_BasesProfesseursTest
