#pragma once
// The tree of the progression folders: a row per parent and child, the
// children ordered 1, 2, 3 ... under their parent. A new child goes last;
// a move to another parent puts the folder last there and closes the gap
// it leaves; a deletion closes its gap too. A move that would hang a folder
// under itself or under one of its descendants is ignored, without error.
// Every method but Creer works in one transaction of its own (nested in the
// caller's when one is open), undone whole on failure. Plain registration,
// mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"

class TXiRelationDossierProgression;

class TServiceRelationDossierProgression final : public TServiceLocal, public IServiceRelationDossierProgression {
  MK_CLASSE(TServiceRelationDossierProgression);

 public:
  TServiceRelationDossierProgression(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The child after the parent's last (the table checks both folders and
  // that the child has no other parent).
  void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
  // Without continuity the order is written as given. With it the folder
  // moves among its siblings to the place AOrdre (see
  // FreresApresDeplacement) and they all take the orders 1, 2, 3 ... of the
  // new sequence. Nothing when the order is the folder's own.
  void ModifierOrdre(uint32_t ANumeroRelationDossierProgression, int32_t AOrdre,
                     bool AGestionContinuiteOrdre) override;
  // Nothing when the new parent is the folder itself, its present parent or
  // one of its descendants.
  void ChangerNumeroPere(uint32_t ANumeroRelationDossierProgression, uint32_t ANouveauNumeroPere) override;
  // Only between two children of one parent; nothing otherwise.
  void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
  // The link only (the folders stay), checked as deletable.
  void Supprimer(uint32_t ANumeroRelationDossierProgression) override;
  // Counts each link deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsDossierProgression,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDossierProgression& Xi() const;
  // The children of APere from the order AOrdre on move up one.
  void FermerTrou(uint32_t APere, int32_t AOrdre);
};
