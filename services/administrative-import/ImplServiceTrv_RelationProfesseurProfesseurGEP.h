#pragma once
// The link of a teacher of the school to his row of the administrative
// import, with the import's identifier of the person. Plain registration,
// mask 10. Its array operations do not count the relations done. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"

class TXiRelationProfesseurProfesseurGEP;

class TServiceRelationProfesseurProfesseurGEP final : public TServiceLocal,
                                                      public IServiceRelationProfesseurProfesseurGEP {
  MK_CLASSE(TServiceRelationProfesseurProfesseurGEP);

 public:
  TServiceRelationProfesseurProfesseurGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                          TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references).
  void CreerSurModele(TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP,
                      uint32_t& ANumeroCree) override;
  // The table's defaults with the teacher, the import's row and the
  // import's identifier.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP, const Chaine& AIndividuGEP,
             uint32_t& ANumeroCree) override;
  // The relation kept, the import's identifier too, without its import's
  // row (once that row is gone): the relation must be modifiable.
  void DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfesseurProfesseurGEP);
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfesseurProfesseurGEP& Xi() const;
};
