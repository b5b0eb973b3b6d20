#pragma once
// When a service, or a sub-service, is printed on the statement of marks:
// a set of the cases in which the school wants the line kept. The set travels
// to the main server as its one-byte image (element n is bit n).
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionImpressionServiceReleve : uint8_t {
  OISR_Absent,
  OISR_NonNote,
  OISR_Dispense,
  OISR_Inapte,
  OISR_NonRendu,
  OISR_AucuneNotation,
  OISR_SansDevoir,
  OISR_CoeffNul
};
MK_TYPEINFO_ENUMERATION(TypeOptionImpressionServiceReleve, u"OISR_Absent", u"OISR_NonNote", u"OISR_Dispense",
                        u"OISR_Inapte", u"OISR_NonRendu", u"OISR_AucuneNotation", u"OISR_SansDevoir",
                        u"OISR_CoeffNul");
using TypeOptionsImpressionServiceReleve = TEnsemble<TypeOptionImpressionServiceReleve, OISR_Absent, OISR_CoeffNul>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsImpressionServiceReleve, &TypeInfo_TypeOptionImpressionServiceReleve);

class TMethodesOptionsImpressionServiceReleve : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesOptionsImpressionServiceReleve);

 public:
  // The set's byte.
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceReleve& AEnsemble);
  // The low byte of the image; the higher bits name no option.
  static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(uint32_t AValeur);
};
