#pragma once
// After a load, makes the pupils' competence-pillar relations consistent
// with their classes' and drops the modern-language pillar relations that
// name no service. Class operations only; main thread.
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TNetBase;
class TBaseXiTrv;

class TTraitementRelationElevePilierDeCompetence {
 public:
  TTraitementRelationElevePilierDeCompetence() = delete;

  // Below 11.0.0.6 or in conversion: the pupils' relations from their
  // classes'; below 12 or in conversion: the modern-language relations
  // without service go.
  static void TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase);

  // Each pupil of each class with pupils gets, for each pillar / level of
  // its class, its relation(s): one per marking service for the
  // modern-language pillar, one without service otherwise.
  static void VerifierExistenceDesRelationsDesElevesDesClasses(TNetBase* ANetBase);
  // Deletes in one call the modern-language pillar relations without
  // service; answers how many were asked to go.
  static uint32_t VerifierExistenceDuServicePourLePilierLVE(TNetBase* ANetBase);
};
