#pragma once
// The origin of a pupil absence reason: made by the school (0) or one of the
// eighteen built-in reasons that the default-row step inserts.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMotifAbsenceEleve, u"OCMAE_Utilisateur", u"OCMAE_Expl_Infirmerie",
                        u"OCMAE_Expl_MaladieAvecCertificat", u"OCMAE_Expl_MaladieSansCertificat",
                        u"OCMAE_Expl_RDVMedicalExterieur", u"OCMAE_Expl_VisiteMedicale",
                        u"OCMAE_Expl_ConvocationAdministrative", u"OCMAE_Expl_Divers",
                        u"OCMAE_Expl_ExclusionTemporaire", u"OCMAE_Expl_ProblemeDeTransport",
                        u"OCMAE_Expl_RaisonFamilliale", u"OCMAE_Expl_RDVAssistanteSociale", u"OCMAE_Expl_RDVCOP",
                        u"OCMAE_Expl_ReunionAutre", u"OCMAE_Expl_ReunionDelegues", u"OCMAE_Expl_ReunionFSE",
                        u"OCMAE_Expl_SansExcuses", u"OCMAE_Expl_SortieScolaire", u"OCMAE_Expl_StageEntreprise");
