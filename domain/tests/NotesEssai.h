#pragma once
// A small school base built for marks, made current for the tests of the
// marking periods, the selection and the averages: the six predefined
// periods with the year's official end dates (trimesters end on 30 November,
// 8 March and 3 July, semesters on 31 January and 3 July; marking from 1
// October to 15 January), a quarterly class 6A (pupils A, B, C) and a
// half-yearly class 5B (pupils D, E), a Latin group (A and D) with a class
// part in each class, and stand-in services of the marking interfaces that
// note each call and apply the creations and changes to the base.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "tables/types/Type_Note.h"

struct TypeRelationPeriodeNotationService;

// A mark of AEntier and ACentiemes hundredths.
constexpr TypeNote NoteEssai(uint8_t AEntier, uint8_t ACentiemes = 0) {
  return static_cast<TypeNote>(AEntier * 256 + ACentiemes);
}

class TNotesEssai {
 public:
  TNotesEssai();
  ~TNotesEssai();
  TNotesEssai(const TNotesEssai&) = delete;
  TNotesEssai& operator=(const TNotesEssai&) = delete;

  // A period-service relation with the table's defaults (active, 1.00, no
  // rounding); its number.
  uint32_t RelationService(uint32_t APeriode, uint32_t AService);
  // Applies AModifier to the record of the relation (made when missing),
  // and writes it back.
  void ModifierRelationService(uint32_t APeriode, uint32_t AService,
                               const std::function<void(TypeRelationPeriodeNotationService&)>& AModifier);
  uint32_t RelationClasse(uint32_t APeriode, uint32_t AClasse, TypeNote ACoefficient = cNoteCoefficientNeutre);
  // An assignment of the service on the date, linked to it for APeriode.
  uint32_t Devoir(uint32_t AService, TDateTime ADate, uint32_t APeriode, TypeNote ACoefficient = 256,
                  TypeNote ABareme = NoteEssai(20), bool ARamenerSur20 = false, bool AFacultatif = false,
                  bool ABonus = false);
  uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire = 0);
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote);
  void Bonus(uint32_t AEleve, uint32_t APeriode, uint32_t AService, TypeNote ABonus);
  // The base's data marked as being converted (as while an older base is
  // read), until the fixture ends.
  void Conversion();

  TBaseCouranteEssai Base;
  TServicesDomaineEssai Services;
  // The calls to the marking stand-ins, "Interface.Operation args".
  std::vector<std::string> Appels;
  // Calls of these operations ("Interface.Operation") raise.
  std::vector<std::string> Refus;

  uint32_t T1 = 0, T2 = 0, T3 = 0, S1 = 0, S2 = 0, Annee = 0;
  uint32_t C6A = 0, C5B = 0, Latin = 0;
  uint32_t A = 0, B = 0, C = 0, D = 0, E = 0;
  uint32_t P1 = 0, P2 = 0;
  uint32_t Maths = 0, Francais = 0, LatinMatiere = 0, Grammaire = 0, Expression = 0;
};
