#pragma once
// The scale of acquisition levels (expert, acquired, nearly acquired ...
// not evaluated) on which competences, pillar elements, sub-items,
// evaluations and the certificate's common base are assessed. The per-field
// changes respect the level's own Modifiable flag, so a level once made
// unmodifiable cannot be made modifiable again by them; the whole-row
// Modifier writes whatever the flag. Deleting a level clears it on the
// pupils' pillar rows and certificate data and deletes the pupils' results
// that use it, all in one transaction. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"

class TServiceNiveauDAcquisition final : public TServiceLocal, public IServiceNiveauDAcquisition {
  MK_CLASSE(TServiceNiveauDAcquisition);

 public:
  TServiceNiveauDAcquisition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the built-in levels of a new base come so).
  void CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition, uint32_t& ANumeroCree) override;
  // The table's defaults (a modifiable user level, active for nothing) with
  // the label and the order; the table refuses a label or order taken.
  void Creer(const Chaine& ALibelle, int32_t AOrdre, uint32_t& ANumeroCree) override;
  // A copy of the record, with the stored Ident, replaces the row (the
  // caller's record is left as it was passed); no modifiability check. An
  // absent row raises "Article inexistant" and nothing is written.
  void Modifier(uint32_t ANumeroNiveauDAcquisition, TypeNiveauDAcquisition& ANiveauDAcquisition) override;
  // The one-field changes: refused on an unmodifiable level.
  MK_OPERATIONS_GENEREES(TServiceNiveauDAcquisition);
  void ModifierModifiable(uint32_t ANumeroNiveauDAcquisition, bool AModifiable) override;
  // In one transaction: the certificate data and the pupils' pillar rows of
  // the level set to no level, the pupils' results on competences,
  // elements, sub-items and evaluations of the level deleted (each through
  // its service, a failing row skipped), then the level; a row still
  // referring to it then undoes the whole.
  void Supprimer(uint32_t ANumeroNiveauDAcquisition) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNiveauDAcquisition& Xi() const;
};
