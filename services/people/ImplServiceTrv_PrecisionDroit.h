#pragma once
// The precisions of rights: a right of a kind granted to a user, a user
// group, a teacher profile or a teacher over one course or one room.
// Plain registration, mask 10. The holder's change and the deletion check
// that the table lets the row be modified or deleted; no cascade. Both
// array operations count each element done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"

class TServicePrecisionDroit final : public TServiceLocal, public IServicePrecisionDroit {
  MK_CLASSE(TServicePrecisionDroit);

 public:
  TServicePrecisionDroit(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the kind, the holder and the object.
  void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePrecisionDroit);
  // Always nil once the row is gone.
  IPtr<IResultat> Supprimer(uint32_t ANumeroPrecisionDroit) override;
  // Each element's answer recorded, a nil one counted as done.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauArticles, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPrecisionDroit& Xi() const;
};
