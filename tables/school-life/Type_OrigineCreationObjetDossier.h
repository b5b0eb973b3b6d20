#pragma once
// The origin of an object of incident files: 0 for the school's own objects,
// then the built-in ones (one predefined, the sending of a letter of an
// internship follow-up, and example objects the school may change or delete).
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationObjetDossier : uint8_t {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationObjetDossier, u"OCOD_Utilisateur", u"OCOD_Pre_Stage_EnvoieCourrier",
                        u"OCOD_Expl_Stage_EnvoiFax", u"OCOD_Expl_Stage_VisiteEntreprise", u"OCOD_Expl_Stage_AppelTel",
                        u"OCOD_Expl_Stage_Autres", u"OCOD_Expl_Social_AccidentParent", u"OCOD_Expl_Social_DecesFratrie",
                        u"OCOD_Expl_Social_DecesPArent", u"OCOD_Expl_Social_Demenagement", u"OCOD_Expl_Social_Divorce",
                        u"OCOD_Expl_Social_MaladieParent", u"OCOD_Expl_Sante_Accident", u"OCOD_Expl_Sante_Maladie",
                        u"OCOD_Expl_Sante_Hospitalisation", u"OCOD_Expl_Comportement_ViolencePhysique",
                        u"OCOD_Expl_Comportement_Insulte", u"OCOD_Expl_Comportement_Degradation",
                        u"OCOD_Expl_Comportement_Incivisme", u"OCOD_Expl_Comportement_Dissipation");
