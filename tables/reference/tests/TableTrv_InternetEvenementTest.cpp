// The agenda events: the defaults of a new event, the author by kind of
// individual, events on the same day, and the finder by author.
#include "tables/communication/TableTrv_InternetEvenement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetEvenementTest {

TEST(TableTrv_InternetEvenement, NouvelEvenement) {
  TInternetEssai essai;
  TypeInternetEvenement evenement;
  evenement.Genre = GIE_ConseilDeClasse;
  evenement.IdentQELSession = 12;
  evenement.Titre = u"reste";
  evenement.Couleur = 0x00FF00;
  essai.Evenements->InitialiserArticle(evenement);
  EXPECT_EQ(evenement.Genre, GIE_Autres);
  EXPECT_EQ(evenement.IdentQELSession, 0u);
  EXPECT_EQ(evenement.Titre, u"");
  EXPECT_EQ(evenement.Couleur, 0);
  EXPECT_TRUE(evenement.ListePublics.EstVide());
}

TEST(TableTrv_InternetEvenement, AuteursEtJours) {
  TInternetEssai essai;
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  const uint32_t inspecteur = TInternetEssai::CreerMembre(*essai.Inspecteurs, u"BLANC");
  const uint32_t e1 = essai.CreerEvenement(u"Conseil", 45000, tGI_Professeur, prof);
  const uint32_t e2 = essai.CreerEvenement(u"Visite", 44990, tGI_Inspecteur, inspecteur);
  const uint32_t e3 = essai.CreerEvenement(u"Réunion", 45000, tGI_Professeur, prof);
  const uint32_t e4 = essai.CreerEvenement(u"Fête", 45000);
  EXPECT_THROW(essai.CreerEvenement(u"Absent", 45000, tGI_Professeur, prof + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvenement(u"Absent", 45000, tGI_Personnel, 1), EExceptionReferencementInvalide);

  TXiInternetEvenement& evenements = *essai.Evenements;
  EXPECT_EQ(TexteNumerosEssai(evenements.NumerosEvenementsDIndividu(prof, tGI_Professeur)),
            TexteNumerosEssai({e1, e3}));
  EXPECT_EQ(TexteNumerosEssai(evenements.NumerosEvenementsDIndividu(inspecteur, tGI_Inspecteur)),
            TexteNumerosEssai({e2}));
  EXPECT_EQ(evenements.NumerosEvenementsDIndividu(prof, tGI_Personnel).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(ListeNumerosDeCle(evenements.FIndexDateDeDebut, {45000.0})),
            TexteNumerosEssai({e1, e3, e4}));
  EXPECT_EQ(TexteNumerosIndexEssai(evenements.FIndexDateDeDebut), TexteNumerosEssai({e2, e1, e3, e4}));
  EXPECT_THROW(essai.Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetEvenementTest
