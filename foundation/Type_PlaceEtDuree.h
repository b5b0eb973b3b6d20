#pragma once
// A position and a length in time slots, with its period (A or B week, both,
// fortnight) and its weeks.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"

enum TypeGenrePeriode : uint8_t { SemaineA, SemaineB, SemaineAB, SemaineQ };

struct TypePlaceEtDuree {
  // The first time slot.
  uint32_t Place = 0;
  // The length in time slots.
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineAB;
  TypeDomaine Domaine;

  static TypePlaceEtDuree Create(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                 const TypeDomaine& ADomaine) {
    TypePlaceEtDuree element;
    element.Place = APlace;
    element.Duree = ADuree;
    element.Periode = APeriode;
    element.Domaine = ADomaine;
    return element;
  }
  // 0, 0, both weeks, no week.
  void Initialiser() { *this = TypePlaceEtDuree(); }
};

using TPlaceEtDureeDynArray = TDynArray<TypePlaceEtDuree>;
