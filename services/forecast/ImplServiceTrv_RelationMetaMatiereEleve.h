#pragma once
// The subject groups (meta-subjects) of the pupils, each taken through a
// subject (0 for none). Plain registration, mask 10. The array operations
// count their successes. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"

class TXiRelationMetaMatiereEleve;

class TServiceRelationMetaMatiereEleve final : public TServiceLocal, public IServiceRelationMetaMatiereEleve {
  MK_CLASSE(TServiceRelationMetaMatiereEleve);

 public:
  TServiceRelationMetaMatiereEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The subject group and the pupil must exist (0 refused), the subject too
  // unless it is 0; then the table's defaults with the three numbers.
  void Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, uint32_t ANumeroMatiere,
             uint32_t& ANumeroCree) override;
  // Creer for each pupil; a creation partial result over the links.
  IPtr<IResultat> CreerTableauPourTableauEleve(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMetaMatiere,
                                               uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override;
  // The subject group must exist (0 refused).
  void ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere) override;
  IPtr<IResultat> ModifierMetaMatiereTableau(TOpenArray<uint32_t> ATableauRelationMetaMatiereEleve,
                                             uint32_t ANumeroMetaMatiere, TypeOptionOperationTableau AOption) override;
  // The subject must exist unless it is 0.
  void ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroMatiere) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationMetaMatiereEleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationMetaMatiereEleve& Xi() const;
};
