// The golden answers of the roll call and of the absence pages over the
// generated base's fixture week (Wednesday 12 November 2025, 14:30): the
// roll call's first data, a lesson's and a class's sheet, the lessons an
// absent pupil missed, the mobile sheet, a pupil's absences for his family
// and the staff's list of absences and lateness.
#include <gtest/gtest.h>

#include "base/BaseXiVlm.h"
#include "datacore/tests/EcrituresCompteesEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Places.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace PagesAbsencesTest {

namespace {

Chaine Article(const char16_t* ANom, uint32_t AIdent) {
  return Chaine(u"<") + ANom + u" N=\"" + UIntToStr(AIdent) + u"\"/>";
}

Chaine Date(const char16_t* ANom, const char16_t* ATexte) {
  return Chaine(u"<") + ANom + u" T=\"7\">" + ATexte + u"</" + ANom + u">";
}

// The ident of the lesson of normal status of the fixture week that starts
// at AHeure on Wednesday, of the teacher AProfesseur or of the class AClasse
// as its first class (0: any).
uint32_t IdentCoursDuMercredi(int AHeure, uint32_t AProfesseur, uint32_t AClasse = 0) {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  int32_t semaine = 0;
  bool ouvert = false;
  const uint32_t place = base.RequetesPlaces()->DecomposerPlace(
      base.RequetesPlaces()->PlaceDeDateHeure(EncodeDate(2025, 11, 12) + (AHeure * 60 + 5) / 1440.0), semaine,
      ouvert);
  for (const uint32_t numero : *base.XiCours()) {
    TypeCours cours{};
    if (!base.XiCours()->TryLireArticle(numero, cours) || cours.Place != place ||
        cours.StatutCours != EnseignementNormal || !cours.DomaineCours.Contient(PagesEssai::kSemaineEssai))
      continue;
    if (AProfesseur != 0 && !base.XiRelationCoursRessource()->NumerosProfesseursDeCours(numero).Contient(AProfesseur))
      continue;
    if (AClasse != 0 && base.XiRelationCoursRessource()->PremiereClasseDeCours(numero) != AClasse) continue;
    return base.XiCours()->GetIdentDeNumero(numero);
  }
  return 0;
}

}  // namespace

TEST(PagesAbsences, FeuilleDAppelDuProfesseur) {
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const uint32_t identProfesseur = PagesEssai::IdentProfesseur(professeur.Utilisateur());
  const uint32_t francais = IdentCoursDuMercredi(13, professeur.Utilisateur());
  ASSERT_NE(francais, 0u);
  const uint32_t classe = PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"6A"));

  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      professeur.Page(u"PageSaisieAbsences_General", Onglet_Saisie_Absences), "PageSaisieAbsences_General"));
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      professeur.Page(u"PageSaisieAbsences", Onglet_Saisie_Absences,
                      Article(u"Cours", francais) + Article(u"Professeur", identProfesseur) +
                          Date(u"Date", u"12/11/2025")),
      "PageSaisieAbsences_Cours13h"));
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      professeur.Page(u"PageSaisieAbsences", Onglet_Saisie_Absences,
                      Article(u"Classe", classe) + Article(u"Professeur", identProfesseur) +
                          Date(u"Date", u"12/11/2025")),
      "PageSaisieAbsences_SansCours"));
}

TEST(PagesAbsences, CoursManquesDeLEleveAbsent) {
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  // The lesson of Wednesday 10:00, when his open absence began, and the
  // other lessons of that subject he missed in the year.
  const uint32_t mercredi = IdentCoursDuMercredi(10, 0, PagesEssai::NumeroClasse(u"6A"));
  ASSERT_NE(mercredi, 0u);
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      professeur.Page(u"PageSaisieAbsences_Cours", Onglet_Saisie_Absences,
                      Article(u"Eleve", PagesEssai::IdentEleve(eleve.Utilisateur())) + Article(u"Cours", mercredi)),
      "PageSaisieAbsences_Cours"));
}

TEST(PagesAbsences, FeuilleDAppelMobile) {
  PagesEssai::TSessionEssai professeur("enseignant", Mobile_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const uint32_t francais = IdentCoursDuMercredi(13, professeur.Utilisateur());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      professeur.Page(u"PageMobileFeuilleAppel", Onglet_Saisie_Absences,
                      Article(u"Cours", francais) + Date(u"Date", u"12/11/2025")),
      "PageMobileFeuilleAppel"));
}

// The dates of input (today and the three open days before it, the holiday
// skipped), then the teacher's lessons over those days.
TEST(PagesAbsences, CoursDuMobile) {
  PagesEssai::TSessionEssai professeur("enseignant", Mobile_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(professeur.Page(u"PageMobileListeCours", Onglet_Saisie_Absences),
                                            "PageMobileListeCours"));
}

TEST(PagesAbsences, AbsencesDeLEleve) {
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      eleve.Page(u"PagePresence", Onglet_Absences,
                 Article(u"Eleve", PagesEssai::IdentEleve(eleve.Utilisateur())) +
                     Date(u"DateDebut", u"10/11/2025") + Date(u"DateFin", u"16/11/2025")),
      "PagePresence"));
}

// The pupil's absences over the year, asked again and again, and his report
// card's absence summary count the places he missed without ever writing
// the absences (the published base refuses a page's writes): the same
// answer each time, no error.
TEST(PagesAbsences, LesPagesQuiComptentNEcriventPasLesAbsences) {
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const Chaine contenu = Article(u"Eleve", PagesEssai::IdentEleve(eleve.Utilisateur())) +
                         Date(u"DateDebut", u"01/09/2025") + Date(u"DateFin", u"03/07/2026");
  const TEcrituresCompteesEssai ecritures(PagesEssai::Base().XiAbsenceEleve());
  Chaine premiere;
  for (int essai = 0; essai < 5; ++essai) {
    const PagesEssai::TReponse reponse = eleve.Page(u"PagePresence", Onglet_Absences, contenu);
    ASSERT_TRUE(reponse.Racine()) << VersUtf8(reponse.Texte);
    EXPECT_TRUE(reponse.Valeurs(u"MessageErreur").empty()) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Valeurs(u"Absence/NbrHeures").size(), 2u) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Valeurs(u"Recapitulatifs/Recapitulatif[@G='13']/NbrHeures").size(), 1u);
    const Chaine xml = reponse.Racine().SelectionnerNoeud(u"Recapitulatifs").Xml();
    if (essai == 0) premiere = xml;
    EXPECT_EQ(VersUtf8(xml), VersUtf8(premiere));
  }
  const PagesEssai::TReponse bulletin = eleve.Page(
      u"PageBulletins", Onglet_Bulletin,
      Article(u"Eleve", PagesEssai::IdentEleve(eleve.Utilisateur())) + u"<Periode N=\"" +
          UIntToStr(PagesEssai::Base().XiPeriodeNotation()->GetIdentDeNumero(
              PagesEssai::Base().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1))) +
          u"\" G=\"2\"/>");
  EXPECT_EQ(bulletin.Valeurs(u"ListeAbsences").size(), 1u) << VersUtf8(bulletin.Texte);
  EXPECT_EQ(ecritures.Ecritures(), 0);
}

TEST(PagesAbsences, AbsencesEtRetardsDeLaVieScolaire) {
  PagesEssai::TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(personnel.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      personnel.Page(u"PageAbsencesEtRetards", Onglet_AbsencesEtRetards,
                     Date(u"DateDebut", u"10/11/2025") + Date(u"DateFin", u"14/11/2025")),
      "PageAbsencesEtRetards"));
}

}  // namespace PagesAbsencesTest
