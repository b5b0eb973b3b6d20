#pragma once
// The origin of a lateness reason: made by the school (0) or one of the
// thirteen built-in reasons that the default-row step inserts.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationMotifRetard : uint8_t {
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMotifRetard, u"OCMR_Utilisateur", u"OCMR_Expl_ConvocationAdministrative",
                        u"OCMR_Expl_Divers", u"OCMR_Expl_ProblemeDeReveil", u"OCMR_Expl_ProblemeDeTransport",
                        u"OCMR_Expl_RaisonFamilliale", u"OCMR_Expl_RDVAssistanteSociale", u"OCMR_Expl_RDVCOP",
                        u"OCMR_Expl_RDVMedecinScolaire", u"OCMR_Expl_RDVMedicalExterieur", u"OCMR_Expl_ReunionAutre",
                        u"OCMR_Expl_ReunionDelegues", u"OCMR_Expl_ReunionFSE", u"OCMR_Expl_SansExcuses");
