// The timetable publications: the resource by its extended kind, the
// calendar, one publication of a kind per resource and calendar, and the
// finders.
#include "tables/communication/TableTrv_Publication.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_PublicationTest {

TEST(TableTrv_Publication, ReferencesEtCleUnique) {
  TInternetEssai essai;
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  const uint32_t salle = TInternetEssai::CreerMembre(*essai.Salles, u"S1");
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t calendrier = essai.CreerCalendrier(u"Annuel");
  EXPECT_NE(essai.CreerPublication(gpQelHTML, ProfesseurEx, prof), 0u);
  EXPECT_NE(essai.CreerPublication(gpQelHTML, ProfesseurEx, prof, calendrier), 0u);
  EXPECT_NE(essai.CreerPublication(gpQelImpression, ProfesseurEx, prof), 0u);
  EXPECT_NE(essai.CreerPublication(gpQelHTML, SalleEx, salle), 0u);
  EXPECT_NE(essai.CreerPublication(gpQelHTML, EleveEx, eleve), 0u);
  EXPECT_THROW(essai.CreerPublication(gpQelHTML, ProfesseurEx, prof), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPublication(gpQelHTML, ClasseEx, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPublication(gpQelHTML, SalleEx, salle + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPublication(gpQelActualiseHTML, ProfesseurEx, prof, calendrier + 1),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Calendriers->Supprimer(calendrier), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Salles->Supprimer(salle), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Publication, Recherches) {
  TInternetEssai essai;
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  const uint32_t classe = TInternetEssai::CreerMembre(*essai.Classes, u"6A");
  const uint32_t annuel = essai.CreerCalendrier(u"Annuel");
  const uint32_t stage = essai.CreerCalendrier(u"Stage");
  const uint32_t p1 = essai.CreerPublication(gpQelImpression, ProfesseurEx, prof, stage);
  const uint32_t p2 = essai.CreerPublication(gpQelHTML, ClasseEx, classe, annuel);
  const uint32_t p3 = essai.CreerPublication(gpQelHTML, ProfesseurEx, prof);
  const uint32_t p4 = essai.CreerPublication(gpQelActualiseHTML, ProfesseurEx, prof, annuel);
  TXiPublication& publications = *essai.PublicationsEDT;
  EXPECT_EQ(TexteNumerosEssai(publications.GetPublicationsDeRessource(prof, ProfesseurEx)),
            TexteNumerosEssai({p1, p3, p4}));
  EXPECT_EQ(TexteNumerosEssai(publications.GetPublicationsDeRessource(classe, ClasseEx)), TexteNumerosEssai({p2}));
  EXPECT_EQ(publications.GetPublicationsDeRessource(classe + 1, ClasseEx).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(publications.NumerosPublicationsDeCalendrier(annuel)), TexteNumerosEssai({p2, p4}));
  EXPECT_EQ(TexteNumerosEssai(publications.NumerosPublicationsDeCalendrier(0)), TexteNumerosEssai({p3}));
  EXPECT_EQ(publications.NumerosPublicationsDeCalendrier(stage + 1).Count(), 0);

  TypePublication lue;
  publications.LireArticle(p1, lue);
  lue.DatesPublication[51] = 45000.75;
  publications.Modifier(p1, lue);
  publications.LireArticle(p1, lue);
  EXPECT_EQ(lue.DatesPublication[51], 45000.75);
  EXPECT_EQ(lue.DatesPublication[0], 0.0);
}

}  // namespace TableTrv_PublicationTest
