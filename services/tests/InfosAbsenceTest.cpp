// The courses covered by a resource absence, on a small school base: ten
// places a day, the canteen period from place 5 to place 6, Monday to Friday
// open, Wednesday 11 November 2026 a holiday (week 11; week 1 starts on
// Monday 31 August 2026); two teachers and a third pair for the
// substitutions, a class with two class parts, and their courses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/school-life/Aux_InfosAbsence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

namespace InfosAbsenceTest {

using G = TypeGenreRessource;
using LignesEssai::LigneBrute;
using V = std::vector<std::string>;

constexpr uint32_t cParJour = 10;
constexpr uint32_t cParSemaine = 7 * cParJour;
enum Jour : uint32_t { Lundi, Mardi, Mercredi, Jeudi, Vendredi };

// The absolute place of a slot of a day of a week.
constexpr uint32_t Place(uint32_t ASemaine, Jour AJour, uint32_t ATranche) {
  return (ASemaine - 1) * cParSemaine + AJour * cParJour + ATranche;
}
// The week place of a slot of a day.
constexpr uint32_t PlaceSemaine(Jour AJour, uint32_t ATranche) { return AJour * cParJour + ATranche; }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

constexpr TypeEnsembleStatutsCours cTousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                                EnseignementAnnule, EnseignementPermanence};

class InfosAbsence : public ::testing::Test {
 public:
  void SetUp() override {
    TBaseXiTrv& b = Base();
    TypeValeursParDefautGrille valeurs;
    for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
    valeurs.PremierJourSemaine = 2;  // Monday: rank 0
    valeurs.PlacesParSequence = 1;
    valeurs.SequencesParJour = cParJour;
    valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
    TParametresGrille& grille = *b.ParametresGrille();
    grille.AppliquerValeursParDefaut(valeurs);
    grille.SetPlaceDemiJourneeAbsence(5);
    grille.SetDemiPensionDebutFin(5, 6);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), Boolean(true));
    TypeJourFerie ferie{};
    ferie.DateDebut = EncodeDate(2026, 11, 11);
    ferie.DateFin = ferie.DateDebut;
    ferie.Libelle = u"Armistice";
    LigneBrute(*b.XiJourFerie(), ferie);

    for (auto [numero, nom] : {std::pair{&Prof, u"MARTIN"}, std::pair{&ProfQ, u"DURAND"}, std::pair{&ProfR, u"LEROY"},
                               std::pair{&ProfR2, u"MOREAU"}}) {
      TypeProfesseur professeur{};
      professeur.Nom = nom;
      *numero = LigneBrute(*b.XiProfesseur(), professeur);
    }
    TypeClasse classe{};
    classe.Nom = u"3A";
    Classe = LigneBrute(*b.XiClasse(), classe);
    for (uint32_t* partie : {&Groupe1, &Groupe2}) {
      TypePartieDeClasse ligne{};
      ligne.Nom = partie == &Groupe1 ? u"3A1" : u"3A2";
      ligne.NumeroClasse = Classe;
      *partie = LigneBrute(*b.XiPartieDeClasse(), ligne);
    }

    K1 = Cours("K1", PlaceSemaine(Lundi, 2), 2, DomaineComplet, {{G::Professeur, Prof}});
    K2 = Cours("K2", PlaceSemaine(Mardi, 6), 3, DomaineComplet, {{G::Professeur, Prof}});
    K5 = Cours("K5", PlaceSemaine(Mercredi, 0), 1, DomaineComplet, {{G::Professeur, Prof}});
    K3 = Cours("K3", PlaceSemaine(Jeudi, 0), 2, DomaineComplet, {{G::Professeur, Prof}});
    KP = Cours("KP", PlaceSemaine(Vendredi, 5), 1, DomaineComplet, {{G::Professeur, Prof}}, EnseignementPermanence);
    Cours("KConseil", PlaceSemaine(Vendredi, 7), 1, DomaineComplet, {{G::Professeur, Prof}}, ConseilDeClasse);
    Cours("KQ", PlaceSemaine(Lundi, 0), 1, Semaines({10, 12}), {{G::Professeur, ProfQ}});
    Cours("KC", PlaceSemaine(Vendredi, 0), 2, DomaineComplet, {{G::Classe, Classe}, {G::PartieDivision, Groupe1}});
    Cours("KG2", PlaceSemaine(Vendredi, 3), 1, DomaineComplet, {{G::PartieDivision, Groupe2}});
    // A co-taught course whose substitutes are a teacher replacement in
    // week 12 and a study period in week 14.
    KN = Cours("KN", PlaceSemaine(Jeudi, 6), 2, DomaineComplet,
               {{G::Classe, Classe}, {G::Professeur, ProfR}, {G::Professeur, ProfR2}});
    Substitut("KN12", KN, 12, {{G::Classe, Classe}, {G::Professeur, ProfR}}, EnseignementRemplacement);
    Substitut("KN14", KN, 14, {{G::Classe, Classe}}, EnseignementPermanence);
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  uint32_t Cours(const std::string& ANom, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                 std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                 TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple,
                 uint32_t APere = 0) {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.DomaineCours = ADomaine;
    cours.DomainePotentiel = ADomaine;
    cours.Parente = AParente;
    cours.NumeroCoursPere = APere;
    cours.Etat = TypeEtatCours::Pose;
    const uint32_t numero = LigneBrute(*Base().XiCours(), cours);
    for (const TypeGenreRessourceEtNumero& ressource : ARessources) {
      TypeRelationCoursRessource relation{};
      relation.NumeroCours = numero;
      relation.GenreRessource = ressource.Genre;
      relation.NumeroRessource = ressource.Numero;
      relation.DomaineRelation = ADomaine;
      relation.NumeroAlternance = 1;
      LigneBrute(*Base().XiRelationCoursRessource(), relation);
    }
    Noms[numero] = ANom;
    return numero;
  }
  uint32_t Substitut(const std::string& ANom, uint32_t ANormal, uint8_t ASemaine,
                     std::initializer_list<TypeGenreRessourceEtNumero> ARessources, TypeStatutCours AStatut) {
    const TypeCours normal = LignesEssai::Lire(*Base().XiCours(), ANormal);
    const uint32_t substitut = Cours(ANom, normal.Place, normal.Duree, Semaines({ASemaine}), ARessources, AStatut);
    TypeRelationCoursSubstitut relation{};
    relation.NumeroCoursNormal = ANormal;
    relation.NumeroCoursSubstitut = substitut;
    relation.Domaine = Semaines({ASemaine});
    LigneBrute(*Base().XiRelationCoursSubstitut(), relation);
    return substitut;
  }
  uint32_t Absence(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource absence{};
    absence.GenreRessource = AGenre;
    absence.NumeroRessource = ARessource;
    // A reason of its own: a resource has one absence per reason and start.
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = u"Motif " + Chaine(1, char16_t(u'A' + Base().XiMotifAbsenceRessource()->NbArticles()));
    absence.NumeroMotif = LigneBrute(*Base().XiMotifAbsenceRessource(), motif);
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    const uint32_t numero = LigneBrute(*Base().XiAbsenceRessource(), absence);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  std::string Ressource(const TypeGenreRessourceEtNumero& ARessource) const {
    if (ARessource.Genre == G::Classe && ARessource.Numero == Classe) return "3A";
    if (ARessource.Genre == G::PartieDivision && ARessource.Numero == Groupe1) return "3A1";
    if (ARessource.Genre == G::PartieDivision && ARessource.Numero == Groupe2) return "3A2";
    if (ARessource.Genre == G::Professeur && ARessource.Numero == Prof) return "MARTIN";
    if (ARessource.Genre == G::Professeur && ARessource.Numero == ProfQ) return "DURAND";
    if (ARessource.Genre == G::Professeur && ARessource.Numero == ProfR) return "LEROY";
    return "?";
  }

  // The visitor as a method: the slice as "course s<week> p<place>+<duration>
  // [resources]", the course read from the table's cursor.
  bool Noter(void* AParametre, const TInfosCoursSurAbsence& AInfos, uint32_t ANumeroAbsence) {
    EXPECT_EQ(ANumeroAbsence, AbsenceVisitee);
    std::string texte = Noms[Base().XiCours()->GestionCourant()->NumeroArticleCourant()] + " s" +
                        std::to_string(AInfos.FSemaine) + " p" + std::to_string(AInfos.FPlace) + "+" +
                        std::to_string(AInfos.FDuree) + " [";
    for (int32_t i = 0; i < AInfos.FRessources.Count(); ++i)
      texte += (i > 0 ? "," : "") + Ressource(AInfos.FRessources.Element(i));
    Visites.push_back(texte + "]");
    return AParametre != nullptr;
  }

  // The slices visited, sorted (the map's order is its own).
  V Parcours(TInfosAbsences& AInfos, TypeEnsembleStatutsCours AStatuts = cTousStatuts, uint32_t AMax = 0,
             uint32_t AMin = 0) {
    Visites.clear();
    EXPECT_FALSE(
        AInfos.ParcourirCours(nullptr, AStatuts, AMax, AMin, TVisiteurCoursSurAbsence(this, &InfosAbsence::Noter)));
    V visites = Visites;
    std::sort(visites.begin(), visites.end());
    return visites;
  }
  V Parcours(uint32_t AAbsence, TypeOptionsParcoursAbsenceRessource AOptions,
             TypeEnsembleStatutsCours AStatuts = cTousStatuts, uint32_t AMax = 0, uint32_t AMin = 0) {
    AbsenceVisitee = AAbsence;
    TInfosAbsences infos(&Base(), AAbsence, AOptions);
    return Parcours(infos, AStatuts, AMax, AMin);
  }

  TBaseServicesEssai B;
  std::map<uint32_t, std::string> Noms;
  V Visites;
  uint32_t AbsenceVisitee = 0;
  uint32_t Prof = 0, ProfQ = 0, ProfR = 0, ProfR2 = 0, Classe = 0, Groupe1 = 0, Groupe2 = 0;
  uint32_t K1 = 0, K2 = 0, K3 = 0, K5 = 0, KP = 0, KN = 0;
};

TEST_F(InfosAbsence, TranchesCouvertesSemaineParSemaine) {
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t InfosAbsence::*Ressource;
    uint32_t Debut, Fin;
    TypeOptionsParcoursAbsenceRessource Options;
    V Attendu;
  };
  const Cas cas[] = {
      // The courses cut by the absence's bounds; the council slot never.
      {"de mardi à lundi",
       G::Professeur,
       &InfosAbsence::Prof,
       Place(12, Mardi, 7),
       Place(13, Lundi, 2),
       {opaAvecComposantes},
       {"K1 s13 p2+1 [MARTIN]", "K2 s12 p17+2 [MARTIN]", "K3 s12 p30+2 [MARTIN]", "K5 s12 p20+1 [MARTIN]",
        "KP s12 p45+1 [MARTIN]"}},
      // Wednesday's course falls on the holiday of week 11.
      {"jour férié",
       G::Professeur,
       &InfosAbsence::Prof,
       Place(11, Lundi, 0),
       Place(12, Lundi, 9),
       {},
       {"K1 s11 p2+2 [MARTIN]", "K1 s12 p2+2 [MARTIN]", "K2 s11 p16+3 [MARTIN]", "K3 s11 p30+2 [MARTIN]",
        "KP s11 p45+1 [MARTIN]"}},
      // No course in week 11: neither week 11 nor week 12 is looked at.
      {"semaine sans cours",
       G::Professeur,
       &InfosAbsence::ProfQ,
       Place(10, Lundi, 0),
       Place(12, Vendredi, 9),
       {opaAvecComposantes},
       {"KQ s10 p0+1 [DURAND]"}},
      // The class and its part reach the same slice: one slice, both.
      {"classe et ses parties",
       G::Classe,
       &InfosAbsence::Classe,
       Place(12, Vendredi, 0),
       Place(12, Vendredi, 9),
       {opaAvecComposantes},
       {"KC s12 p40+2 [3A,3A1]", "KG2 s12 p43+1 [3A2]"}},
      {"classe seule",
       G::Classe,
       &InfosAbsence::Classe,
       Place(12, Vendredi, 0),
       Place(12, Vendredi, 9),
       {},
       {"KC s12 p40+2 [3A]"}},
      // A class part reaches its class's courses with the mother class, never
      // the other parts.
      {"partie et classe mère",
       G::PartieDivision,
       &InfosAbsence::Groupe1,
       Place(12, Vendredi, 0),
       Place(12, Vendredi, 9),
       {opaAvecClasseMere, opaAvecComposantes},
       {"KC s12 p40+2 [3A,3A1]"}},
      {"partie seule",
       G::PartieDivision,
       &InfosAbsence::Groupe2,
       Place(12, Vendredi, 0),
       Place(12, Vendredi, 9),
       {opaAvecComposantes},
       {"KG2 s12 p43+1 [3A2]"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t absence = Absence(c.Genre, this->*c.Ressource, c.Debut, c.Fin);
    EXPECT_EQ(Parcours(absence, c.Options), c.Attendu) << c.Nom;
  }
}

TEST_F(InfosAbsence, StatutsEtBornesDuParcours) {
  const uint32_t absence = Absence(G::Professeur, Prof, Place(12, Mardi, 7), Place(13, Lundi, 2));
  struct Cas {
    const char* Nom;
    TypeEnsembleStatutsCours Statuts;
    uint32_t Max, Min;
    V Attendu;
  };
  const Cas cas[] = {
      {"cours ordinaires",
       {EnseignementNormal},
       0,
       0,
       {"K1 s13 p2+1 [MARTIN]", "K2 s12 p17+2 [MARTIN]", "K3 s12 p30+2 [MARTIN]", "K5 s12 p20+1 [MARTIN]"}},
      {"sans EnseignementNormal", {EnseignementPermanence, EnseignementRemplacement}, 0, 0, {"KP s12 p45+1 [MARTIN]"}},
      {"conseil seul", {ConseilDeClasse}, 0, 0, {}},
      // Slices that end at or after the minimum, start at or before the
      // maximum (absolute places).
      {"minimum",
       cTousStatuts,
       0,
       Place(12, Jeudi, 1),
       {"K1 s13 p2+1 [MARTIN]", "K3 s12 p30+2 [MARTIN]", "KP s12 p45+1 [MARTIN]"}},
      {"maximum", cTousStatuts, Place(12, Mercredi, 0), 0, {"K2 s12 p17+2 [MARTIN]", "K5 s12 p20+1 [MARTIN]"}},
      {"les deux",
       cTousStatuts,
       Place(12, Jeudi, 0),
       Place(12, Mercredi, 0),
       {"K3 s12 p30+2 [MARTIN]", "K5 s12 p20+1 [MARTIN]"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Parcours(absence, {opaAvecComposantes}, c.Statuts, c.Max, c.Min), c.Attendu) << c.Nom;
}

TEST_F(InfosAbsence, LeVisiteurArreteLeParcoursEtLeCurseurRevient) {
  const uint32_t absence = Absence(G::Professeur, Prof, Place(12, Mardi, 7), Place(13, Lundi, 2));
  AbsenceVisitee = absence;
  TInfosAbsences infos(&Base(), absence, {opaAvecComposantes});
  TGestionCourant<TypeCours>& curseur = *Base().XiCours()->GestionCourant();
  ASSERT_TRUE(curseur.Acceder(KN));
  int parametre = 0;
  EXPECT_TRUE(
      infos.ParcourirCours(&parametre, cTousStatuts, 0, 0, TVisiteurCoursSurAbsence(this, &InfosAbsence::Noter)));
  EXPECT_EQ(Visites.size(), 1u);
  EXPECT_EQ(curseur.NumeroArticleCourant(), KN);
  EXPECT_EQ(curseur.NbSauvegardes(), 0);
  // A visitor that raises leaves the cursor where it was too.
  const auto leve = [](void*, const TInfosCoursSurAbsence&, uint32_t) -> bool { throw Exception(u"visiteur"); };
  EXPECT_THROW(infos.ParcourirCours(nullptr, cTousStatuts, 0, 0, +leve), Exception);
  EXPECT_EQ(curseur.NumeroArticleCourant(), KN);
}

TEST_F(InfosAbsence, LaCarteNeVoitPasLesChangementsUlterieurs) {
  const uint32_t absence = Absence(G::Professeur, Prof, Place(12, Mardi, 7), Place(13, Lundi, 2));
  AbsenceVisitee = absence;
  TInfosAbsences infos(&Base(), absence, {opaAvecComposantes});
  const V avant = Parcours(infos, {EnseignementNormal});
  Cours("K6", PlaceSemaine(Jeudi, 4), 1, DomaineComplet, {{G::Professeur, Prof}});
  EXPECT_EQ(Parcours(infos, {EnseignementNormal}), avant);
  EXPECT_EQ(Parcours(absence, {opaAvecComposantes}, {EnseignementNormal}),
            (V{"K1 s13 p2+1 [MARTIN]", "K2 s12 p17+2 [MARTIN]", "K3 s12 p30+2 [MARTIN]", "K5 s12 p20+1 [MARTIN]",
               "K6 s12 p34+1 [MARTIN]"}));
}

TEST_F(InfosAbsence, UneCarteInacheveeNEstPasGardee) {
  // A child course whose father is gone cannot be placed: the walk raises,
  // and raises again rather than walk what was built before the failure.
  const uint32_t orphelin =
      Cours("KOrphelin", 0, 1, DomaineComplet, {{G::Professeur, ProfQ}}, EnseignementNormal, CoursFils, 9999);
  const uint32_t absence = Absence(G::Professeur, ProfQ, Place(10, Lundi, 0), Place(10, Vendredi, 9));
  AbsenceVisitee = absence;
  TInfosAbsences infos(&Base(), absence, {});
  for (int essai = 0; essai < 2; ++essai)
    EXPECT_THROW(
        infos.ParcourirCours(nullptr, cTousStatuts, 0, 0, TVisiteurCoursSurAbsence(this, &InfosAbsence::Noter)),
        EExceptionArticleInexistant);
  TypeCours cours = LignesEssai::Lire(*Base().XiCours(), orphelin);
  cours.Parente = CoursSimple;
  ASSERT_TRUE(Base().XiCours()->ModifierArticle(orphelin, cours));
  EXPECT_EQ(Parcours(infos), (V{"KOrphelin s10 p0+1 [DURAND]", "KQ s10 p0+1 [DURAND]"}));
}

TEST_F(InfosAbsence, AbsenceInexistante) {
  TInfosAbsences infos(&Base(), 999, {opaAvecComposantes});
  uint32_t debut = 0, fin = 0;
  TypeDemiJournee demiJournee = TypeDemiJournee::Matin;
  EXPECT_THROW(infos.ParcourirCours(nullptr, cTousStatuts, 0, 0, TVisiteurCoursSurAbsence(this, &InfosAbsence::Noter)),
               EExceptionArticleInexistant);
  EXPECT_THROW(infos.PremiereDemiJournee(debut, fin, demiJournee), EExceptionArticleInexistant);
  EXPECT_TRUE(Visites.empty());
}

TEST_F(InfosAbsence, CoursSousLAbsence) {
  // A father course and its child at Thursday's places 3 and 4: the child
  // answers.
  const uint32_t pere =
      Cours("KPere", PlaceSemaine(Jeudi, 3), 2, DomaineComplet, {{G::Professeur, Prof}}, EnseignementNormal, CoursPere);
  const uint32_t fils =
      Cours("KFils", 0, 2, DomaineComplet, {{G::Professeur, Prof}}, EnseignementNormal, CoursFils, pere);
  const uint32_t absence = Absence(G::Professeur, Prof, Place(12, Mardi, 7), Place(13, Lundi, 2));
  TInfosAbsences infos(&Base(), absence, {opaAvecComposantes});
  struct Cas {
    uint32_t Place, Semaine;
    TypeEnsembleStatutsCours Statuts;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {PlaceSemaine(Mardi, 7), 12, {EnseignementNormal}, K2},
      {PlaceSemaine(Mardi, 6), 12, {EnseignementNormal}, 0},  // before the absence
      {PlaceSemaine(Lundi, 2), 13, {EnseignementNormal}, K1},
      {PlaceSemaine(Lundi, 3), 13, {EnseignementNormal}, 0},  // after it
      {PlaceSemaine(Jeudi, 4), 12, {EnseignementNormal}, fils},
      {PlaceSemaine(Vendredi, 5), 12, {EnseignementNormal}, 0},
      {PlaceSemaine(Vendredi, 5), 12, {EnseignementPermanence}, KP},
      {PlaceSemaine(Mercredi, 1), 12, {EnseignementNormal}, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(c.Place, c.Semaine, c.Statuts), c.Attendu)
        << c.Place << " s" << c.Semaine;
}

TEST_F(InfosAbsence, RemplacementsALaPlace) {
  const uint32_t absence = Absence(G::Professeur, ProfR, Place(12, Jeudi, 0), Place(14, Jeudi, 9));
  TInfosAbsences infos(&Base(), absence, {opaAvecComposantes});
  struct Cas {
    uint32_t Place, Semaine;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {PlaceSemaine(Jeudi, 6), 12, -4},                                    // another teacher keeps the pupils
      {PlaceSemaine(Jeudi, 7), 12, -4}, {PlaceSemaine(Jeudi, 6), 14, -1},  // a study period
      {PlaceSemaine(Jeudi, 6), 13, 0},  // no substitute: no replacing teacher recorded
      {PlaceSemaine(Jeudi, 2), 12, 0},  // no course there
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(infos.GetRemplacantAbsencePourPlaceEtSemaine(c.Place, c.Semaine), c.Attendu)
        << c.Place << " s" << c.Semaine;
    EXPECT_EQ(TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(&Base(), absence, c.Semaine, c.Place), c.Attendu)
        << c.Place << " s" << c.Semaine;
  }
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(&Base(), KN, 12, PlaceSemaine(Jeudi, 6)), -4);
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(&Base(), KN, 14, PlaceSemaine(Jeudi, 7)), -1);
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(&Base(), KN, 12, PlaceSemaine(Jeudi, 8)), 0);

  TypeEnsembleCardinal remplacants;
  remplacants.Ajouter(ProfR2);
  infos.RemplirRemplacantsAbsencePourPlaceEtSemaine(remplacants, PlaceSemaine(Jeudi, 6), 12);
  ASSERT_EQ(remplacants.Count(), 1);
  EXPECT_EQ(remplacants.Element(0), ProfR2);
}

TEST_F(InfosAbsence, DemiJournees) {
  struct Cas {
    const char* Nom;
    uint32_t Debut, Fin;
    V Attendu;
  };
  const auto texte = [](uint32_t ADebut, uint32_t AFin, const char* AQuand) {
    return std::to_string(ADebut) + "-" + std::to_string(AFin) + " " + AQuand;
  };
  const Cas cas[] = {
      // A morning ends on the place before the canteen's end place (6), an
      // afternoon on the day's last place, both at the absence's end at the
      // latest.
      {"deux jours",
       Place(12, Lundi, 2),
       Place(12, Mardi, 8),
       {texte(Place(12, Lundi, 2), Place(12, Lundi, 5), "matin"),
        texte(Place(12, Lundi, 6), Place(12, Lundi, 9), "après-midi"),
        texte(Place(12, Mardi, 0), Place(12, Mardi, 5), "matin"),
        texte(Place(12, Mardi, 6), Place(12, Mardi, 8), "après-midi")}},
      // From Friday's last open place to the next week's Monday.
      {"par-dessus le week-end",
       Place(12, Vendredi, 7),
       Place(13, Lundi, 3),
       {texte(Place(12, Vendredi, 7), Place(12, Vendredi, 9), "après-midi"),
        texte(Place(13, Lundi, 0), Place(13, Lundi, 3), "matin")}},
      // A start at the canteen period's first place is an afternoon.
      {"début à la cantine",
       Place(12, Mercredi, 5),
       Place(12, Mercredi, 6),
       {texte(Place(12, Mercredi, 5), Place(12, Mercredi, 6), "après-midi")}},
      {"une place",
       Place(12, Jeudi, 1),
       Place(12, Jeudi, 1),
       {texte(Place(12, Jeudi, 1), Place(12, Jeudi, 1), "matin")}},
  };
  for (const Cas& c : cas) {
    TInfosAbsences infos(&Base(), Absence(G::Professeur, Prof, c.Debut, c.Fin), {});
    V demiJournees;
    uint32_t debut = 0, fin = 0;
    TypeDemiJournee demiJournee = TypeDemiJournee::Matin;
    for (bool encore = infos.PremiereDemiJournee(debut, fin, demiJournee); encore && demiJournees.size() < 20;
         encore = infos.DemiJourneeSuivante(debut, fin, demiJournee))
      demiJournees.push_back(texte(debut, fin, demiJournee == TypeDemiJournee::Matin ? "matin" : "après-midi"));
    EXPECT_EQ(demiJournees, c.Attendu) << c.Nom;
  }
}

// With Wednesday closed, a half-day still ends on its own day: the day of
// a place is that of the whole week's places, closed days counted, not the
// rank of its day among the open ones; after Tuesday comes Thursday.
TEST_F(InfosAbsence, DemiJourneesAvecUnJourFermeEnSemaine) {
  TypeValeursParDefautGrille valeurs;
  for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(rang != Mercredi);
  valeurs.PremierJourSemaine = 2;
  valeurs.PlacesParSequence = 1;
  valeurs.SequencesParJour = cParJour;
  valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
  TParametresGrille& grille = *Base().ParametresGrille();
  grille.AppliquerValeursParDefaut(valeurs);
  grille.SetPlaceDemiJourneeAbsence(5);
  grille.SetDemiPensionDebutFin(5, 6);
  const auto texte = [](uint32_t ADebut, uint32_t AFin, const char* AQuand) {
    return std::to_string(ADebut) + "-" + std::to_string(AFin) + " " + AQuand;
  };
  TInfosAbsences infos(&Base(), Absence(G::Professeur, Prof, Place(12, Mardi, 7), Place(12, Jeudi, 8)), {});
  V demiJournees;
  uint32_t debut = 0, fin = 0;
  TypeDemiJournee demiJournee = TypeDemiJournee::Matin;
  for (bool encore = infos.PremiereDemiJournee(debut, fin, demiJournee); encore && demiJournees.size() < 20;
       encore = infos.DemiJourneeSuivante(debut, fin, demiJournee))
    demiJournees.push_back(texte(debut, fin, demiJournee == TypeDemiJournee::Matin ? "matin" : "après-midi"));
  EXPECT_EQ(demiJournees, (V{texte(Place(12, Mardi, 7), Place(12, Mardi, 9), "après-midi"),
                             texte(Place(12, Jeudi, 0), Place(12, Jeudi, 5), "matin"),
                             texte(Place(12, Jeudi, 6), Place(12, Jeudi, 8), "après-midi")}));
}

}  // namespace InfosAbsenceTest
