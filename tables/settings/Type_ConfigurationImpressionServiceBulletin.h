#pragma once
// When a service, or a sub-service, is printed on the report card: the cases
// of the statement of marks, and a service without appreciation. The set
// travels to the main server as its two-byte image (element n is bit n).
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionImpressionServiceBulletin : uint8_t {
  OISB_Absent,
  OISB_NonNote,
  OISB_Dispense,
  OISB_Inapte,
  OISB_NonRendu,
  OISB_AucuneNotation,
  OISB_SansDevoir,
  OISB_CoeffNul,
  OISB_SansAppreciation
};
MK_TYPEINFO_ENUMERATION(TypeOptionImpressionServiceBulletin, u"OISB_Absent", u"OISB_NonNote", u"OISB_Dispense",
                        u"OISB_Inapte", u"OISB_NonRendu", u"OISB_AucuneNotation", u"OISB_SansDevoir",
                        u"OISB_CoeffNul", u"OISB_SansAppreciation");
using TypeOptionsImpressionServiceBulletin =
    TEnsemble<TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_SansAppreciation>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsImpressionServiceBulletin, &TypeInfo_TypeOptionImpressionServiceBulletin);

// Which line of the report card the options apply to.
enum class TypeGenreServiceBulletin : uint8_t { Service, SousService };
MK_TYPEINFO_ENUMERATION(TypeGenreServiceBulletin, u"Service", u"SousService");

class TMethodesOptionsImpressionServiceBulletin : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesOptionsImpressionServiceBulletin);

 public:
  // The set's two bytes, the first one low.
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceBulletin& AEnsemble);
  // The low 16 bits of the image; bits 9 to 15 name no option and are kept
  // as they came, like the main server keeps them.
  static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(uint32_t AValeur);
};
