// The teachers of the import file: an individual number is unique within a
// base establishment only; a new teacher belongs to the principal base
// establishment, and without one its creation is refused unless another
// establishment is given or null references are tolerated.
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_ProfesseurGEPTest {

namespace {

TEST(TableTrv_ProfesseurGEP, ValeursParDefaut) {
  TBaseEtablissementsEssai base;
  const uint32_t principal = base.CreerEtablissementPrincipal();
  TypeProfesseurGEP professeur;
  professeur.NumeroDiscipline = 4;
  professeur.TypeRessourceProf = RP_Local;
  professeur.Traite = true;
  base.ProfesseursGEP->InitialiserArticle(professeur);
  EXPECT_EQ(professeur.NumeroDiscipline, 0u);
  EXPECT_EQ(professeur.NumeroEtablissementBase, principal);
  EXPECT_EQ(professeur.TypeRessourceProf, RP_Epp);
  EXPECT_FALSE(professeur.Traite);
}

TEST(TableTrv_ProfesseurGEP, IndividuUniqueParEtablissementBase) {
  TBaseEtablissementsEssai base;
  const uint32_t principal = base.CreerEtablissementPrincipal();
  const uint32_t secondaire = base.CreerEtablissementBase(1, Et_Secondaire);
  EXPECT_EQ(base.CreerProfesseurGEP(u"12345", u"MARTIN", u"Paul"), 1u);
  EXPECT_EQ(base.CreerProfesseurGEP(u"12345", u"MARTIN", u"Paul", secondaire), 2u);
  EXPECT_THROW(base.CreerProfesseurGEP(u"12345", u"DURAND", u"Anne"), EExceptionCreationImpossible);
  // Same name and first name, another individual: accepted.
  EXPECT_EQ(base.CreerProfesseurGEP(u"67890", u"MARTIN", u"Paul"), 3u);

  const struct {
    uint32_t EtablissementBase;
    const char16_t* Individu;
    uint32_t Numero;
  } kCas[] = {{principal, u"12345", 1},  {secondaire, u"12345", 2}, {principal, u"67890", 3},
              {secondaire, u"67890", 0}, {principal, u"1234", 0},   {0, u"12345", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(base.ProfesseursGEP->NumeroProfesseurGEPDeIndividu(c.EtablissementBase, c.Individu), c.Numero)
        << c.EtablissementBase << " " << VersUtf8(c.Individu);
  EXPECT_EQ(NumerosIndexTrv(base.ProfesseursGEP->FIndexEtablissementNomPrenom), "[1, 3, 2]");
}

TEST(TableTrv_ProfesseurGEP, SansEtablissementPrincipal) {
  TBaseEtablissementsEssai base;
  TypeProfesseurGEP professeur;
  base.ProfesseursGEP->InitialiserArticle(professeur);
  EXPECT_EQ(professeur.NumeroEtablissementBase, 0u);
  professeur.NumeroIndividu = u"12345";
  EXPECT_THROW(base.ProfesseursGEP->Creer(professeur), EExceptionReferencementInvalide);
  EXPECT_EQ(base.ProfesseursGEP->NbArticles(), 0u);

  // With null references tolerated; the tolerance cannot end while the row
  // has none.
  base.ProfesseursGEP->SetToleranceReferencesNulles(true);
  EXPECT_EQ(base.ProfesseursGEP->Creer(professeur), 1u);
  EXPECT_THROW(base.ProfesseursGEP->SetToleranceReferencesNulles(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(base.ProfesseursGEP->ToleranceReferencesNulles());

  // With an existing base establishment given by the caller.
  base.CreerEntete(u"Principal", true);
  const uint32_t secondaire = base.CreerEtablissementBase(base.CreerEtablissement(u"Lycée", u""), Et_Secondaire);
  professeur.NumeroEtablissementBase = secondaire;
  EXPECT_TRUE(base.ProfesseursGEP->Modifier(1, professeur));
  base.ProfesseursGEP->SetToleranceReferencesNulles(false);
  EXPECT_FALSE(base.ProfesseursGEP->ToleranceReferencesNulles());
  EXPECT_EQ(base.CreerProfesseurGEP(u"67890", u"DURAND", u"Anne", secondaire), 2u);
}

TEST(TableTrv_ProfesseurGEP, Discipline) {
  TBaseEtablissementsEssai base;
  base.CreerEtablissementPrincipal();
  const uint32_t discipline = base.CreerDisciplineGEP(u"L0100", u"Philosophie");
  TypeProfesseurGEP professeur;
  base.ProfesseursGEP->InitialiserArticle(professeur);
  professeur.NumeroIndividu = u"1";
  professeur.NumeroDiscipline = discipline + 1;
  EXPECT_THROW(base.ProfesseursGEP->Creer(professeur), EExceptionReferencementInvalide);
  professeur.NumeroDiscipline = discipline;
  EXPECT_EQ(base.ProfesseursGEP->Creer(professeur), 1u);
  EXPECT_EQ(base.CreerProfesseurGEP(u"2", u"B", u"B"), 2u);
  EXPECT_EQ(NumerosIndexTrv(base.ProfesseursGEP->FIndexNumeroDiscipline), "[2, 1]");
}

}  // namespace

}  // namespace TableTrv_ProfesseurGEPTest
