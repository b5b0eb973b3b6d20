#pragma once
// The links of the forecast structures to the subject-MEF relations they
// are built from. A structure lives by its links: detaching its last one
// deletes the structure itself. Plain registration, mask 10. Its array
// operations do not count the links done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"

class TXiRelationStructureMatiereMEF;

class TServiceRelationStructureMatiereMEF final : public TServiceLocal, public IServiceRelationStructureMatiereMEF {
  MK_CLASSE(TServiceRelationStructureMatiereMEF);

 public:
  TServiceRelationStructureMatiereMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the structure and the subject-MEF relation
  // (the table checks both).
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation, uint32_t& ANumeroCree) override;
  // The link must exist. When it is its structure's only link, the
  // structure is deleted by the structures' service (whose cascade takes
  // the link); otherwise the link alone goes. No transaction of its own:
  // each of the two is one.
  void DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) override;
  // The structure must exist (0 refused), then the link must exist and be
  // modifiable.
  void ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF, uint32_t ANumeroStructure) override;
  // The same with the subject-MEF relation.
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationStructureMatiereMEF);
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationStructureMatiereMEF& Xi() const;
};
