// General coefficients of subjects.
#include "queries/Requetes_Coefficient.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"

namespace Requetes_CoefficientTest {

namespace {

uint32_t Coefficient(TNotationEssai& AEssai, uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode,
                     TypeNote AValeur, uint32_t AJeu = 0, uint32_t ASimulation = 0) {
  TypeCoefficientGeneral coefficient{};
  coefficient.NumeroMatiere = AMatiere;
  coefficient.NumeroClasse = AClasse;
  coefficient.NumeroPeriodeNotation = APeriode;
  coefficient.NumeroJeuCoefficient = AJeu;
  coefficient.NumeroSimulation = ASimulation;
  coefficient.Coefficient = AValeur;
  return CreerLigne(*AEssai.Base->XiCoefficientGeneral(), coefficient);
}

}  // namespace

TEST(Requetes_Coefficient, PeriodesPredefiniesSurLePremierTrimestre) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t matiere = e.Matiere(u"MATHS");
  const uint32_t service = e.Service(matiere, classe, 0, e.Professeur(u"Martin"));
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  const uint32_t ligne = Coefficient(e, matiere, classe, t1, 512);
  const uint32_t jeu = Coefficient(e, matiere, classe, t1, 768, 4);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 0, 0, t1), ligne);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 0, 0, e.Predefinies[pnSemestre2]), ligne);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 0, 0, 0), ligne);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(service, 0, 0, e.Predefinies[pnAnnuelle]), 512);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 0, 4, t1), jeu);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(service, 0, 4, t1), 768);

  // The school's own periods have their own rows; 1.00 without one.
  const uint32_t brevet = e.PeriodeUtilisateur(u"Brevet blanc");
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 0, 0, brevet), 0u);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(service, 0, 0, brevet), 256);
  Coefficient(e, matiere, classe, brevet, 1024);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(service, 0, 0, brevet), 1024);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(9999, 0, 0, t1), 256);
}

TEST(Requetes_Coefficient, SimulationServiceRattacheEtServiceDeGroupe) {
  TNotationEssai e;
  const uint32_t c1 = e.Classe(u"3A");
  const uint32_t c2 = e.Classe(u"3B");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t maths = e.Matiere(u"MATHS");
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  const uint32_t service = e.Service(maths, c1, 0, prof);
  const uint32_t simulation = Coefficient(e, maths, 0, t1, 640, 0, 7);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(service, 7, 0, t1), simulation);

  // An attached service takes the coefficient of the service it is attached
  // to.
  const uint32_t ligne = Coefficient(e, maths, c1, t1, 384);
  const uint32_t rattache = e.Service(e.Matiere(u"MATHS-APP"), c1, 0, prof);
  TypeService record = e.LireService(rattache);
  record.IdentServiceRattachement = e.LireService(service).Ident;
  e.ModifierService(rattache, record);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(rattache, 0, 0, t1), ligne);

  // A group service: its per-class sons must agree.
  const uint32_t groupe = e.Groupe(u"G");
  const uint32_t pere = e.Service(maths, 0, groupe, prof);
  e.Service(maths, c1, groupe, prof, pere);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(pere, 0, 0, t1), ligne);
  e.Service(maths, c2, groupe, prof, pere);
  Coefficient(e, maths, c2, t1, 384);
  EXPECT_EQ(e.Coefficients->NumeroCoefficientGeneral(pere, 0, 0, t1), 0u);
  EXPECT_EQ(e.Coefficients->CoefficientGeneral(pere, 0, 0, t1), 256);
}

}  // namespace Requetes_CoefficientTest
