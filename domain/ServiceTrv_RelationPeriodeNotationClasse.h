#pragma once
// The links between classes and marking periods (a class's settings for a
// period: its weight in the yearly average, the rounding of the general
// average, the closures, the report card, the closing and publication
// dates) and between levels and user periods: the class-level lookups over
// them, the call wrappers of their service interfaces on the current base,
// and the repairs run after a base is loaded. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

class IServiceRelationPeriodeNotationClasse;
class TListeProxiesServicesInvocables;
struct TypeRelationPeriodeNotationClasse;

namespace ServiceTrv_RelationPeriodeNotationClasse {

// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is. Defined with the interface's declaration.
void ServiceRelationPeriodeNotationClasse(TListeProxiesServicesInvocables* AListe,
                                          IPtr<IServiceRelationPeriodeNotationClasse>& AService);

// Call wrappers: True, or False when the call raised. The creation makes the
// new link current; the current forms use the links' cursor.
bool CreerRelationPeriodeClasse(uint32_t APeriode, uint32_t AClasse);
bool ModifierNoteCloture(uint32_t ANumeroRelation, bool ACloturer);
bool ModifierNoteClotureCourante(bool ACloturer);
bool ModifierApprCloture(uint32_t ANumeroRelation, bool ACloturer);
bool ModifierApprClotureCourante(bool ACloturer);
bool ModifierBulletin(uint32_t ANumeroRelation, uint32_t ANumeroBulletin);
bool ModifierBulletinCourant(uint32_t ANumeroBulletin);
bool ModifierDateClotureVS(uint32_t ANumeroRelation, TDateTime ADate);
bool ModifierDateClotureVSCourante(TDateTime ADate);
bool ModifierDateBulletin(uint32_t ANumeroRelation, TDateTime ADate);
bool ModifierDateReleve(uint32_t ANumeroRelation, TDateTime ADate);

// ---- Repairs after a load (only while the base's data are being converted,
// except the last step of CorrigerRelationsPeriodesClasses)
// A missing link of every period with every class is created.
void CreerRelationsPeriodesClasses();
// Links whose period does not fit the class's kind get the default report
// card; the yearly row keeps no closure; the year's links without closing
// date get the official end of their label; every class that is not
// historical gets its yearly row. Then, whatever the base state, a closing
// date outside the school year becomes the official end of its label.
void CorrigerRelationsPeriodesClasses();

// ---- Level-period links
// Makes the link current; True when found.
bool AccederRelationNiveauPeriode(uint32_t ANumeroPeriode, uint32_t ANumeroNiveau);
// A user period that the class's level has no link for; False for a
// predefined period.
bool PeriodeNonRestreinteAuNiveauDeClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);
// For a user period and the group at ARang (from 1) in the groups' order
// by grades name, made current: 1 when the period is not restricted to the
// group's level (to any level of its pupils' classes over the selection's
// dates when the group has no single level), 0 when it is (to all of
// them), 0x7FFF when it is restricted to some and not others; 0 for a
// predefined period or no group at that rank.
uint32_t PeriodeDuGroupeParRang(uint32_t ANumeroPeriode, int32_t ARang);

// The current base's data are being converted (the repairs run only then).
bool ConversionEnCours();

}  // namespace ServiceTrv_RelationPeriodeNotationClasse

class TRelationPeriodeNotationClasse {
 public:
  TRelationPeriodeNotationClasse() = delete;

  // The link of the pair; False and ARelation unchanged when none.
  static bool GetArticle(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                         TypeRelationPeriodeNotationClasse& ARelation);
  static uint32_t GetArticleNumero(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse);
  static bool AccederRelation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  static bool AccederRelationDeClasseCourante(uint32_t ANumeroPeriode);
  // The link's report card when the period fits the class's kind; 0 else.
  static uint32_t NumeroBulletinDeLaPeriode(uint32_t ANumeroPeriode);
  static uint32_t NumeroBulletinDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  // 1.00 when there is no link.
  static TypeNote CoefficientPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  static Type_Arrondi::TypeArrondi ArrondiPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  static bool AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);
  // Marks or appreciations closed for the period in the service's class (for
  // a group service, in one of its sub-services' classes).
  static bool NotationCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  // A user period's own end; otherwise the link's closing date; 0 without a
  // link.
  static TDateTime DateFinPourClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  // The official end of a predefined label; 0 for another label.
  static TDateTime DateFinOfficielleDuLibelle(const Chaine& ALibelle);
  // Every link in main-index order, current during the call.
  static bool ParcourirRelations(const TypeFonctionParcours& AVisiteur);
};
