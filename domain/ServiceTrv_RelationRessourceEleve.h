#pragma once
// The memberships of pupils in classes and groups on the current base:
// the call wrappers of the product's memberships interface (the interfaces
// and their getters: storage/ServiceTrv_RelationRessourceEleve.h), the
// correction of group memberships after a converted base is loaded, and the
// membership helpers and callbacks that other routines pass to the walks.
//
// The wrappers make one call on the current base's service list and answer
// True, or False when the call raised or returned an error result; an empty
// array makes no call; the others go past a refused membership
// (OOT_ContinuerSiErreur). Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

namespace ServiceTrv_RelationRessourceEleve {

// ---- Wrappers
bool ModifierDateDebutTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateDebut);
bool ModifierDateFinTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateFin);
bool SupprimerTableau(TOpenArray<uint32_t> ATableau, bool AGestionParEleve, bool ASupprimerLiensAuto,
                      bool AGestionEleveDelegue);

// ---- After a load
// CorrigerRelationsGroupes, only while the current base is being converted.
void TraitementApresChargementBase();
// SupprimerRelationsGroupesInvalides, then BornerRelationsGroupesALAnnee.
void CorrigerRelationsGroupes();
// Deletes, in one call, the group memberships of the reserved empty group,
// of group 0 and of pupil 0 (each journaled); their count.
int32_t SupprimerRelationsGroupesInvalides();
// The group memberships starting before the school year start on its first
// date, those ending after it end on its last date, then those that start
// after their end are deleted (and journaled); the three counts added. Class
// memberships are left as they are.
int32_t BornerRelationsGroupesALAnnee();

// ---- Helpers over the walks
// Adds to the set the classes of the pupil under the pupils' cursor whose
// membership overlaps the period.
void ClassesDeLEleveCourantSurPeriode(TypeEnsembleCardinal& AEnsemble, TDateTime ADateDebut, TDateTime ADateFin);
// A callback that runs the previous one (never stops the walk).
TypeFonctionParcours RappelAjouterClasses(TypeEnsembleCardinal& AEnsemble, TDateTime ADateDebut, TDateTime ADateFin);
// The distinct pupils of the group under the groups' cursor whose
// membership overlaps the period: their count, and their numbers ascending.
int32_t NombreElevesDuGroupeCourant(TDateTime ADateDebut, TDateTime ADateFin);
void ElevesDuGroupeCourant(TCardinalDynArray& ATableau, TDateTime ADateDebut, TDateTime ADateFin);
// A callback that adds the pupil under the pupils' cursor to the set (never
// stops the walk).
TypeFonctionParcours RappelAjouterEleve(TypeEnsembleCardinal& AEnsemble);

}  // namespace ServiceTrv_RelationRessourceEleve
