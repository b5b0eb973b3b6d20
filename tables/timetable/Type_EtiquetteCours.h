#pragma once
// Where a course label comes from: made by a user, or one of the built-in
// labels that the timetable sets on courses (absent teacher for each kind
// of reason, absent class, cancelled, moved, replaced...).
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOrigineCreationEtiquetteCours : uint8_t {
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle,
  OCEC_Pre_ChangementSalle,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationEtiquetteCours, u"OCEC_Utilisateur", u"OCEC_Pre_AbsProfMotifAdmn",
                        u"OCEC_Pre_AbsProfMotifPerso", u"OCEC_Pre_AbsProfMotifAcc", u"OCEC_Pre_AbsenceClasse",
                        u"OCEC_Pre_AnnuleParConseil", u"OCEC_Pre_Annule", u"OCEC_Pre_Deplace",
                        u"OCEC_Pre_Exceptionnel", u"OCEC_Pre_Maintenu", u"OCEC_Pre_Modifie",
                        u"OCEC_Pre_Permanence", u"OCEC_Pre_Remplacement", u"OCEC_Pre_ATraiter", u"OCEC_Pre_Reporte",
                        u"OCEC_Pre_Report", u"OCEC_Pre_ReservationSalle", u"OCEC_Pre_ChangementSalle");
static_assert(sizeof(TypeOrigineCreationEtiquetteCours) == 1);
inline constexpr int32_t cNombreOriginesEtiquetteCours = 18;

using TypeEnsembleOriginesEtiquetteCours =
    TEnsemble<TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_ChangementSalle>;

// The built-in origins: every value but OCEC_Utilisateur.
inline constexpr TypeEnsembleOriginesEtiquetteCours OriginesPredefiniesEtiquette = [] {
  TypeEnsembleOriginesEtiquetteCours origines;
  for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o)
    origines.Inclure(static_cast<TypeOrigineCreationEtiquetteCours>(o));
  return origines;
}();
