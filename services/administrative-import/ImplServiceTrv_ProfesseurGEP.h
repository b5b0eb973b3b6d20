#pragma once
// The teachers of the administrative import (GEP), as the import file knows
// them, before or beside their matching with the school's own teachers.
// Plain registration, mask 10. The changes of one field open no transaction
// and check no built-in row (the table has none); a deletion takes the
// teacher out of the import's divisions, out of his matchings (deleting
// them or keeping them without their import side) and deletes his import
// services, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ProfesseurGEP.h"

class TXiProfesseurGEP;

class TServiceProfesseurGEP final : public TServiceLocal, public IServiceProfesseurGEP {
  MK_CLASSE(TServiceProfesseurGEP);

 public:
  TServiceProfesseurGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references).
  void CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) override;
  // The discipline must exist, 0 clearing it.
  void ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) override;
  MK_OPERATIONS_GENEREES(TServiceProfesseurGEP);
  // The establishment must exist: a GEP teacher always belongs to one, so 0
  // is refused as a missing row.
  void ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroEtablissementBase) override;
  // The teacher must exist; in one transaction: the import divisions whose
  // main teacher he is lose it, his matchings with school teachers are
  // deleted (ADeleteRelationsGEP) or lose their import side, his import
  // services are deleted, then the row. Any failure undoes it all and goes
  // on to the caller.
  void Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProfesseurGEP& Xi() const;
};
