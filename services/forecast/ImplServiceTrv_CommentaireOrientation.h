#pragma once
// The free comments offered on pupils' orientations (labels unique). The
// label's change and the deletion ask the table whether the row may be
// modified or deleted; the whole-row change does not. Nothing cascades.
// Reached by its GUID in the list only. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CommentaireOrientation.h"

class TServiceCommentaireOrientation final : public TServiceLocal, public IServiceCommentaireOrientation {
  MK_CLASSE(TServiceCommentaireOrientation);

 public:
  TServiceCommentaireOrientation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceCommentaireOrientation);
  // A copy of the record, with the stored Ident, replaces the row (the
  // caller's record is left as it was passed).
  void ModifierSurModele(uint32_t ANumeroCommentaireOrientation,
                         TypeCommentaireOrientation& ACommentaireOrientation) override;
  void Supprimer(uint32_t ANumeroCommentaireOrientation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCommentaireOrientation& Xi() const;
};
