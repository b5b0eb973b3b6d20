#pragma once
// The teaching services of the administrative import's mirror: their
// creation from a row, the changes of their subject, teacher, discipline,
// handled flag and establishment (each named row checked first), and their
// deletion with the course correspondences that name them, through the
// correspondences' service. The array operations count no success. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"

class TXiServiceGEP;

class TServiceServiceGEP final : public TServiceLocal, public IServiceServiceGEP {
  MK_CLASSE(TServiceServiceGEP);

 public:
  TServiceServiceGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and keys).
  void CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) override;
  // The imported subject must exist (0 refused), then the row is read
  // (EExceptionArticleInexistant when missing), changed and written; no
  // transaction, no permission asked of the table.
  void ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) override;
  MK_OPERATIONS_GENEREES(TServiceServiceGEP);
  // The same; 0 clears the imported teacher.
  void ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) override;
  // The same; 0 clears the imported discipline.
  void ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) override;
  // The establishment must exist (0 refused).
  void ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) override;
  // The row must exist (0 refused); in one transaction its course
  // correspondences are deleted by their service (a failure of any of them
  // cancels the whole deletion), then the row.
  void Supprimer(uint32_t ANumeroServiceGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiServiceGEP& Xi() const;
};
