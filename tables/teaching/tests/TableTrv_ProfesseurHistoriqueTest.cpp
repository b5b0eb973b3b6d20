// The former teachers: the unique name pair, the civility reference, and
// the exact and accent-free searches.
#include "tables/people/TableTrv_ProfesseurHistorique.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/EvaluationsEssai.h"

namespace TableTrv_ProfesseurHistoriqueTest {

TEST(TableTrv_ProfesseurHistorique, CleUniqueEtCivilite) {
  TEvaluationsEssai essai;
  const uint32_t madame = essai.CreerCivilite(u"Mme");
  const uint32_t a = essai.CreerProfesseurHistorique(u"Dupont", u"Anne", madame);
  EXPECT_NE(a, 0u);
  EXPECT_THROW(essai.CreerProfesseurHistorique(u"Dupont", u"Anne"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerProfesseurHistorique(u"Dupont", u"Paul"), 0u);
  EXPECT_THROW(essai.CreerProfesseurHistorique(u"Martin", u"Luc", 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Civilites->Supprimer(madame), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ProfesseurHistorique, Recherches) {
  TEvaluationsEssai essai;
  TXiProfesseurHistorique& professeurs = *essai.ProfesseursHistoriques;
  const uint32_t elodie = essai.CreerProfesseurHistorique(u"Dupont", u"Élodie");
  const uint32_t luc = essai.CreerProfesseurHistorique(u"Durand", u"Luc");
  EXPECT_EQ(professeurs.NumeroProfesseurHistorique(u"Dupont", u"Élodie"), elodie);
  EXPECT_EQ(professeurs.NumeroProfesseurHistorique(u"Durand", u"Luc"), luc);
  EXPECT_EQ(professeurs.NumeroProfesseurHistorique(u"Dupont", u"Elodie"), 0u);
  EXPECT_EQ(professeurs.NumeroProfesseurHistorique(u"Dupont", u"Luc"), 0u);
  struct TCas {
    const char16_t* Nom;
    const char16_t* Prenom;
    bool SansAccents;
    uint32_t Attendu;
  };
  const TCas cas[] = {
      {u"Dupont", u"Élodie", false, elodie}, {u"Dupont", u"Elodie", false, 0},
      {u"DUPONT", u"Elodie", true, elodie},  {u"dupont", u"élodie", true, elodie},
      {u"Durand", u"Luc", true, luc},        {u"Durand", u"Lucas", true, 0},
      {u"Zola", u"Émile", true, 0},          {u"", u"", true, 0},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(professeurs.ChercherProfesseurHistorique(c.Nom, c.Prenom, c.SansAccents), c.Attendu)
        << VersUtf8(c.Nom) << " " << VersUtf8(c.Prenom) << " " << c.SansAccents;
}

TEST(TableTrv_ProfesseurHistorique, SansAccentsUneSeuleLigneExaminee) {
  TEvaluationsEssai essai;
  TXiProfesseurHistorique& professeurs = *essai.ProfesseursHistoriques;
  // "œ" has no ASCII form: the reduced surname sorts before "Labbé", the
  // first row examined, although "Lœuvre" itself sorts further on.
  const uint32_t labbe = essai.CreerProfesseurHistorique(u"Labbé", u"Anne");
  const uint32_t loeuvre = essai.CreerProfesseurHistorique(u"Lœuvre", u"Jean");
  EXPECT_EQ(professeurs.NumeroProfesseurHistorique(u"Lœuvre", u"Jean"), loeuvre);
  EXPECT_EQ(professeurs.ChercherProfesseurHistorique(u"Lœuvre", u"Jean", false), loeuvre);
  EXPECT_EQ(professeurs.ChercherProfesseurHistorique(u"Lœuvre", u"Jean", true), 0u);
  EXPECT_EQ(professeurs.ChercherProfesseurHistorique(u"LABBE", u"anne", true), labbe);
}

TEST(TableTrv_ProfesseurHistorique, InsensibleTrouveLaLigneOuQuElleSoit) {
  TEvaluationsEssai essai;
  TXiProfesseurHistorique& professeurs = *essai.ProfesseursHistoriques;
  const uint32_t labbe = essai.CreerProfesseurHistorique(u"Labbé", u"Anne");
  const uint32_t loeuvre = essai.CreerProfesseurHistorique(u"Lœuvre", u"Jean");
  const uint32_t martin = essai.CreerProfesseurHistorique(u"Martin", u"Élodie");
  struct TCas {
    const char16_t* Nom;
    const char16_t* Prenom;
    bool Insensible;
    uint32_t Attendu;
  };
  const TCas cas[] = {
      {u"Lœuvre", u"Jean", true, loeuvre}, {u"LŒUVRE", u"jean", true, loeuvre}, {u"labbe", u"ANNE", true, labbe},
      {u"MARTIN", u"elodie", true, martin}, {u"Martin", u"Elodie", false, 0},   {u"Martin", u"Élodie", false, martin},
      {u"Martin", u"Eloise", true, 0},      {u"Zola", u"Émile", true, 0},        {u"", u"", true, 0},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(professeurs.NumeroProfesseurHistorique(c.Nom, c.Prenom, c.Insensible), c.Attendu)
        << VersUtf8(c.Nom) << " " << VersUtf8(c.Prenom) << " " << c.Insensible;
}

}  // namespace TableTrv_ProfesseurHistoriqueTest
