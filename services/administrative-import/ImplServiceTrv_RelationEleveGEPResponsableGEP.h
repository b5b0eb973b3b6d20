#pragma once
// The guardians of the administrative import's pupils, with the kinship
// link and the legal-guardian value. Registered local-only: never
// announced, a call through the list's remote entry refused, so nothing is
// declared for translation. The deletions and modifiers are guarded (the
// table's may-delete and may-modify checks) and the array operations count
// their successes. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"

class TXiRelationEleveGEPResponsableGEP;

class TServiceRelationEleveGEPResponsableGEP final : public TServiceLocal,
                                                     public IServiceRelationEleveGEPResponsableGEP {
  MK_CLASSE(TServiceRelationEleveGEPResponsableGEP);

 public:
  TServiceRelationEleveGEPResponsableGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the four values; the table's checks only.
  void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP, uint32_t ALienParente,
             uint32_t AResponsableLegal, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                                   TypeOptionOperationTableau AOption) override;
  // SupprimerTableau over every row, ascending numbers.
  IPtr<IResultat> SupprimerToutesResponsableEleveGEPResponsableGEP(TypeOptionOperationTableau AOption) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEleveGEPResponsableGEP);
  IPtr<IResultat> ModifierResponsableGEPTableau(TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                                                uint32_t ANumeroresponsableGEP,
                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLienParenteTableau(TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                                             uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveGEPResponsableGEP& Xi() const;
};
