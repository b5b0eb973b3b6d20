#pragma once
// The catalogue of medical information a medical file can carry
// (vaccinations, allergies, dietary restrictions). The table protects its
// built-in rows: the one-field changes and the deletion refuse them, the
// creation from a record does not look (a row it creates with a built-in
// origin is not protected). A deletion, in one transaction, drops the
// information's links to medical files. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"

class TServiceInfoMedicale final : public TServiceLocal, public IServiceInfoMedicale {
  MK_CLASSE(TServiceInfoMedicale);

 public:
  TServiceInfoMedicale(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given, whatever its origin.
  void CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) override;
  // The table's defaults (the school's own origin) with the kind, label and
  // food flag.
  void Creer(TypeGenreInfoMedicale ATypeInfo, const Chaine& ALibelle, bool AAlimentaire,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInfoMedicale);
  // Row checked as deletable (a built-in row is refused, its links kept),
  // then in one transaction: its links to medical files deleted through
  // their service, then the row. Any failure undoes everything.
  void Supprimer(uint32_t ANumeroInfoMedicale) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInfoMedicale& Xi() const;
};
