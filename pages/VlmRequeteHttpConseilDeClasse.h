#pragma once
// "PageConseilDeClasse": what a pupil and his family see of the class
// council of a marking period: the report-card lines of his services with
// the class's columns, the principal teacher's general appreciation of the
// class, and how many pupils of the class got each mention and each
// council opinion on their first orientation wish. Published with the
// class's report card of the period: while the school keeps it back only a
// message saying none is published, before its publication date only a
// message giving that date. Parents' and pupils' spaces.
// The program-wide marking-period selection and the current period, pupil
// and class are set for the request and given back on every way out.
// Created once per published base by the request registry; no state.
// Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "tables/forecast/Type_AvisOrientation.h"
#include "web/RequeteHttpConsultation.h"

class TBaseXiVlm;

namespace VlmRequeteHttpConseilDeClasse {

// The council's statistics of a class over a period: per mention, the
// pupils who got it; per orientation, the first wishes the council gave an
// opinion on, in total and by opinion (favourable, reserved, unfavourable,
// very favourable).
struct TypeStatistiquesConseil {
  struct TypeAvis {
    uint32_t Total = 0;
    uint32_t Nombres[4] = {0, 0, 0, 0};
  };
  std::map<uint32_t, uint32_t> Mentions;
  std::map<uint32_t, TypeAvis> Orientations;
};

// Counts the pupils' mentions of the period and, for each of the family's
// requests of the second and third terms that the report card AMaquette
// shows on that period, the council's opinion on each pupil's first wish.
// A wish without opinion counts nowhere.
TypeStatistiquesConseil CalculerStatistiques(TBaseXiVlm* ABase, const std::vector<uint32_t>& AEleves,
                                             uint32_t APeriode, uint32_t AMaquette);

}  // namespace VlmRequeteHttpConseilDeClasse

class TRequeteHttpConseilDeClasse : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpConseilDeClasse);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
