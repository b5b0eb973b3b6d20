#pragma once
// The options of the deletion of courses and of the change of their
// resources through the course service, and the parts of a course-resource
// link that a change of its precision sets.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionSuppressionCours : uint8_t {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cRaiseSiErreur
};
MK_TYPEINFO_ENUMERATION(TypeOptionSuppressionCours, u"cAutoriserSuppressionVerrouilles",
                        u"cSupprimerAussiSurDomaineCloture", u"cRaiseSiErreur");
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours, 0, 2>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsSuppressionCours, &TypeInfo_TypeOptionSuppressionCours);

enum TypeOptionModifRessource : uint8_t {
  cSansAjouterAuPere,
  cPartieFilsAjouteClassePere,
  cSupprimerDePereSiInutilisee,
  cSansGererComposantes,
  cAussiDomaineCloture,
  cCumulerDomainesConjoints,
  cInterdireDomainesConjoints,
  cModificationCollective,
  cAutoriserAjoutFeriePur,
  cSansSupprimerSubstitut
};
MK_TYPEINFO_ENUMERATION(TypeOptionModifRessource, u"cSansAjouterAuPere", u"cPartieFilsAjouteClassePere",
                        u"cSupprimerDePereSiInutilisee", u"cSansGererComposantes", u"cAussiDomaineCloture",
                        u"cCumulerDomainesConjoints", u"cInterdireDomainesConjoints", u"cModificationCollective",
                        u"cAutoriserAjoutFeriePur", u"cSansSupprimerSubstitut");
using TypeOptionsModifRessource = TEnsemble<TypeOptionModifRessource, 0, 9>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsModifRessource, &TypeInfo_TypeOptionModifRessource);

enum TypePrecisionRelation : uint8_t {
  cccMatiereRelation,
  cccAlternanceRelation,
  cccPonderationRelation,
  cccNomGroupeRelation
};
MK_TYPEINFO_ENUMERATION(TypePrecisionRelation, u"cccMatiereRelation", u"cccAlternanceRelation",
                        u"cccPonderationRelation", u"cccNomGroupeRelation");
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation, cccMatiereRelation, cccNomGroupeRelation>;
MK_TYPEINFO_ENSEMBLE(TypePrecisionsRelation, &TypeInfo_TypePrecisionRelation);
static_assert(sizeof(TypePrecisionsRelation) == 1);
