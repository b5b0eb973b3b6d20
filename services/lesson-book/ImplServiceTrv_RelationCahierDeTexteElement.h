#pragma once
// The elements (lesson contents and homework) of the lesson-book entries:
// each placed in its entry among the elements of its kind by `Ordre`, a new
// one after the last of its kind (the first at 0), and remembering the
// progression-folder element it was copied from (0 for none). The order and
// the folder element change through guarded modifiers, without renumbering
// the others; a deletion is checked, then made by the table, without
// transaction. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"

class TXiRelationCahierDeTexteElement;

class TServiceRelationCahierDeTexteElement final : public TServiceLocal, public IServiceRelationCahierDeTexteElement {
  MK_CLASSE(TServiceRelationCahierDeTexteElement);

 public:
  TServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement, uint32_t& ANumeroCree) override;
  // Placed after the entry's last element of that kind (the table checks
  // the entry and the element).
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
             uint32_t& ANumeroCree) override;
  // With the folder element it comes from; the order keeps the table's
  // default.
  void CreerDeProgression(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                          uint32_t ANumeroElementCDT, uint32_t ANumeroRelationDossierProgressionElement,
                          uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationCahierDeTexteElement);
  void ModifierRelationDossierProgressionElement(uint32_t ANumeroRelationCahierDeTexteElement,
                                                 uint32_t ANumeroRelationDossierProgressionElement) override;
  void Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) override;
  // Counts each element deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsCahierDeTexteElement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationCahierDeTexteElement& Xi() const;
};
