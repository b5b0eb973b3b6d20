#pragma once
// The documents attached to the lesson-book elements (lesson contents and
// homework). Deleting a link may take the element with it: when asked, an
// element left without document and without any text of its own (a
// homework without title and text, a content without category, title and
// text) is deleted by its service, its external file kept. No transaction:
// the link goes first, then the element. Plain registration, mask 10. Main
// thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"

class TXiRelationDocumentJointTAF;

class TServiceRelationDocumentJointTAF final : public TServiceLocal, public IServiceRelationDocumentJointTAF {
  MK_CLASSE(TServiceRelationDocumentJointTAF);

 public:
  TServiceRelationDocumentJointTAF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table checks the document and the element.
  void Creer(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
             uint32_t& ANumeroCree) override;
  // The row replaced by the record, which receives the stored Ident.
  void Modifier(uint32_t ANumeroRelationDocumentJointTAF, TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) override;
  // Nothing for 0; otherwise the link must exist.
  void Supprimer(uint32_t ANumeroRelationDocumentJointTAF, bool ASuppressionElementCDT) override;
  MK_OPERATIONS_GENEREES(TServiceRelationDocumentJointTAF);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDocumentJointTAF& Xi() const;
  // The element deleted when it has no document left and nothing of its
  // own.
  void SupprimerElementVide(TypeGenreElementCDT AGenre, uint32_t AElement);
};
