#pragma once
// The postponements of punishments' scheduled slots. Plain registration,
// mask 10. Every modifier is guarded (the table refuses no row, so the
// guard is the existence check). A postponement is deleted in one
// transaction after each slot that points to it has been detached through
// the slots' own service: the slots stay, keeping their own dates. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"

class TXiReportPunition;

class TServiceReportPunition final : public TServiceLocal, public IServiceReportPunition {
  MK_CLASSE(TServiceReportPunition);

 public:
  TServiceReportPunition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeReportPunition& AReportPunition, uint32_t& ANumeroCree) override;
  // The table's defaults with the date.
  void Creer(TDateTime ADateReport, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceReportPunition);
  // Both supervisors in one write.
  void ModifierSurveillants(uint32_t ANumeroReportPunition, uint32_t ANumeroPersonnelSurveillant,
                            uint32_t ANumeroProfesseurSurveillant) override;
  void Supprimer(uint32_t ANumeroReportPunition) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiReportPunition& Xi() const;
};
