#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Bulletin.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "domain/tests/NotesEssai.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

namespace MoyennesTest {

namespace M = ServiceTrv_RelationPeriodeNotationService;
using namespace VlmPeriodeNotation;

// The marks base of the reference table data/moyennes-attendues.csv.
//
// 6A (quarterly; A, B, C; the trimesters weigh 1, 1 and 2 in the year):
// - MATHS (P1): in trimester 1 the high mark weighs x2 and the low one x0.5,
//   bonuses are on (A has +1.00); D1 /20 coef 1 (12, 8, 15), D2 /10 brought to
//   20 coef 2 (7, 5, 6), D3 optional (18, 6, 16), D4 optional bonus (14, 9,
//   12); trimester 2: D5 (10, 11, absent); trimester 3: D6 (16, 12, 9).
// - FRANCAIS (P2), averaged by sub-subject in trimester 1: GRAMMAIRE (P2,
//   coefficient 3: F1 10, 14, 8 and F2 14, 12, 10), EXPRESSION (P1: F3 16, 9,
//   12), and F4 linked to FRANCAIS and GRAMMAIRE (12, 10, 14), counted once.
// - LATIN: an optional group service (A of 6A, D of 5B) with a class part
//   in each class; L1 on the 6A part (A 15), L2 on both parts (A 13, D 11).
// - MATHS weighs 2.00 in 6A's general average of trimester 1.
class TBaseMoyennesEssai : public TNotesEssai {
 public:
  TBaseMoyennesEssai() {
    Selection() = TypeSelectionNotation{};
    Maths6A = Base.Service(GS_Matiere, Maths, C6A, 0, P1, 0);
    Francais6A = Base.Service(GS_Matiere, Francais, C6A, 0, P2, 0);
    Grammaire6A = Base.Service(GS_SousMatiere, Grammaire, C6A, 0, P2, Francais6A);
    Expression6A = Base.Service(GS_SousMatiere, Expression, C6A, 0, P1, Francais6A);
    LatinGroupe = Base.Service(GS_Matiere, LatinMatiere, 0, Latin, P2, 0);
    Latin6A = Base.Service(GS_Matiere, LatinMatiere, C6A, Latin, P2, LatinGroupe);
    Latin5B = Base.Service(GS_Matiere, LatinMatiere, C5B, Latin, P2, LatinGroupe);
    for (uint32_t s : {LatinGroupe, Latin6A}) {
      TypeService service;
      Base->XiService()->LireArticle(s, service);
      service.Facultatif = true;
      Base->XiService()->ModifierArticle(s, service);
    }
    for (uint32_t s : {Maths6A, Francais6A, Grammaire6A, Expression6A, LatinGroupe})
      for (uint32_t p : {T1, T2, T3, S1, S2}) RelationService(p, s);
    ModifierRelationService(T1, Maths6A, [](TypeRelationPeriodeNotationService& R) {
      R.CoefficientNoteHaute = NoteEssai(2);
      R.CoefficientNoteBasse = NoteEssai(0, 50);
      R.AvecBonus = true;
    });
    ModifierRelationService(T1, Francais6A,
                            [](TypeRelationPeriodeNotationService& R) { R.MoyenneParSousMatiere = true; });
    ModifierRelationService(T1, Grammaire6A,
                            [](TypeRelationPeriodeNotationService& R) { R.CoefficientService = NoteEssai(3); });
    Bonus(A, T1, Maths6A, NoteEssai(1));
    RelationClasse(T1, C6A);
    RelationClasse(T2, C6A);
    RelationClasse(T3, C6A, NoteEssai(2));

    const auto noter = [&](uint32_t ADevoir, TypeNote ANoteA, TypeNote ANoteB, TypeNote ANoteC) {
      Note(ADevoir, A, ANoteA);
      Note(ADevoir, B, ANoteB);
      Note(ADevoir, C, ANoteC);
    };
    noter(Devoir(Maths6A, EncodeDate(2025, 9, 15), T1), NoteEssai(12), NoteEssai(8), NoteEssai(15));
    noter(Devoir(Maths6A, EncodeDate(2025, 10, 10), T1, NoteEssai(2), NoteEssai(10), true), NoteEssai(7),
          NoteEssai(5), NoteEssai(6));
    noter(Devoir(Maths6A, EncodeDate(2025, 11, 5), T1, NoteEssai(1), NoteEssai(20), false, true), NoteEssai(18),
          NoteEssai(6), NoteEssai(16));
    noter(Devoir(Maths6A, EncodeDate(2025, 11, 20), T1, NoteEssai(1), NoteEssai(20), false, true, true),
          NoteEssai(14), NoteEssai(9), NoteEssai(12));
    noter(Devoir(Maths6A, EncodeDate(2026, 1, 10), T2), NoteEssai(10), NoteEssai(11), cNoteAbsent);
    noter(Devoir(Maths6A, EncodeDate(2026, 4, 1), T3), NoteEssai(16), NoteEssai(12), NoteEssai(9));

    noter(Devoir(Grammaire6A, EncodeDate(2025, 10, 1), T1), NoteEssai(10), NoteEssai(14), NoteEssai(8));
    noter(Devoir(Grammaire6A, EncodeDate(2025, 11, 1), T1), NoteEssai(14), NoteEssai(12), NoteEssai(10));
    noter(Devoir(Expression6A, EncodeDate(2025, 10, 15), T1), NoteEssai(16), NoteEssai(9), NoteEssai(12));
    const uint32_t f4 = Devoir(Francais6A, EncodeDate(2025, 11, 10), T1);
    Lien(f4, Grammaire6A, T1);
    noter(f4, NoteEssai(12), NoteEssai(10), NoteEssai(14));

    Note(Devoir(Latin6A, EncodeDate(2025, 10, 20), T1), A, NoteEssai(15));
    const uint32_t l2 = Devoir(Latin6A, EncodeDate(2025, 11, 15), T1);
    Lien(l2, Latin5B, S1);
    Note(l2, A, NoteEssai(13));
    Note(l2, D, NoteEssai(11));

    TypeCoefficientGeneral coefficient{};
    coefficient.NumeroMatiere = Maths;
    coefficient.NumeroClasse = C6A;
    coefficient.NumeroPeriodeNotation = T1;
    coefficient.Coefficient = NoteEssai(2);
    CreerLigne(*Base->XiCoefficientGeneral(), coefficient);
  }
  ~TBaseMoyennesEssai() {
    while (ProfondeurSauvegardes() > 0) RestaurerSelection();
    Selection() = TypeSelectionNotation{};
  }

  // The selection of a line of the table.
  void Selectionner(const std::string& ASelection) {
    if (ASelection == "T1") SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, T1);
    if (ASelection == "T2") SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, T2);
    if (ASelection == "DATES") SelectionnerPeriode(TypeChoixNotation::EntreDates, 0);
    if (ASelection == "TOUS") SelectionnerPeriode(TypeChoixNotation::TousLesDevoirs, 0);
    if (ASelection == "ANNEE") SelectionnerPeriode(TypeChoixNotation::AnneeComplete, Annee);
  }
  uint32_t EleveDeNom(const std::string& ANom) const { return ANom == "A" ? A : ANom == "B" ? B : C; }
  uint32_t ServiceDeNom(const std::string& ANom) const {
    return ANom == "MATHS" ? Maths6A : ANom == "FRANCAIS" ? Francais6A : Latin6A;
  }
  void Courant(TXiCourant* AXi, uint32_t ANumero) { AXi->GestionCourant()->Acceder(ANumero); }

  uint32_t Maths6A = 0, Francais6A = 0, Grammaire6A = 0, Expression6A = 0;
  uint32_t LatinGroupe = 0, Latin6A = 0, Latin5B = 0;
};

// "14.57", "-1", "-3" as marks.
TypeNote NoteDeTexte(const std::string& ATexte) {
  if (ATexte.rfind('-', 0) == 0) return static_cast<TypeNote>(0x10000 - std::stoi(ATexte.substr(1)));
  const size_t point = ATexte.find('.');
  if (point == std::string::npos) return NoteEssai(static_cast<uint8_t>(std::stoi(ATexte)));
  return NoteEssai(static_cast<uint8_t>(std::stoi(ATexte.substr(0, point))),
                   static_cast<uint8_t>(std::stoi(ATexte.substr(point + 1))));
}

std::string TexteDeNote(TypeNote ANote) {
  if (!Type_Note::EstNoteNumerique(ANote)) return "-" + std::to_string(0x10000 - ANote);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%u.%02u", ANote >> 8, ANote & 0xFF);
  return texte;
}

std::vector<std::vector<std::string>> LignesAttendues() {
  // Found through the source folder that ctest names, wherever the test
  // runs from (the path the compiler gives this file is relative to the
  // build folder).
  const char* sources = std::getenv("MK_SOURCE_DIR");
  EXPECT_NE(sources, nullptr) << "MK_SOURCE_DIR (the source folder) is not set";
  std::ifstream fichier(std::filesystem::path(sources ? sources : "") / "domain" / "tests" / "data" /
                        "moyennes-attendues.csv");
  EXPECT_TRUE(fichier) << "domain/tests/data/moyennes-attendues.csv not found";
  std::vector<std::vector<std::string>> lignes;
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    std::string champ;
    while (std::getline(flux, champ, ';')) champs.push_back(champ);
    lignes.push_back(champs);
  }
  return lignes;
}

TEST(Moyennes, LaTableDeReferenceAuCentieme) {
  TBaseMoyennesEssai b;
  const auto lignes = LignesAttendues();
  ASSERT_GE(lignes.size(), 30u);
  for (const auto& l : lignes) {
    ASSERT_EQ(l.size(), 6u);
    const std::string& quoi = l[0];
    b.Selectionner(l[1]);
    TypeNote brute = 0;
    TypeNote nette = 0;
    if (quoi == "service") {
      M::CalculerMoyennesServiceDEleve(b.EleveDeNom(l[2]), b.ServiceDeNom(l[3]), 0, 0, true, true, brute, nette);
    } else if (quoi == "annuelle") {
      M::CalculerMoyennesAnnuellesDEleve(b.EleveDeNom(l[2]), b.ServiceDeNom(l[3]), 0, b.C6A, nullptr, nette, brute);
    } else if (quoi == "generale") {
      M::CalculerMoyennesGeneralesDEleve(b.EleveDeNom(l[2]), b.C6A, 0, brute, nette);
    } else if (quoi == "classe") {
      uint32_t rang;
      b.Courant(b.Base->XiClasse(), b.C6A);
      if (l[1] == "ANNEE")
        M::CalculerMoyennesClasseDeClasseServiceAnnee(b.C6A, b.ServiceDeNom(l[3]), 0, true, true, nullptr, rang, nette,
                                                      brute);
      else
        M::CalculerMoyennesClasseService(b.ServiceDeNom(l[3]), 0, true, nullptr, rang, nette, brute, true);
    } else if (quoi == "classegenerale") {
      uint32_t rang;
      M::CalculerMoyennesGeneralesClasse(b.C6A, 0, 0, nullptr, rang, nette, brute, false);
    } else if (quoi == "rang") {
      uint32_t rang = 0;
      TypeNote n;
      TypeNote br;
      b.Courant(b.Base->XiClasse(), b.C6A);
      if (l[3] == "-")
        M::CalculerMoyennesGeneralesClasse(b.C6A, 0, b.EleveDeNom(l[2]), nullptr, rang, n, br, false);
      else
        M::CalculerMoyennesClasseService(b.ServiceDeNom(l[3]), b.EleveDeNom(l[2]), true, nullptr, rang, n, br, true);
      brute = nette = NoteEssai(static_cast<uint8_t>(rang));
    } else if (quoi == "extremesbrutes" || quoi == "extremesnettes") {
      TypeNote minB, maxB, minN, maxN;
      b.Courant(b.Base->XiService(), b.ServiceDeNom(l[3]));
      M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
      brute = quoi == "extremesbrutes" ? minB : minN;
      nette = quoi == "extremesbrutes" ? maxB : maxN;
    }
    const std::string cas = l[0] + " " + l[1] + " " + l[2] + " " + l[3];
    EXPECT_EQ(TexteDeNote(brute), TexteDeNote(NoteDeTexte(l[4]))) << cas << " (brute)";
    EXPECT_EQ(TexteDeNote(nette), TexteDeNote(NoteDeTexte(l[5]))) << cas << " (nette)";
  }
}

TEST(Moyennes, UnFiltreDeProfesseurSansServiceDonneMoinsDeux) {
  TBaseMoyennesEssai b;
  b.Selectionner("T1");
  TypeNote brute;
  TypeNote nette;
  M::CalculerMoyennesServiceDEleve(b.A, b.Maths6A, b.P2, 0, true, true, brute, nette);
  EXPECT_EQ(brute, cNoteIndefinie);
  EXPECT_EQ(nette, cNoteIndefinie);
  // P1 teaches only the EXPRESSION part of FRANCAIS.
  M::CalculerMoyennesServiceDEleve(b.A, b.Francais6A, b.P1, 0, true, true, brute, nette);
  EXPECT_EQ(nette, NoteEssai(16));
}

TEST(Moyennes, LesCoefficientsGenerauxTousNulsComptentPourUn) {
  TBaseMoyennesEssai b;
  b.Selectionner("T1");
  TypeEnsembleCardinal services;
  services.Ajouter(b.Maths6A);
  services.Ajouter(b.Francais6A);
  b.Courant(b.Base->XiEleve(), b.A);
  TypeNote brute;
  TypeNote nette;
  // MATHS 16.27 weighs 2.00, FRANCAIS 12.80 1.00.
  M::CalculerMoyennesGeneralesSurServices(services, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(nette), "15.11");
  // Both subjects weigh 0 in the general average of 6A: each counts 1.00.
  TXiCoefficientGeneral& table = *b.Base->XiCoefficientGeneral();
  const uint32_t maths = table.NumerosCoefficientsDeClasse(b.C6A).Element(0);
  TypeCoefficientGeneral coefficient;
  table.LireArticle(maths, coefficient);
  coefficient.Coefficient = 0;
  table.ModifierArticle(maths, coefficient);
  coefficient.NumeroMatiere = b.Francais;
  CreerLigne(table, coefficient);
  M::CalculerMoyennesGeneralesSurServices(services, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(nette), "14.54");
  EXPECT_EQ(TexteDeNote(brute), "13.95");
}

// A whole-class service of 6A attached to MATHS (its own subject, FRANCAIS,
// taught by P1), one assignment in trimester 1: A 20, B 4, C 12.
uint32_t ServiceRattacheAMaths(TBaseMoyennesEssai& b, bool AFacultatif) {
  const uint32_t service = b.Base.Service(GS_Matiere, b.Francais, b.C6A, 0, b.P1, 0);
  TypeService record;
  b.Base->XiService()->LireArticle(service, record);
  record.IdentServiceRattachement = b.Base->XiService()->GetIdentDeNumero(b.Maths6A);
  record.Facultatif = AFacultatif;
  b.Base->XiService()->ModifierArticle(service, record);
  for (uint32_t p : {b.T1, b.T2, b.T3, b.S1, b.S2}) b.RelationService(p, service);
  const uint32_t devoir = b.Devoir(service, EncodeDate(2025, 10, 6), b.T1);
  b.Note(devoir, b.A, NoteEssai(20));
  b.Note(devoir, b.B, NoteEssai(4));
  b.Note(devoir, b.C, NoteEssai(12));
  return service;
}

TEST(Moyennes, UnServiceRattacheNeCompteQueDansCeluiAuquelIlEstRattache) {
  TBaseMoyennesEssai b;
  b.Selectionner("T1");
  TypeNote brute;
  TypeNote nette;
  TypeNote mathsAvant;
  M::CalculerMoyennesServiceDEleve(b.A, b.Maths6A, 0, 0, true, true, brute, mathsAvant);
  const uint32_t rattache = ServiceRattacheAMaths(b, false);
  // The attached service's marks are MATHS' marks too: its average with
  // the attached services moves.
  TypeNote maths;
  M::CalculerMoyennesServiceDEleve(b.A, b.Maths6A, 0, 0, true, true, brute, maths);
  EXPECT_NE(maths, mathsAvant);
  // The attached service has a class and no group: autonomous by the
  // selection routine's test, it would enter the general average on its own
  // and its marks would count twice.
  b.Courant(b.Base->XiService(), rattache);
  EXPECT_TRUE(TService::EstServiceMatiereAutonome());
  TypeEnsembleCardinal sansRattache;
  for (uint32_t s : {b.Maths6A, b.Francais6A, b.Latin6A}) sansRattache.Ajouter(s);
  TypeEnsembleCardinal avecRattache = sansRattache;
  avecRattache.Ajouter(rattache);
  b.Courant(b.Base->XiEleve(), b.A);
  TypeNote bruteSans, netteSans, bruteAvec, netteAvec;
  M::CalculerMoyennesGeneralesSurServices(sansRattache, 0, b.C6A, bruteSans, netteSans);
  M::CalculerMoyennesGeneralesSurServices(avecRattache, 0, b.C6A, bruteAvec, netteAvec);
  ASSERT_NE(netteAvec, netteSans);
  // The general average keeps the services attached to none: each mark
  // once, through MATHS.
  M::CalculerMoyennesGeneralesDEleve(b.A, b.C6A, 0, brute, nette);
  EXPECT_EQ(TexteDeNote(brute), TexteDeNote(bruteSans));
  EXPECT_EQ(TexteDeNote(nette), TexteDeNote(netteSans));
}

TEST(Moyennes, UnServiceRattacheFacultatifCompteCommeUnServiceOrdinaire) {
  // Optional is a flag of the services attached to none: the attached
  // service's class average is the plain one, (20 + 4 + 12) / 3.
  for (bool facultatif : {false, true}) {
    TBaseMoyennesEssai b;
    b.Selectionner("T1");
    const uint32_t rattache = ServiceRattacheAMaths(b, facultatif);
    b.Courant(b.Base->XiService(), rattache);
    EXPECT_FALSE(TService::EstServiceFacultatif());
    b.Courant(b.Base->XiClasse(), b.C6A);
    uint32_t rang = 0;
    TypeNote nette;
    TypeNote brute;
    M::CalculerMoyennesClasseService(rattache, b.A, true, nullptr, rang, nette, brute, true);
    EXPECT_EQ(TexteDeNote(brute), "12.00") << facultatif;
    EXPECT_EQ(TexteDeNote(nette), "12.00") << facultatif;
    EXPECT_EQ(rang, 1u) << facultatif;
    // In a general average over it too.
    TypeEnsembleCardinal services;
    services.Ajouter(rattache);
    b.Courant(b.Base->XiEleve(), b.B);
    M::CalculerMoyennesGeneralesSurServices(services, 0, b.C6A, brute, nette);
    EXPECT_EQ(TexteDeNote(nette), "4.00") << facultatif;
  }
}

TEST(Moyennes, DesElevesAEgalitePartagentLeRangEtLeSuivantLesCompteTous) {
  TBaseMoyennesEssai b;
  const uint32_t service = b.Base.Service(GS_Matiere, b.Francais, b.C6A, 0, b.P1, 0);
  const uint32_t devoir = b.Devoir(service, EncodeDate(2025, 10, 3), b.T1);
  b.Note(devoir, b.A, NoteEssai(12));
  b.Note(devoir, b.B, NoteEssai(12));
  b.Note(devoir, b.C, NoteEssai(10));
  b.Selectionner("T1");
  b.Courant(b.Base->XiClasse(), b.C6A);
  TypeTableauDeNotes tableau;
  uint32_t rangs[3];
  TypeNote nette;
  TypeNote brute;
  const uint32_t eleves[3] = {b.A, b.B, b.C};
  for (int i = 0; i < 3; ++i) M::CalculerMoyennesClasseService(service, eleves[i], false, nullptr, rangs[i], nette, brute, false);
  EXPECT_EQ(rangs[0], 1u);
  EXPECT_EQ(rangs[1], 1u);
  EXPECT_EQ(rangs[2], 3u);
  M::CalculerMoyennesClasseService(service, 0, false, &tableau, rangs[0], nette, brute, false);
  EXPECT_EQ(rangs[0], 0u);
  EXPECT_EQ(tableau.NombreTotalNotes, 3);
  // D of 5B is not concerned: no rank, and the 5B class has no average.
  b.Courant(b.Base->XiClasse(), b.C5B);
  M::CalculerMoyennesClasseService(service, b.D, false, nullptr, rangs[0], nette, brute, false);
  EXPECT_EQ(rangs[0], 0u);
}

TEST(Moyennes, LesCalculsAnnuelsEtLesEnveloppesLaissentLaSelectionCommeIlsLaTrouvent) {
  TBaseMoyennesEssai b;
  b.Selectionner("T2");
  SetChoixParNotation(TypeGenreNotation::Trimestrielle, 3);
  TypeNote brute;
  TypeNote nette;
  uint32_t rang;
  M::CalculerMoyennesAnnuellesDEleve(b.A, b.Maths6A, 0, b.C6A, nullptr, nette, brute);
  M::CalculerMoyennesGeneralesClasseAnnee(b.C6A, 0, b.A, nullptr, rang, nette, brute);
  M::CalculerMoyennesClasseDeClasseService(b.C6A, b.Maths6A, b.T1, 2, b.A, true, true, nullptr, rang, nette, brute);
  EXPECT_EQ(TexteDeNote(nette), "13.68");
  M::CalculerMoyennesGeneralesDEleveParPeriode(b.A, b.T1, b.C6A, 0, brute, nette);
  EXPECT_EQ(TexteDeNote(nette), "16.45");
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, b.T2);
  EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, b.T2);
  EXPECT_EQ(ChoixParNotation(TypeGenreNotation::Trimestrielle), 3u);
  EXPECT_EQ(ProfondeurSauvegardes(), 0);

  // A wrapper whose computation raises: the selection is still put back.
  EXPECT_THROW(
      {
        TGardeSelection garde(true);
        SelectionnerPeriode(TypeChoixNotation::AnneeComplete, b.Annee);
        M::CalculerMoyennesAnnuellesDEleve(b.A, b.Maths6A, 0, b.C6A, nullptr, nette, brute);
        throw std::runtime_error("page interrompue");
      },
      std::runtime_error);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, b.T2);
  EXPECT_EQ(ProfondeurSauvegardes(), 0);
}

TEST(Moyennes, EvolutionNulleAuPremierTrimestreEtModesAvecTolerance) {
  TBaseMoyennesEssai b;
  b.Selectionner("T1");
  b.Courant(b.Base->XiEleve(), b.A);
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 1, NoteEssai(12), NoteEssai(10)), 0);
  EXPECT_EQ(M::EvolutionMoyenneGenerale(b.C6A, NoteEssai(10), NoteEssai(16), NoteEssai(12), 1), 0);
  // A report card whose tolerance is 15 tenths, used by 6A in trimester 2.
  TypeBulletin bulletin{};
  bulletin.Nom = u"Bulletin";
  bulletin.EvolutionEleve.Tolerance = 15;
  const uint32_t numero = CreerLigne(*b.Base->XiBulletin(), bulletin);
  const uint32_t relation = b.RelationClasse(b.T2, b.C6A);
  TypeRelationPeriodeNotationClasse r;
  b.Base->XiRelationPeriodeNotationClasse()->LireArticle(relation, r);
  r.NumeroBulletin = numero;
  b.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(relation, r);
  b.Selectionner("T2");
  EXPECT_EQ(ServiceTrv_Bulletin::ToleranceEvolution(b.C6A), NoteEssai(1, 50));
  // Mode 1: 16.27 in trimester 1, then 10.00; 15.00 within the tolerance.
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 1, NoteEssai(10), NoteEssai(10)), 3);
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 1, NoteEssai(10), NoteEssai(15)), 2);
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 1, NoteEssai(10), NoteEssai(18)), 1);
  // Mode 2: (16.27 - 13.68) - (10.00 - 10.50) = 3.09 above 1.50.
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 2, NoteEssai(10, 50), NoteEssai(10)), 3);
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 2, NoteEssai(10, 50), NoteEssai(13)), 2);
  EXPECT_EQ(M::EvolutionMoyenneService(b.Maths6A, b.C6A, 2, cNoteIndefinie, NoteEssai(13)), 0);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, b.T2);
}

TEST(Moyennes, EvolutionSaisieEtAppreciations) {
  TBaseMoyennesEssai b;
  b.Selectionner("T2");
  b.Courant(b.Base->XiEleve(), b.A);
  TypeAppreciation appreciation{};
  appreciation.NumeroEleve = b.A;
  appreciation.NumeroClasse = b.C6A;
  appreciation.NumeroService = b.Maths6A;
  appreciation.NumeroPeriodeNotation = b.T2;
  appreciation.Rang = 8;
  appreciation.Intitule = u"Peut mieux faire";
  appreciation.Evolution = TypeEvolution::Baisse;
  CreerLigne(*b.Base->XiAppreciation(), appreciation);
  appreciation.NumeroService = 0;
  appreciation.Evolution = TypeEvolution::Hausse;
  CreerLigne(*b.Base->XiAppreciation(), appreciation);
  TypeEvolutionEleve parametre{};
  EXPECT_EQ(M::EvolutionAffichee(b.Maths6A, b.C6A, NoteEssai(10), parametre, NoteEssai(10)), 0);
  parametre.Affiche = true;
  EXPECT_EQ(M::EvolutionAffichee(b.Maths6A, b.C6A, NoteEssai(10), parametre, NoteEssai(10)), 3);
  parametre.GenreEvolution = static_cast<TypeModeCalculEvolution>(1);
  EXPECT_EQ(M::EvolutionAffichee(b.Maths6A, b.C6A, NoteEssai(10), parametre, NoteEssai(18)), 1);
  EXPECT_EQ(M::EvolutionMoyenneGenerale(b.C6A, NoteEssai(10), NoteEssai(12), NoteEssai(11), 0), 1);
  ASSERT_TRUE(M::AccederAppreciationDeService(b.Maths6A, b.A, 8, b.C6A, b.T2));
  EXPECT_EQ(M::StrIntituleAppreciation(true), u"Peut mieux faire*");
  EXPECT_FALSE(M::AccederAppreciationGenerale(b.B, 8, b.C6A, b.T2));
}

// MATHS in a meta-subject of its own, FRANCAIS in another; LATIN in none.
class TBaseMetaMatieresEssai : public TBaseMoyennesEssai {
 public:
  TBaseMetaMatieresEssai() {
    const auto meta = [&](const char16_t* ALibelle) {
      TypeMetaMatiere m{};
      m.Libelle = ALibelle;
      return CreerLigne(*Base->XiMetaMatiere(), m);
    };
    Sciences = meta(u"SCIENCES");
    Lettres = meta(u"LETTRES");
    const auto ranger = [&](uint32_t AMatiere, uint32_t AMeta) {
      TypeMatiere matiere;
      Base->XiMatiere()->LireArticle(AMatiere, matiere);
      matiere.NumeroMetaMatiere = AMeta;
      Base->XiMatiere()->ModifierArticle(AMatiere, matiere);
    };
    ranger(Maths, Sciences);
    ranger(Francais, Lettres);
    Selectionner("T1");
  }
  uint32_t Sciences = 0, Lettres = 0;
};

TEST(Moyennes, LesMoyennesGeneralesParMetaMatiere) {
  TBaseMetaMatieresEssai b;
  TypeNote brute;
  TypeNote nette;
  b.Courant(b.Base->XiEleve(), b.A);
  // MATHS alone: its own averages.
  M::CalculerMoyennesGeneralesDeMetaMatiere(b.Sciences, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "14.57 16.27");
  // Both meta-subjects: MATHS (2.00) and FRANCAIS, LATIN left out.
  TypeEnsembleCardinal deux;
  deux.Ajouter(b.Sciences);
  deux.Ajouter(b.Lettres);
  M::CalculerMoyennesGeneralesDeMetaMatieres(deux, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "13.95 15.11");
  // B follows no LATIN: the same as his general average.
  b.Courant(b.Base->XiEleve(), b.B);
  M::CalculerMoyennesGeneralesDeMetaMatieres(deux, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "9.34 10.39");
  // A teacher who teaches neither: not concerned.
  const uint32_t autre = b.Base.Professeur(u"P3");
  M::CalculerMoyennesGeneralesDeMetaMatiere(b.Sciences, autre, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "-1 -1");
  // Without a school exam, the pupil's form reads the subject's meta-subject.
  M::CalculerMoyennesGeneralesDeMetaMatiereDeLEleve(b.Lettres, 0, b.C6A, brute, nette);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "10.67 11.60");
  EXPECT_EQ(OutilsCurseur::NumeroCourant(b.Base->XiEleve()), b.B);
}

TEST(Moyennes, LesMoyennesDeClasseEtDeNiveauParMetaMatiere) {
  TBaseMetaMatieresEssai b;
  TypeNote brute;
  TypeNote nette;
  b.Courant(b.Base->XiClasse(), b.C6A);
  // The plain means of the pupils' results: (14.57 + 8 + 14) / 3 and
  // (16.27 + 9.78 + 15) / 3.
  M::CalculerMoyennesClasseDeMetaMatiere(b.Sciences, 0, nette, brute);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "12.19 13.68");
  // 5B has no service of the meta-subject.
  b.Courant(b.Base->XiClasse(), b.C5B);
  M::CalculerMoyennesClasseDeMetaMatiere(b.Sciences, 0, nette, brute);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "-1 -1");
  // The level of 6A and 5B: 5B's -1 counts for nothing.
  const uint32_t niveau = b.Base.Niveau(u"COLLEGE");
  for (uint32_t c : {b.C6A, b.C5B}) {
    TypeClasse classe;
    b.Base->XiClasse()->LireArticle(c, classe);
    classe.NumeroNiveau = niveau;
    b.Base->XiClasse()->ModifierArticle(c, classe);
  }
  b.Courant(b.Base->XiNiveau(), niveau);
  M::CalculerMoyennesNiveauDeMetaMatiere(b.Sciences, 0, nette, brute);
  EXPECT_EQ(TexteDeNote(brute) + " " + TexteDeNote(nette), "12.19 13.68");
  // The yearly wrapper leaves the selection as it found it.
  const TypeSelectionNotation avant = Selection();
  b.Courant(b.Base->XiClasse(), b.C6A);
  M::CalculerMoyennesClasseDeMetaMatiereAnnee(b.Sciences, 0, nette, brute);
  EXPECT_TRUE(Type_Note::EstNoteNumerique(nette));
  EXPECT_EQ(Selection().ChoixNotationSelection, avant.ChoixNotationSelection);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, avant.NumeroPeriodeSelection);
}

TEST(Moyennes, LaFormeCourteDeLaMoyenneGeneraleDeClasseParPeriode) {
  TBaseMoyennesEssai b;
  // The period is set, the choice kept: all assignments, with the general
  // coefficients of trimester 1.
  SelectionnerPeriode(TypeChoixNotation::TousLesDevoirs, b.T1);
  uint32_t rangAttendu = 0;
  TypeNote bruteAttendue;
  TypeNote netteAttendue;
  M::CalculerMoyennesGeneralesClasse(b.C6A, 0, b.A, rangAttendu, netteAttendue, bruteAttendue, false);
  b.Selectionner("TOUS");
  uint32_t rang = 0;
  TypeNote brute;
  TypeNote nette;
  M::CalculerMoyennesGeneralesClassePeriodeCourte(b.C6A, b.T1, 0, b.A, rang, nette, brute);
  EXPECT_EQ(TexteDeNote(nette), TexteDeNote(netteAttendue));
  EXPECT_EQ(TexteDeNote(brute), TexteDeNote(bruteAttendue));
  EXPECT_EQ(rang, rangAttendu);
  EXPECT_NE(rang, 0u);
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::TousLesDevoirs);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, 0u);
  EXPECT_EQ(ProfondeurSauvegardes(), 0);
}

TEST(Moyennes, ProfesseurDuServiceOuCourant) {
  TBaseMoyennesEssai b;
  EXPECT_TRUE(M::EstProfesseurDuServiceOuCourant(b.Maths6A, b.P1));
  EXPECT_FALSE(M::EstProfesseurDuServiceOuCourant(b.Maths6A, b.P2));
  EXPECT_FALSE(M::EstProfesseurDuServiceOuCourant(0, b.P1));
  M::ProfesseurCourantSansService() = true;
  EXPECT_TRUE(M::EstProfesseurDuServiceOuCourant(0, b.P1));
  M::ProfesseurCourantSansService() = false;
}

}  // namespace MoyennesTest
