#pragma once
// The origin of a letter template: made by the school (0) or one of the
// built-in templates. The common-layer table stores it as a signed 32-bit
// integer.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationLettreType : uint8_t {
  OCLT_Utilisateur,
  OCLT_Pre_RespAbsenceEleve1erEnvoi,
  OCLT_Pre_RespAbsenceEleve1erRappel,
  OCLT_Pre_RespAbsenceEleve2emeRappel,
  OCLT_Pre_RespRetardEleve1erEnvoi,
  OCLT_Pre_RespPunitionDevoirSup,
  OCLT_Pre_RespPunitionExclusionCours,
  OCLT_Pre_RespPunitionRetenue,
  OCLT_Pre_RespPunitionTIG,
  OCLT_Pre_RespSanctionAvertissement,
  OCLT_Pre_RespSanctionBlame,
  OCLT_Pre_RespSanctionExclusionDefinitive,
  OCLT_Pre_RespSanctionExclusionTemporaire,
  OCLT_Pre_RespSanctionExclusionInternat,
  OCLT_Pre_RespSanctionExclusionDP,
  OCLT_Pre_RespCertifScoSimple,
  OCLT_Pre_RespCertifScoDouble,
  OCLT_Pre_RespDecharge,
  OCLT_Pre_RespASSR,
  OCLT_Pre_RespSiteInternet,
  OCLT_Pre_RespVisiteMedicale,
  OCLT_Pre_RespConvocationsConseils,
  OCLT_Pre_ProfMotDePasse,
  OCLT_Pre_ProfDemandeDeRemplacement,
  OCLT_Pre_ProfRemplacement,
  OCLT_Pre_ProfConvocationsConseils,
  OCLT_Pre_ProfAbsencesProf,
  OCLT_Pre_MDSAbsencesStagiaire,
  OCLT_Pre_MDSConventionStageCLG,
  OCLT_Pre_MDSConventionStageLP,
  OCLT_Pre_IPREspaceAcademie,
  OCLT_Pre_EleveConvocationConseils,
  OCLT_Pre_EleveCertifScoDouble,
  OCLT_Pre_PersonnelConvocationConseils,
  OCLT_Pre_MDSEspaceEntreprise,
  OCLT_Pre_ProfStage,
};
MK_TYPEINFO_ENUMERATION(
    TypeOrigineCreationLettreType, u"OCLT_Utilisateur", u"OCLT_Pre_RespAbsenceEleve1erEnvoi",
    u"OCLT_Pre_RespAbsenceEleve1erRappel", u"OCLT_Pre_RespAbsenceEleve2emeRappel", u"OCLT_Pre_RespRetardEleve1erEnvoi",
    u"OCLT_Pre_RespPunitionDevoirSup", u"OCLT_Pre_RespPunitionExclusionCours", u"OCLT_Pre_RespPunitionRetenue",
    u"OCLT_Pre_RespPunitionTIG", u"OCLT_Pre_RespSanctionAvertissement", u"OCLT_Pre_RespSanctionBlame",
    u"OCLT_Pre_RespSanctionExclusionDefinitive", u"OCLT_Pre_RespSanctionExclusionTemporaire",
    u"OCLT_Pre_RespSanctionExclusionInternat", u"OCLT_Pre_RespSanctionExclusionDP", u"OCLT_Pre_RespCertifScoSimple",
    u"OCLT_Pre_RespCertifScoDouble", u"OCLT_Pre_RespDecharge", u"OCLT_Pre_RespASSR", u"OCLT_Pre_RespSiteInternet",
    u"OCLT_Pre_RespVisiteMedicale", u"OCLT_Pre_RespConvocationsConseils", u"OCLT_Pre_ProfMotDePasse",
    u"OCLT_Pre_ProfDemandeDeRemplacement", u"OCLT_Pre_ProfRemplacement", u"OCLT_Pre_ProfConvocationsConseils",
    u"OCLT_Pre_ProfAbsencesProf", u"OCLT_Pre_MDSAbsencesStagiaire", u"OCLT_Pre_MDSConventionStageCLG",
    u"OCLT_Pre_MDSConventionStageLP", u"OCLT_Pre_IPREspaceAcademie", u"OCLT_Pre_EleveConvocationConseils",
    u"OCLT_Pre_EleveCertifScoDouble", u"OCLT_Pre_PersonnelConvocationConseils", u"OCLT_Pre_MDSEspaceEntreprise",
    u"OCLT_Pre_ProfStage");

namespace Type_OrigineCreationLettreType {

// The integer that the common-layer field stores; ERangeError for a value
// outside the enumeration.
int32_t OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur);

}  // namespace Type_OrigineCreationLettreType
