#include <gtest/gtest.h>

#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/ServiceTrv_Cours_Direct.h"
#include "domain/Types_TraitementEmploiDuTemps.h"
#include "domain/VlmCours.h"
#include "domain/VlmRelationCoursRessource.h"
#include "domain/tests/AbsencesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace VlmCoursTest {

using AbsencesEssai::Place;
using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;

std::vector<uint32_t> Liste(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

// A class, one of its groups and a pupil in both for the whole year, a
// teacher, two subjects and courses over weeks 1 to 10.
struct TEcoleCours : AbsencesEssai::TEcoleAbsences {
  TEcoleCours() {
    C = B.Classe(u"6A");
    G = B.Groupe(u"Latin");
    E = B.Eleve(u"Eleve");
    P = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    B.Appartenance(TGenre::Classe, C, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Appartenance(TGenre::Groupe, G, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    M = Matiere(u"Maths");
    M2 = Matiere(u"Latin");
    // Monday 10h-12h and Friday 13h-14h.
    Lundi = Cours(M, 2, 2, Semaines(1, 10));
    Vendredi = Cours(M, 45, 1, Semaines(1, 10));
    for (uint32_t k : {Lundi, Vendredi}) {
      Lien(k, TGenre::Classe, C);
      Lien(k, TGenre::Professeur, P);
    }
  }
  uint32_t C, G, E, P, P2, M, M2, Lundi, Vendredi;
};

// From Monday of week 3 at 13h to Friday of week 5 at 11h.
const uint32_t cDebutPeriode = Place(EncodeDate(2025, 9, 15), 5);
const uint32_t cFinPeriode = Place(EncodeDate(2025, 10, 3), 3);

TEST(VlmCours, PremiereEtDerniereSemainesBorneesParLesPlaces) {
  TEcoleCours e;
  TypeDomaine actif;
  // Monday's course ends before the period's first place in week 3.
  EXPECT_TRUE(TCours::LeCoursNumeroEstDansLaPeriode(e.Lundi, cDebutPeriode, cFinPeriode, actif, false));
  EXPECT_EQ(actif, Semaines(4, 5));
  // Friday's course starts after the last place in week 5.
  EXPECT_TRUE(TCours::LeCoursNumeroEstDansLaPeriode(e.Vendredi, cDebutPeriode, cFinPeriode, actif, false));
  EXPECT_EQ(actif, Semaines(3, 4));
  EXPECT_FALSE(TCours::LeCoursNumeroEstDansLaPeriode(999, cDebutPeriode, cFinPeriode, actif, true));
  EXPECT_EQ(actif, DomaineVide);
}

TEST(VlmCours, SemainesAnnuleesOuFerieesSeulementAvecLesCoursAnnules) {
  TEcoleCours e;
  e.Annuler(e.Lundi, Semaines(4, 4));
  // Tuesday 2025-11-11 (week 11) is a holiday.
  const uint32_t mardi = e.Cours(e.M, 12, 1, Semaines(10, 12));
  const uint32_t debut = Place(EncodeDate(2025, 9, 1), 0);
  const uint32_t fin = Place(EncodeDate(2025, 11, 21), 9);
  TypeDomaine actif;
  TCours::LeCoursNumeroEstDansLaPeriode(e.Lundi, debut, fin, actif, false);
  EXPECT_EQ(actif, Semaines(1, 3) + Semaines(5, 10));
  TCours::LeCoursNumeroEstDansLaPeriode(e.Lundi, debut, fin, actif, true);
  EXPECT_EQ(actif, Semaines(1, 10));
  TCours::LeCoursNumeroEstDansLaPeriode(mardi, debut, fin, actif, false);
  EXPECT_EQ(actif, Semaines(10, 10) + Semaines(12, 12));
  TCours::LeCoursNumeroEstDansLaPeriode(mardi, debut, fin, actif, true);
  EXPECT_EQ(actif, Semaines(10, 12));
}

TEST(VlmCours, CoursDeLaClasseEtDuGroupeDeuxFoisParEleveUneFoisDansLeMapping) {
  TEcoleCours e;
  e.Lien(e.Lundi, TGenre::Groupe, e.G);
  EXPECT_EQ(Liste(TCours::GetListeArticleDELeveSurLaPeriode(e.E, cDebutPeriode, cFinPeriode, false)),
            (std::vector<uint32_t>{e.Lundi, e.Vendredi, e.Lundi}));
  const MappingCardinalDomaine mapping =
      TCours::GetListeArticleDomaineDELeveSurLaPeriode(e.E, cDebutPeriode, cFinPeriode, false);
  EXPECT_EQ(mapping.NombreAssocs(), 2);
  EXPECT_EQ(mapping.Valeur(e.Lundi), Semaines(4, 5));
  EXPECT_EQ(mapping.Valeur(e.Vendredi), Semaines(3, 4));
  // One week's courses: week 4 holds both.
  EXPECT_EQ(Liste(TCours::GetListeArticleDEleveSurLaSemaine(e.E, 4, false)),
            (std::vector<uint32_t>{e.Lundi, e.Vendredi, e.Lundi}));
}

TEST(VlmCours, StatutDansLaSemaine) {
  TEcoleCours e;
  e.Annuler(e.Lundi, Semaines(4, 4));
  EXPECT_EQ(VlmCours::StatutCoursDansSemaine(e.Lundi, 4), EnseignementAnnule);
  EXPECT_EQ(VlmCours::StatutCoursDansSemaine(e.Lundi, 5), EnseignementNormal);
  const uint32_t permanence = e.Cours(e.M, 30, 1, Semaines(1, 10), EnseignementPermanence);
  EXPECT_EQ(VlmCours::StatutCoursDansSemaine(permanence, 5), EnseignementPermanence);
  EXPECT_EQ(VlmCours::StatutCoursDansSemaine(0, 5), TypeStatutCours(0));
  EXPECT_EQ(VlmCours::StatutCoursDansSemaine(999, 5), TypeStatutCours(0));
}

TEST(VlmCours, IdentiqueALaSallePres) {
  TEcoleCours e;
  const uint32_t jumeau = e.Cours(e.M, 2, 2, Semaines(1, 10));
  e.Lien(jumeau, TGenre::Classe, e.C);
  e.Lien(jumeau, TGenre::Professeur, e.P);
  e.Lien(jumeau, TGenre::Salle, 7);
  EXPECT_TRUE(TGestionCours::EstIdentiqueALaSallePres(e.Lundi, jumeau));
  e.Lien(jumeau, TGenre::Professeur, e.P2);
  EXPECT_FALSE(TGestionCours::EstIdentiqueALaSallePres(e.Lundi, jumeau));
  EXPECT_FALSE(TGestionCours::EstIdentiqueALaSallePres(e.Lundi, 999));
}

TEST(VlmCours, SuppressionDeDemiJournee) {
  TEcoleCours e;
  AbsencesEssai::TServicesAbsencesEssai services(e.B.Base);
  VlmCours::SupprimerCoursDeDemiJournee(0, 2);
  EXPECT_TRUE(services.Appels().empty());
  // Monday afternoon: nothing; Monday morning: the Monday course.
  VlmCours::SupprimerCoursDeDemiJournee(0, 1);
  EXPECT_TRUE(services.Appels().empty());
  VlmCours::SupprimerCoursDeDemiJournee(0, 0);
  EXPECT_EQ(services.Appels(), (std::vector<std::string>{"Cours.Supprimer " + std::to_string(e.Lundi) + " 110"}));
  VlmCours::SupprimerCoursDeDemiJournee(4, 1);
  EXPECT_EQ(services.Appels().back(), "Cours.Supprimer " + std::to_string(e.Vendredi) + " 110");
}

TEST(VlmCours, SuppressionDirecte) {
  TEcoleCours e;
  AbsencesEssai::TServicesAbsencesEssai services(e.B.Base);
  EXPECT_TRUE(ServiceTrv_Cours_Direct::SupprimerTableauCours({}));
  EXPECT_TRUE(services.Appels().empty());
  EXPECT_FALSE(ServiceTrv_Cours_Direct::SupprimerTableauCours({e.Lundi, 999}));
  // A single course refused is not looked at; an exception is.
  EXPECT_TRUE(ServiceTrv_Cours_Direct::SupprimerCours(999));
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  EXPECT_FALSE(ServiceTrv_Cours_Direct::SupprimerCours(e.Vendredi));
}

TEST(VlmCours, NettoyageDesCoursSansSemaine) {
  TEcoleCours e;
  AbsencesEssai::TServicesAbsencesEssai services(e.B.Base);
  const uint32_t sansSemaine = e.Cours(e.M, 3, 1, DomaineVide);
  TGestionCours::NettoyerLesCoursSansDomaine();
  EXPECT_EQ(services.Appels(), (std::vector<std::string>{"Cours.Supprimer " + std::to_string(sansSemaine) + " 110"}));
}

TEST(VlmCours, CoursPrecedentDuProfesseurDansUneSemaineAnterieure) {
  TEcoleCours e;
  // The current course: Monday 8h, every week; one of the same teacher and
  // subject at 9h only in week 3 (later than week 4's are looked for), and
  // one of another subject.
  const uint32_t courant = e.Cours(e.M, 0, 1, Semaines(1, 10));
  const uint32_t semaine3 = e.Cours(e.M, 1, 1, Semaines(3, 3));
  const uint32_t autreMatiere = e.Cours(e.M2, 20, 1, Semaines(1, 10));
  for (uint32_t k : {courant, semaine3, autreMatiere}) {
    e.Lien(k, TGenre::Classe, e.C);
    e.Lien(k, TGenre::Professeur, e.P);
  }
  auto rendreCourants = [&] {
    e.B->XiCours()->GestionCourant()->Acceder(courant);
    e.B->XiEleve()->GestionCourant()->Acceder(e.E);
    e.B->XiProfesseur()->GestionCourant()->Acceder(e.P);
    e.B->XiMatiere()->GestionCourant()->Acceder(e.M);
  };
  rendreCourants();
  // Nothing precedes it in week 5: the week before, Friday's course is the
  // latest of the teacher in that subject.
  uint32_t semaine = 5;
  EXPECT_EQ(VlmCours::CoursPrecedentDuProfesseur(semaine), e.Vendredi);
  EXPECT_EQ(semaine, 4u);
  EXPECT_EQ(e.B->XiCours()->GestionCourant()->NumeroArticleCourant(), courant);
  // In week 1 nothing comes before the first course of the week.
  semaine = 1;
  EXPECT_EQ(VlmCours::CoursPrecedentDuProfesseur(semaine), 0u);
  EXPECT_EQ(semaine, 1u);
  EXPECT_NE(semaine3, 0u);
}

TEST(VlmCours, RemplacementSimultaneDuProfesseur) {
  TEcoleCours e;
  const uint32_t remplacement = e.Cours(e.M, 3, 1, Semaines(5, 5), EnseignementRemplacement);
  e.Lien(remplacement, TGenre::Professeur, e.P);
  e.B->XiCours()->GestionCourant()->Acceder(e.Lundi);
  e.B->XiProfesseur()->GestionCourant()->Acceder(e.P);
  uint32_t trouve = 0;
  EXPECT_TRUE(VlmCours::ChercherCoursDeStatutSimultane(EnseignementRemplacement, 5, true, trouve, false));
  EXPECT_EQ(trouve, remplacement);
  EXPECT_FALSE(VlmCours::ChercherRemplacementSimultane(6, true, false));
  e.B->XiProfesseur()->GestionCourant()->Acceder(e.P2);
  EXPECT_FALSE(VlmCours::ChercherRemplacementSimultane(5, true, false));
  EXPECT_EQ(e.B->XiCours()->GestionCourant()->NumeroArticleCourant(), e.Lundi);
}

TEST(VlmCours, DureeDesCoursDeLEleveSansSemaineDispensee) {
  TEcoleCours e;
  // Weeks 4 and 5 of Monday (2 places each), weeks 3 and 4 of Friday.
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(e.E, cDebutPeriode, cFinPeriode), 6);
  e.Dispense(e.E, e.M, EncodeDate(2025, 9, 22), EncodeDate(2025, 9, 28));
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(e.E, cDebutPeriode, cFinPeriode), 3);
}

TEST(RelationCoursRessource, ProfesseurDuCours) {
  TEcoleCours e;
  e.B->XiCours()->GestionCourant()->Acceder(e.Lundi);
  EXPECT_FALSE(VlmRelationCoursRessource::EstProfesseurDuCoursCourant(0));
  EXPECT_TRUE(VlmRelationCoursRessource::EstProfesseurDuCoursCourant(e.P));
  EXPECT_FALSE(VlmRelationCoursRessource::EstProfesseurDuCoursCourant(e.P2));
  EXPECT_FALSE(VlmRelationCoursRessource::EstProfesseurDuCours(e.P, 0));
  EXPECT_FALSE(VlmRelationCoursRessource::EstProfesseurDuCours(e.P, 999));
  e.B->XiCours()->GestionCourant()->Acceder(e.Vendredi);
  EXPECT_TRUE(VlmRelationCoursRessource::EstProfesseurDuCours(e.P, e.Lundi));
  EXPECT_EQ(e.B->XiCours()->GestionCourant()->NumeroArticleCourant(), e.Vendredi);
}

TEST(RelationCoursRessource, PresenceAvecSubstitutions) {
  TEcoleCours e;
  const uint32_t lien =
      e.B->XiRelationCoursRessource()->NumeroRelationCoursRessource(e.Lundi, TGenre::Professeur, e.P);
  TSubstitutionRessources substitution(e.B.Base, Semaines(1, 20));
  // A vector of zeros is no vector at all.
  substitution.Vecteur(lien);
  EXPECT_EQ(substitution.DomainePresence(TGenre::Professeur, e.P, e.Lundi), Semaines(1, 20));
  substitution.Vecteur(lien).OpererScalaire(TVecteurSemaineCardinal::opAjouter, e.P2, Semaines(3, 4));
  EXPECT_EQ(substitution.DomainePresence(TGenre::Professeur, e.P, e.Lundi), Semaines(1, 2) + Semaines(5, 20));
  // The substitute is present those weeks though not linked to the course.
  EXPECT_EQ(substitution.DomainePresence(TGenre::Professeur, e.P2, e.Lundi), Semaines(3, 4));
  TypeEnsembleCardinal liens;
  substitution.AjouterNumerosSubstituesPar(e.P2, Semaines(4, 4), liens);
  EXPECT_EQ(liens.Count(), 1);
  substitution.AjouterNumerosSubstituesPar(e.P2, Semaines(6, 9), liens);
  EXPECT_EQ(liens.Count(), 1);
}

TEST(TraitementEmploiDuTemps, Refus) {
  TypeRefusMultiple refus;
  Types_TraitementEmploiDuTemps::AjouterCodeRefus(refus, CODE_REFUS_SUPERPOSITION);
  TypeRefusMultiple autre;
  Types_TraitementEmploiDuTemps::AjouterCodeRefus(autre, CODE_REFUS_SUPERPOSITION);
  Types_TraitementEmploiDuTemps::AjouterCodeRefus(autre, CODE_REFUS_SUPERPOSITION);
  Types_TraitementEmploiDuTemps::AjouterRefusMultiple(refus, autre);
  ASSERT_EQ(refus.Length(), 1);
  EXPECT_EQ(refus[0].Code, CODE_REFUS_SUPERPOSITION);
  EXPECT_EQ(refus[0].Nombre, 3);
  EXPECT_TRUE(Types_TraitementEmploiDuTemps::AjouterRefus(refus, TypeRefus{}));
  EXPECT_EQ(refus.Length(), 1);
  EXPECT_FALSE(Types_TraitementEmploiDuTemps::AjouterRefus(refus, TypeRefus{CODE_REFUS_EXCEPTION, 39}));
  ASSERT_EQ(refus.Length(), 3);
  EXPECT_EQ(refus[1].Code, CODE_REFUS_EXCEPTION);
  EXPECT_EQ(refus[2].Code, 39);
  TypeRefus ensemble;
  Types_TraitementEmploiDuTemps::RefusMultipleVersRefus(refus, ensemble);
  EXPECT_TRUE(ensemble.Contient(CODE_REFUS_SUPERPOSITION));
  EXPECT_FALSE(ensemble.Contient(CODE_REFUS_OK));
  EXPECT_EQ(int(CODE_REFUS_NON_IMPLEMENTE), 33);
}

}  // namespace VlmCoursTest
