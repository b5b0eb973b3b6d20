#pragma once
// The subject of a letter template, an SMS template or a sent letter. The
// tables of the layer common to the products store it as a signed 32-bit
// integer.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeCategorieMessage : uint8_t {
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse,
};
MK_TYPEINFO_ENUMERATION(TypeCategorieMessage, u"CM_AbsenceEtRetard", u"CM_Absence", u"CM_Retard", u"CM_Devoir",
                        u"CM_Retenue", u"CM_Exclusion", u"CM_TIG", u"CM_AutrePunition", u"CM_Punition", u"CM_Sanction",
                        u"CM_Divers", u"CM_AbsenceRepas", u"CM_AbsenceInternat", u"CM_Stage", u"CM_Infirmerie",
                        u"CM_DemandePourRemplacement", u"CM_Remplacement", u"CM_Conseil", u"CM_SessionConseil",
                        u"CM_Rencontre", u"CM_ResponsableSansEleve", u"CM_MaitreDeStageSansEleve", u"CM_MotDePasse");

namespace Type_CategorieMessage {

// The integer that the common-layer fields store; ERangeError for a value
// outside the enumeration.
int32_t CategorieMessageEnEntier(TypeCategorieMessage AValeur);

}  // namespace Type_CategorieMessage
