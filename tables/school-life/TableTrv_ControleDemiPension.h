#pragma once
// The daily control of the canteen: for one day, the time of the control and,
// per meal (lunch, dinner), whether the meal is locked and its counts
// (registered, announced absences, meals to prepare and served, with their
// additions). One control per day. The meal-absence services leave a locked
// meal unchanged unless told to force it. Main thread only.
#include <array>
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_RegimeEleve.h"

// Per meal kind (TypeGenreRepasEleve): lunch first, dinner second.
using TypeTableauBooleanGenreRepasEleve = std::array<Boolean, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauBooleanGenreRepasEleve, &TypeInfo_Boolean, &TypeInfo_TypeGenreRepasEleve);
using TypeTableauCardinalGenreRepasEleve = std::array<uint32_t, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauCardinalGenreRepasEleve, &TypeInfo_Cardinal, &TypeInfo_TypeGenreRepasEleve);

struct TypeControleDemiPension {
  uint32_t Ident;
  TDateTime Date;   // the day controlled
  TDateTime Heure;  // time of the control
  TypeTableauBooleanGenreRepasEleve Verrouille;
  TypeTableauCardinalGenreRepasEleve NombreInscrits;
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
  TypeTableauCardinalGenreRepasEleve NombreRepasServis;
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
MK_TYPEINFO_RECORD(
    TypeControleDemiPension, MK_CHAMP(TypeControleDemiPension, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeControleDemiPension, Date, &TypeInfo_TDateTime),
    MK_CHAMP(TypeControleDemiPension, Heure, &TypeInfo_TDateTime),
    MK_CHAMP(TypeControleDemiPension, Verrouille, &TypeInfo_TypeTableauBooleanGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreInscrits, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreAbsentsPrevus, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreRepasAPreparer, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreRepasAPreparerSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreRepasServis, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeControleDemiPension, NombreRepasServisSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve));
MK_DECLARER_ARTICLE(TypeControleDemiPension);

class TXiControleDemiPension_Base : public TXiClientServeur<TypeControleDemiPension> {
  MK_CLASSE(TXiControleDemiPension_Base);

 public:
  TXiControleDemiPension_Base();

  TIndexComparaison<TypeControleDemiPension>* FIndexDate;  // 1, unique
};

class TXiControleDemiPension : public TXiControleDemiPension_Base {
  MK_CLASSE(TXiControleDemiPension);

 public:
  TXiControleDemiPension();

  // The control whose Date equals ADate exactly, 0 when none.
  uint32_t NumeroControleDeDate(TDateTime ADate);
  // A control exists for ADate and that meal is locked.
  bool EstRepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
  // ANumero receives the control of ADate (0 when none); True when it exists
  // and its meals to prepare or its registered pupils for that meal are
  // above 0.
  bool ControleRenseignePourRepas(TypeGenreRepasEleve AGenreRepas, uint32_t& ANumero, TDateTime ADate);
};
