#pragma once
// The subject poles of a teacher. Plain registration, mask 10. Its deletion
// array does not count the relations deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"

class TXiRelationProfPoleDisciplinaire;

class TServiceRelationProfPoleDisciplinaire final : public TServiceLocal, public IServiceRelationProfPoleDisciplinaire {
  MK_CLASSE(TServiceRelationProfPoleDisciplinaire);

 public:
  TServiceRelationProfPoleDisciplinaire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the teacher and the pole (the table checks
  // both).
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfPoleDisciplinaire);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfPoleDisciplinaire& Xi() const;
};
