#pragma once
// The teachers' appreciations on a pupil for a teaching service and a
// grading period, several ranks per pupil, service and period. Rank 8 holds
// a trend (up, level, down) in place of a text. The table refuses a second
// appreciation of one rank (pupil, class, service, period, rank). Nothing
// cascades: a deletion takes the row alone. No operation checks
// modifiability or opens a transaction. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"

class TServiceAppreciation final : public TServiceLocal, public IServiceAppreciation {
  MK_CLASSE(TServiceAppreciation);

 public:
  // The rank that carries a trend instead of a text.
  static constexpr uint32_t cRangEvolution = 8;

  TServiceAppreciation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) override;
  // The class must exist; the pupil, the service and the period may be 0.
  // At rank 8 the text gives the trend ("+", "=", "-", anything else none)
  // and the text itself stays empty.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService, uint32_t ARangAppreciation,
             uint32_t ANumeroPeriodeNotation, const Chaine& AIntitule, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident, then is written.
  void Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) override;
  MK_OPERATIONS_GENEREES(TServiceAppreciation);
  void Supprimer(uint32_t ANumeroAppreciation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAppreciation& Xi() const;
};
