#pragma once
// The options of the deletion of courses and of the change of their
// resources through the course service, and the parts of a course-resource
// link that a change of its precision sets.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"
#include "services/interfaces/TypesServices.h"
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"
#include "tables/timetable/Type_GenrePeriode.h"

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

// The lock that a change of lock sets on placed courses.
enum TypeVerrou : uint8_t { NonVerrouille, VerrouilleMemePlace };
MK_TYPEINFO_ENUMERATION(TypeVerrou, u"NonVerrouille", u"VerrouilleMemePlace");

// How the course service duplicates courses.
enum TypeModeDuplicationCours : uint8_t {
  dupFractionnement,
  dupFractionnementAvecDepose,
  dupCreerSurModele,
  dupCreerSurModeleAccepterFils,
  dupCreerSurModeleSansLesSalles,
  dupDupliquerEnSimple
};
MK_TYPEINFO_ENUMERATION(TypeModeDuplicationCours, u"dupFractionnement", u"dupFractionnementAvecDepose",
                        u"dupCreerSurModele", u"dupCreerSurModeleAccepterFils", u"dupCreerSurModeleSansLesSalles",
                        u"dupDupliquerEnSimple");

// The options of the lifting of courses out of the timetable.
enum TypeOptionDeposeCours : uint8_t { cAutoriserDeposeVerrouilles, cExtraireCoursDepose };
MK_TYPEINFO_ENUMERATION(TypeOptionDeposeCours, u"cAutoriserDeposeVerrouilles", u"cExtraireCoursDepose");
using TypeOptionsDeposeCours = TEnsemble<TypeOptionDeposeCours, cAutoriserDeposeVerrouilles, cExtraireCoursDepose>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsDeposeCours, &TypeInfo_TypeOptionDeposeCours);

// The options of a placement and the action on the timetable's violations
// belong to the main server's placement service: this program only hands
// them on, their bytes as they are.
using TypeOptionsPlacementCours = TEnsemble<uint8_t, 0, 7>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsPlacementCours, nullptr);
using TypeOptionViolation = uint8_t;
inline constexpr const TTypeInfo& TypeInfo_TypeOptionViolation = TypeInfo_Byte;

// A place of the timetable as a placement takes it.
MK_TYPEINFO_RECORD(TypePlaceEtDuree, MK_CHAMP(TypePlaceEtDuree, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePlaceEtDuree, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePlaceEtDuree, Periode, &TypeInfo_TypeGenrePeriode),
                   MK_CHAMP(TypePlaceEtDuree, Domaine, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeResultatPlacement, MK_CHAMP(TypeResultatPlacement, CousinsGenants, &TypeInfo_TCardinalDynArray),
                   MK_CHAMP(TypeResultatPlacement, ConditionsBloquantes, &TypeInfo_TCardinalDynArray),
                   MK_CHAMP(TypeResultatPlacement, Refus, &TypeInfo_TypeRefus));
