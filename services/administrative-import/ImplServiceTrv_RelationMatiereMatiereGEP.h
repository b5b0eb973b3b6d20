#pragma once
// The links of the school's subjects with the subjects of the
// administrative import: a link may lose its imported subject and keep the
// imported code and registration number. Plain registration, mask 10. The
// array operations count their successes. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"

class TXiRelationMatiereMatiereGEP;

class TServiceRelationMatiereMatiereGEP final : public TServiceLocal, public IServiceRelationMatiereMatiereGEP {
  MK_CLASSE(TServiceRelationMatiereMatiereGEP);

 public:
  TServiceRelationMatiereMatiereGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its keys).
  void CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the four values; the table's checks only.
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const Chaine& ACodeMatiereGEP,
             const Chaine& AMatriculeMatiereGEP, uint32_t& ANumeroCree) override;
  // The link must be modifiable; it names no imported subject any more.
  void DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) override;
  IPtr<IResultat> DeferencerGEPTableau(TOpenArray<uint32_t> ATableauRelationsMatiereMatiereGEP,
                                       TypeOptionOperationTableau AOption) override;
  // The link must exist (0 refused); deleted in a transaction of its own.
  void Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsMatiereMatiereGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationMatiereMatiereGEP& Xi() const;
};
