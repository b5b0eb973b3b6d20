#pragma once
// The general coefficients: the coefficient of a subject for a class, a
// grading period, optionally within a coefficient set or a simulation.
// Plain registration, mask 10. No operation opens a transaction and none
// cascades: a coefficient is a leaf that nothing refers to. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"

class TServiceCoefficientGeneral final : public TServiceLocal, public IServiceCoefficientGeneral {
  MK_CLASSE(TServiceCoefficientGeneral);

 public:
  TServiceCoefficientGeneral(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's blank row with the given fields. The predefined periods
  // (numbers 1 to 6) share one row, kept on the first of them, and so does
  // no period (0): only a period numbered above 6 is stored as given. No
  // check of its own: the table checks the references and refuses a key it
  // already holds.
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
             uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  // The caller's record replaces the row; it takes the stored row's Ident
  // (in the caller's own record), whatever it held.
  void Modifier(uint32_t ANumeroCoefficientGeneral, TypeCoefficientGeneral& ACoefficientGeneral) override;
  void ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient) override;
  // A plain deletion (0 refused).
  void Supprimer(uint32_t ANumeroCoefficientGeneral) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCoefficientGeneral& Xi() const;
};
