#pragma once
// The historical teachers: the name, first name and civility of a deleted
// teacher, kept so that the yearly history, the evaluation histories and
// the pupils' competence records still name him. Plain registration, mask
// 10. A historical teacher cannot be deleted while a yearly-history row
// still names him; the competence records he signed go to the
// administration and his evaluation histories go, all undone if the
// deletion is refused. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"

class TXiProfesseurHistorique;

class TServiceProfesseurHistorique final : public TServiceLocal, public IServiceProfesseurHistorique {
  MK_CLASSE(TServiceProfesseurHistorique);

 public:
  TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the names and the civility (the table refuses
  // a name and first name already taken).
  void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
  // The row must exist and the table allow its deletion
  // (TResultatBaseArticleParDefaut otherwise); in one transaction: the
  // pupils' competence and sub-item records he entered are given to the
  // administration and his evaluation histories deleted (both going on past
  // a row that refuses), then the row deleted, which the table refuses while
  // a yearly-history row names him. Any failure undoes it all and goes on
  // to the caller.
  void Supprimer(uint32_t ANumeroProfesseurHistorique) override;
  MK_OPERATIONS_GENEREES(TServiceProfesseurHistorique);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProfesseurHistorique& Xi() const;
};
