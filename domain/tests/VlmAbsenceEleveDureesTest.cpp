#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/tests/EcrituresCompteesEssai.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/tests/AbsencesEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

namespace VlmAbsenceEleveDureesTest {

using AbsencesEssai::Place;
using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;
using V = std::vector<std::string>;

constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
// Monday 2025-10-13, week 7.
const TDateTime cLundi = EncodeDate(2025, 10, 13);
const uint32_t cToutes = 0xFFFFFFFEu;

// A pupil of a class all year; on Mondays maths from 8h to 10h and English
// from 9h to 10h (both at 9h), on Tuesdays maths from 8h to 9h.
struct TEcoleDurees : AbsencesEssai::TEcoleAbsences {
  explicit TEcoleDurees(TDateTime AAujourdhui = EncodeDate(2025, 10, 15) + 10.5 / 24)
      : AbsencesEssai::TEcoleAbsences(AAujourdhui) {
    C = B.Classe(u"6A");
    E = B.Eleve(u"Eleve");
    B.Appartenance(TGenre::Classe, C, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    M = Matiere(u"Maths");
    A = Matiere(u"Anglais");
    Maths = Cours(M, 0, 2, Semaines(1, 44));
    Anglais = Cours(A, 1, 1, Semaines(1, 44));
    MathsMardi = Cours(M, 10, 1, Semaines(1, 44));
    for (uint32_t k : {Maths, Anglais, MathsMardi}) Lien(k, TGenre::Classe, C);
  }
  uint32_t Courante(uint32_t AAbsence) {
    B->XiAbsenceEleve()->GestionCourant()->Acceder(AAbsence);
    return AAbsence;
  }
  uint32_t C, E, M, A, Maths, Anglais, MathsMardi;
};

TEST(VlmAbsenceEleveDurees, PlaceSousDeuxCoursCompteeUneFois) {
  TEcoleDurees e;
  e.Courante(e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 4)));
  TypeParametresCalculDuree parametres;
  VlmAbsenceEleve::CalculerDureeAbsenceCourante(parametres);
  EXPECT_EQ(parametres.Duree, 2u);
  EXPECT_TRUE(parametres.AvecSuperposition);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlaces(), 2u);
}

TEST(VlmAbsenceEleveDurees, CoursAnnuleFerieOuDispenseNeCompteRien) {
  TEcoleDurees e;
  const uint32_t lundi = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 4));
  e.Annuler(e.Maths, Semaines(7, 7));
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(lundi), 1u);
  e.Dispense(e.E, e.A, cLundi, cLundi);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(lundi), 0u);
  // Tuesday 2025-11-11 is a holiday.
  const uint32_t ferie = e.Absence(e.E, Place(EncodeDate(2025, 11, 11), 0), Place(EncodeDate(2025, 11, 11), 9));
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(ferie), 0u);
  const uint32_t mardi = e.Absence(e.E, Place(EncodeDate(2025, 11, 18), 0), Place(EncodeDate(2025, 11, 18), 9));
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(mardi), 1u);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(0), 0u);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceEnPlaces(999), 0u);
}

TEST(VlmAbsenceEleveDurees, DureeEntreDesPlacesRemetLaLigne) {
  TEcoleDurees e;
  const uint32_t absence = e.Courante(e.Absence(e.E, Place(cLundi, 0), Place(cLundi + 1, 9)));
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlacesEntre(Place(cLundi, 1), Place(cLundi, 9)), 1u);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlacesEntre(Place(cLundi + 3, 0), Place(cLundi + 3, 9)), 0u);
  EXPECT_EQ(e.LireAbsence(absence).PlaceDebut, Place(cLundi, 0));
  EXPECT_EQ(e.LireAbsence(absence).PlaceFin, Place(cLundi + 1, 9));
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlaces(), 3u);
}

TEST(VlmAbsenceEleveDurees, ValeurSaisieEntiereOuPartagee) {
  TEcoleDurees e;
  const uint32_t absence = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 9), 0, 150);
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(absence, 0, cToutes), 150);
  // The morning holds 5 of the 10 worked places.
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(absence, Place(cLundi, 0), Place(cLundi, 4)), 75);
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(absence, Place(cLundi + 1, 0), cToutes), 0);
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(999, 0, cToutes), 0);
}

TEST(VlmAbsenceEleveDurees, SecondeAbsenceDuMatinPerdUneDemiJournee) {
  TEcoleDurees e;
  const uint32_t premiere = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 1), 0, 100);
  const uint32_t seconde = e.Absence(e.E, Place(cLundi, 3), Place(cLundi, 4), 0, 100);
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(premiere, 0, cToutes), 100);
  EXPECT_EQ(VlmAbsenceEleve::DemiJourneesBulletinEntre(seconde, 0, cToutes), 0);
  e.Courante(seconde);
  EXPECT_TRUE(VlmAbsenceEleve::PrecedenteFinitDansLaDemiJournee(false));
  e.B->XiEleve()->GestionCourant()->Acceder(e.E);
  EXPECT_FLOAT_EQ(VlmAbsenceEleve::DemiJourneesBulletinDeLEleveCourant(0, cToutes, 3, 3, nullptr), 1.0f);
  // Only settled absences: none is.
  EXPECT_FLOAT_EQ(VlmAbsenceEleve::DemiJourneesBulletinDeLEleveCourant(0, cToutes, 1, 3, nullptr), 0.0f);
}

TEST(VlmAbsenceEleveDurees, OptionDEcheanceDuCritere) {
  TEcoleDurees e;
  const uint32_t absence = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 1));
  TypeCritereAbsence critere;
  critere.PeriodeNotation = TypeDatePeriode{cLundi, cLundi + 4};
  critere.Recevabilite = critere.RA = critere.EstMotifSante = critere.EstHorsEtab = TypeRecevabilite{OUI, NON};
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(absence, critere));
  critere.EnvoiUrgent = true;
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(absence, critere));
  TypeAbsenceEleve ligne = e.LireAbsence(absence);
  ligne.DateEcheance = EncodeDate(2025, 10, 16);
  e.B->XiAbsenceEleve()->Modifier(absence, ligne);
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(absence, critere));
  ligne.DateEcheance = EncodeDate(2025, 10, 15);
  e.B->XiAbsenceEleve()->Modifier(absence, ligne);
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(absence, critere));
  critere.RA = TypeRecevabilite{OUI};
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(absence, critere));
  critere.PeriodeNotation = TypeDatePeriode{cLundi + 1, cLundi + 4};
  EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(e.E, cLundi, cLundi), 1);
  EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(e.E, cLundi + 1, cLundi + 4), 0);
}

// An open absence runs to now (Wednesday 10:30): it counts over the days it
// has run, not over the days after now, and one noted to begin later that
// day counts nowhere, as the pages that list absences leave it out.
TEST(VlmAbsenceEleveDurees, AbsenceOuverteCompteeJusquAMaintenant) {
  TEcoleDurees e;
  e.Absence(e.E, Place(cLundi, 0), cOuverte);
  const uint32_t autre = e.B.Eleve(u"Autre");
  e.B.Appartenance(TGenre::Classe, e.C, autre, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  e.Absence(autre, Place(cLundi + 2, 7), cOuverte);
  const struct {
    uint32_t Eleve;
    int32_t Debut, Fin;
    int32_t Nombre;
  } cas[] = {
      {e.E, 0, 4, 1}, {e.E, 2, 2, 1}, {e.E, 3, 4, 0}, {autre, 0, 4, 0}, {autre, 2, 2, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(c.Eleve, cLundi + c.Debut, cLundi + c.Fin), c.Nombre)
        << c.Eleve << " " << c.Debut << ".." << c.Fin;
}

// Over a range that runs past now, an open absence misses only the courses
// before now (Monday's two maths places, Tuesday's one), as its whole count
// does, and the row is given back open.
TEST(VlmAbsenceEleveDurees, AbsenceOuverteNeManquePasLesCoursAVenir) {
  TEcoleDurees e;
  const uint32_t absence = e.Courante(e.Absence(e.E, Place(cLundi, 0), cOuverte));
  const uint32_t debut = Place(cLundi, 0);
  const uint32_t fin = Place(cLundi + 11, 9);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlaces(), 3u);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlacesEntre(debut, fin), 3u);
  EXPECT_EQ(VlmAbsenceEleve::DureeAbsenceCouranteEnPlacesEntre(Place(cLundi + 1, 0), fin), 1u);
  EXPECT_EQ(e.LireAbsence(absence).PlaceFin, cOuverte);
  TDynArray<uint32_t> entiere;
  TDynArray<uint32_t> bornee;
  VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCourante(entiere);
  VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCouranteEntre(bornee, debut, fin);
  ASSERT_EQ(entiere.Length(), bornee.Length());
  for (int32_t i = 0; i < entiere.Length(); ++i) EXPECT_EQ(entiere[i], bornee[i]) << i;
  EXPECT_EQ(e.LireAbsence(absence).PlaceFin, cOuverte);
  e.B->XiEleve()->GestionCourant()->Acceder(e.E);
  EXPECT_EQ(VlmAbsenceEleve::PlacesDeCoursManqueesDeLEleveCourant(debut, fin), 3u);
}

// Each half-day comes as a copy of the row narrowed to it; the stored row
// stays as it is while the routine runs and after, a routine that raises
// included.
TEST(VlmAbsenceEleveDurees, MarcheParDemiJourneeSurDesCopiesDeLaLigne) {
  TEcoleDurees e;
  const uint32_t absence = e.Courante(e.Absence(e.E, Place(cLundi, 3), Place(cLundi + 1, 6)));
  std::vector<std::pair<uint32_t, uint32_t>> vues;
  VlmAbsenceEleve::PourChaqueDemiJourneeDeLAbsenceCourante([&](const TypeAbsenceEleve& ADemiJournee) {
    vues.emplace_back(ADemiJournee.PlaceDebut, ADemiJournee.PlaceFin);
    EXPECT_EQ(ADemiJournee.NumeroEleve, e.E);
    EXPECT_EQ(e.LireAbsence(absence).PlaceDebut, Place(cLundi, 3));
    EXPECT_EQ(e.LireAbsence(absence).PlaceFin, Place(cLundi + 1, 6));
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::pair<uint32_t, uint32_t>>{{Place(cLundi, 3), Place(cLundi, 4)},
                                                              {Place(cLundi, 5), Place(cLundi, 9)},
                                                              {Place(cLundi + 1, 0), Place(cLundi + 1, 4)},
                                                              {Place(cLundi + 1, 5), Place(cLundi + 1, 6)}}));
  EXPECT_EQ(e.LireAbsence(absence).PlaceDebut, Place(cLundi, 3));
  EXPECT_EQ(e.LireAbsence(absence).PlaceFin, Place(cLundi + 1, 6));
  int appels = 0;
  EXPECT_THROW(VlmAbsenceEleve::PourChaqueDemiJourneeDeLAbsenceCourante([&](const TypeAbsenceEleve&) -> bool {
                 if (++appels == 2) throw std::runtime_error("échec");
                 return false;
               }),
               std::runtime_error);
  EXPECT_EQ(e.LireAbsence(absence).PlaceDebut, Place(cLundi, 3));
  EXPECT_EQ(e.LireAbsence(absence).PlaceFin, Place(cLundi + 1, 6));
  // True from the routine stops the walk.
  appels = 0;
  EXPECT_TRUE(VlmAbsenceEleve::PourChaqueDemiJourneeDeLAbsenceCourante([&](const TypeAbsenceEleve&) {
    return ++appels == 2;
  }));
  EXPECT_EQ(appels, 2);
  // An open absence is walked once, up to its query end (now, Wednesday
  // 10:30), and ends.
  const uint32_t ouverte = e.Courante(e.Absence(e.E, Place(EncodeDate(2025, 10, 15), 0), cOuverte));
  vues.clear();
  VlmAbsenceEleve::PourChaqueDemiJourneeDeLAbsenceCourante([&](const TypeAbsenceEleve& ADemiJournee) {
    vues.emplace_back(ADemiJournee.PlaceDebut, ADemiJournee.PlaceFin);
    return false;
  });
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].first, Place(EncodeDate(2025, 10, 15), 0));
  EXPECT_NE(vues[0].second, cOuverte);
  EXPECT_EQ(e.LireAbsence(ouverte).PlaceFin, cOuverte);
}

// The counts of places missed, per subject and over a range, and the
// half-day walk read the absences and never write them (the published
// base, on which the pages count, refuses a page's writes), and give the
// same counts as ever.
TEST(VlmAbsenceEleveDurees, LesComptesNEcriventJamaisLesAbsences) {
  TEcoleDurees e;
  const uint32_t fermee = e.Absence(e.E, Place(cLundi, 0), Place(cLundi + 1, 9));
  const uint32_t ouverte = e.Absence(e.E, Place(cLundi + 7, 0), cOuverte);
  // The counts before the writes are watched, then while they are.
  struct TComptes {
    uint32_t Entre = 0, Manquees = 0, DemiJournees = 0;
    std::vector<uint32_t> ParMatiere, ParMatiereEntre;
  };
  const uint32_t debut = Place(cLundi, 1);
  const uint32_t fin = Place(cLundi + 11, 9);
  const auto compter = [&](uint32_t AAbsence) {
    TComptes c;
    e.Courante(AAbsence);
    c.Entre = VlmAbsenceEleve::DureeAbsenceCouranteEnPlacesEntre(debut, fin);
    TDynArray<uint32_t> tableau;
    VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCourante(tableau);
    c.ParMatiere.assign(tableau.begin(), tableau.begin() + tableau.Length());
    VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCouranteEntre(tableau, debut, fin);
    c.ParMatiereEntre.assign(tableau.begin(), tableau.begin() + tableau.Length());
    VlmAbsenceEleve::PourChaqueDemiJourneeDeLAbsenceCourante([&](const TypeAbsenceEleve&) {
      ++c.DemiJournees;
      return false;
    });
    e.B->XiEleve()->GestionCourant()->Acceder(e.E);
    c.Manquees = VlmAbsenceEleve::PlacesDeCoursManqueesDeLEleveCourant(debut, fin);
    return c;
  };
  const TComptes attenduFermee = compter(fermee);
  const TComptes attenduOuverte = compter(ouverte);
  EXPECT_EQ(attenduFermee.Entre, 2u);
  EXPECT_EQ(attenduFermee.ParMatiere, (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(attenduFermee.ParMatiereEntre, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(attenduFermee.DemiJournees, 4u);

  const TEcrituresCompteesEssai ecritures(e.B->XiAbsenceEleve());
  for (const auto& [absence, attendu] : {std::pair{fermee, attenduFermee}, std::pair{ouverte, attenduOuverte}}) {
    SCOPED_TRACE(absence);
    const TComptes obtenu = compter(absence);
    EXPECT_EQ(obtenu.Entre, attendu.Entre);
    EXPECT_EQ(obtenu.ParMatiere, attendu.ParMatiere);
    EXPECT_EQ(obtenu.ParMatiereEntre, attendu.ParMatiereEntre);
    EXPECT_EQ(obtenu.DemiJournees, attendu.DemiJournees);
    EXPECT_EQ(obtenu.Manquees, attendu.Manquees);
  }
  EXPECT_EQ(ecritures.Ecritures(), 0);
}

TEST(VlmAbsenceEleveDurees, PlacesParMatiere) {
  TEcoleDurees e;
  e.Courante(e.Absence(e.E, Place(cLundi, 0), Place(cLundi + 1, 9)));
  TDynArray<uint32_t> tableau;
  VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCourante(tableau);
  // Subjects in label order: Anglais, Maths.
  ASSERT_EQ(tableau.Length(), 2);
  EXPECT_EQ(tableau[0], 1u);
  EXPECT_EQ(tableau[1], 3u);
}

TEST(VlmAbsenceEleveDurees, TexteLongDeLAbsenceCourante) {
  TEcoleDurees e;
  e.Courante(e.Absence(e.E, Place(EncodeDate(2025, 10, 15), 0), cOuverte));
  EXPECT_EQ(VersUtf8(VlmAbsenceEleve::StrDatesEtHeuresCourante(false)), "le 15/10/2025 de 08h00 à 11h00");
  e.Courante(e.Absence(e.E, Place(cLundi, 7), Place(cLundi + 1, 1)));
  EXPECT_EQ(VersUtf8(VlmAbsenceEleve::StrDatesEtHeuresCourante(true)), "13/10/2025 à 15h00 au 14/10/2025 à 10h00");
}

struct TEcoleChargement : TEcoleDurees {
  explicit TEcoleChargement(TDateTime AAujourdhui) : TEcoleDurees(AAujourdhui), Services(B.Base) {}
  AbsencesEssai::TServicesAbsencesEssai Services;
};

TEST(VlmAbsenceEleveDurees, ChevauchementsApresChargement) {
  TEcoleChargement e(EncodeDate(2025, 10, 15) + 10.5 / 24);
  TJournauxDomaineInscrits journaux;
  const uint32_t a1 = e.Absence(e.E, 10, 20);
  const uint32_t a2 = e.Absence(e.E, 15, 25);
  const uint32_t a3 = e.Absence(e.E, 22, 30);
  const uint32_t ident2 = e.LireAbsence(a2).Ident;
  VlmAbsenceEleve::CorrigerAbsencesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({19, 0, 0, 0}));
  EXPECT_EQ(e.Services.Appels(), (V{"AbsenceEleve.Supprimer " + std::to_string(a2)}));
  EXPECT_TRUE(e.B->XiAbsenceEleve()->ArticleExiste(a1));
  EXPECT_TRUE(e.B->XiAbsenceEleve()->ArticleExiste(a3));
  EXPECT_EQ(journaux.Lignes(), (V{"Base|Informations|Suppression après le chargement de la base|Absence d'un élève "
                                  "d'ident " + std::to_string(ident2) +
                                  " : elle chevauche une absence précédente de l'élève"}));
}

TEST(VlmAbsenceEleveDurees, AbsencesOuvertesFermeesApresLaFinDeLAnnee) {
  TEcoleChargement e(EncodeDate(2026, 7, 10) + 10.0 / 24);
  TJournauxDomaineInscrits journaux;
  const uint32_t ouverte = e.Absence(e.E, Place(EncodeDate(2026, 6, 29), 0), cOuverte);
  const uint32_t ident = e.LireAbsence(ouverte).Ident;
  VlmAbsenceEleve::CorrigerAbsencesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({19, 0, 0, 0}));
  const uint32_t fin = Place(EncodeDate(2026, 7, 2), 9);
  ASSERT_FALSE(e.Services.Appels().empty());
  EXPECT_EQ(e.Services.Appels()[0], "AbsenceEleve.ModifierPlaceFin " + std::to_string(ouverte) + " " + std::to_string(fin));
  EXPECT_EQ(e.Services.Appels().size(), 1u);
  EXPECT_EQ(e.LireAbsence(ouverte).PlaceFin, fin);
  EXPECT_EQ(journaux.Lignes(), (V{"Base|Informations|Fermeture après le chargement de la base|Absence d'un élève "
                                  "d'ident " + std::to_string(ident) +
                                  " encore ouverte après la fin de l'année : fermée à la place " + std::to_string(fin)}));
}

TEST(VlmAbsenceEleveDurees, ValeursParDefautDesAbsencesOuvertesEtDesDispenses) {
  TEcoleChargement e(EncodeDate(2025, 10, 15) + 10.5 / 24);
  const uint32_t dispense = e.Motif(u"Dispense", true);
  const uint32_t ouverte = e.Absence(e.E, Place(EncodeDate(2025, 10, 15), 0), cOuverte, 0, 0);
  const uint32_t exemptee = e.Absence(e.E, Place(cLundi - 7, 0), Place(cLundi - 7, 4), dispense, 200);
  VlmAbsenceEleve::CorrigerAbsencesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 12}));
  ASSERT_EQ(e.Services.Appels().size(), 1u);
  EXPECT_EQ(e.Services.Appels()[0].rfind("AbsenceEleve.ModifierDJBulletin " + std::to_string(ouverte) + " ", 0), 0u);
  VlmAbsenceEleve::CorrigerAbsencesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 11}));
  EXPECT_EQ(e.Services.Appels().back(), "AbsenceEleve.ModifierDJBulletin " + std::to_string(exemptee) + " 0");
  EXPECT_EQ(e.LireAbsence(exemptee).DemiJourneesBulletin, 0);
}

}  // namespace VlmAbsenceEleveDureesTest
