#pragma once
// The preferences of the next-year forecast screen, kept by the forecast
// parameters: whether the forecast is computed per class, which columns of
// the forecast service list are hidden, and when the forecast was last
// fetched. The hidden columns travel as a 32-bit image whose low byte is the
// set's byte.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
MK_TYPEINFO_ENUMERATION(TypeOptionColService, u"ColServicePond", u"ColServiceME", u"ColServiceHeuresGEP");
// One byte, bit n for value n.
using TypeOptionsColService = TEnsemble<TypeOptionColService, ColServicePond, ColServiceHeuresGEP>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsColService, &TypeInfo_TypeOptionColService);
static_assert(sizeof(TypeOptionsColService) == 1);

struct TypePreferencesPrev {
  Boolean CalculParClassePrev;
  // The hidden columns of the forecast service list.
  TypeOptionsColService ColsMasquees;
  TDateTime DateRecuperation = 0;

  // False, no hidden column, date 0.
  void Initialiser();
};

class TMethodesOptionsColService : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesOptionsColService);

 public:
  // The set's byte in the low byte, the other bytes 0.
  static uint32_t EnsembleEnCardinal(const TypeOptionsColService& AEnsemble);
  // The low byte taken as the set, as it is.
  static TypeOptionsColService CardinalEnEnsemble(uint32_t AValeur);
};
