#pragma once
// The links between the parts of one class that may (or must) be taught
// together. A link is directed, from its first part to its second; linking
// two parts makes or updates both directions in one transaction, and does
// nothing for one part twice or for parts of two classes. Plain
// registration, mask 10. The array operations count no success: their
// partial results show a success count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"

class TXiRelationPartiesDeClasse;

class TServiceRelationPartiesDeClasse final : public TServiceLocal, public IServiceRelationPartiesDeClasse {
  MK_CLASSE(TServiceRelationPartiesDeClasse);

 public:
  TServiceRelationPartiesDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its keys).
  void CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) override;
  // The table's defaults with the two parts and the mandatory flag; the
  // table's checks only.
  void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationPartiesDeClasse);
  IPtr<IResultat> ModifierObligatoireTableau(TOpenArray<uint32_t> ATableauRelationsPartiesDeClasse, bool AObligatoire,
                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierCreationManuelleTableau(TOpenArray<uint32_t> ATableauRelationsPartiesDeClasse,
                                                  bool ACreationManuelle, TypeOptionOperationTableau AOption) override;
  // Both parts must exist (0 refused). Two parts of one class get the links
  // (1, 2) and (2, 1) with the two flags, each link made or, when it
  // exists, updated; all in one transaction.
  void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                      bool ACreationManuelle) override;
  // LierLesParties of the part with each part of the array, first to last
  // (the part itself among them changes nothing); the first refusal stops
  // the loop and reaches the caller, the pairs before it staying linked.
  void LierLaPartieAuxParties(uint32_t ANumeroPartie, TOpenArray<uint32_t> ATableauPartiesDeClasse, bool AObligatoire,
                              bool ACreationManuelle) override;
  // The link must exist (0 refused); the table deletes it.
  void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPartiesDeClasse& Xi() const;
  // The directed link (APartie1, APartie2) made with the flags, or given
  // them when it exists.
  void Lier(uint32_t APartie1, uint32_t APartie2, bool AObligatoire, bool ACreationManuelle);
};
