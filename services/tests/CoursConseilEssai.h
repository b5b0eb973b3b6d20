#pragma once
// The course rows of the tests of the class councils' courses and sessions:
// the rows a course refers to (a subject, a weighting, an alternation and a
// modality, made as plain rows), and courses of them stamped long ago, so
// that a write by the service under test shows as the clock's time.
// Included by those tests only.
#include <cstdint>

#include "base/BaseXiTrv.h"
#include "platform/DateHeure.h"
#include "services/tests/LignesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"

class TCoursConseilEssai {
 public:
  // The clock the tests fix, and the stamp of the courses made here.
  static constexpr TDateTime cMaintenant = 46000.5;
  static constexpr TDateTime cAutrefois = 45000.25;

  // The references made in the base.
  void CreerReferences(TBaseXiTrv& ABase) {
    Matiere = LignesEssai::LigneBrute(*ABase.XiMatiere(), TypeMatiere{});
    Ponderation = LignesEssai::LigneBrute(*ABase.XiPonderation(), TypePonderation{});
    Alternance = LignesEssai::LigneBrute(*ABase.XiAlternance(), TypeAlternance{});
    Modalite = LignesEssai::LigneBrute(*ABase.XiModalite(), TypeModalite{});
  }

  // A simple course of the references, of that status, state, place and
  // duration, stamped long ago; its number.
  uint32_t Creer(TBaseXiTrv& ABase, TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace,
                 uint32_t ADuree) const {
    TXiCours& table = *ABase.XiCours();
    TypeCours cours;
    table.InitialiserArticle(cours);
    cours.StatutCours = AStatut;
    cours.Etat = AEtat;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Parente = CoursSimple;
    cours.NumeroMatiere = Matiere;
    cours.NumeroPonderation = Ponderation;
    cours.NumeroAlternance = Alternance;
    cours.NumeroModalite = Modalite;
    cours.DerniereModif = cAutrefois;
    return LignesEssai::LigneBrute(table, cours);
  }

  uint32_t Matiere = 0;
  uint32_t Ponderation = 0;
  uint32_t Alternance = 0;
  uint32_t Modalite = 0;
};
