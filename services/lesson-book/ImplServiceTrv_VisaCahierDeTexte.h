#pragma once
// The visas that a head, an inspector, a staff member or a teacher puts on a
// lesson-book entry, with a date and a comment. Plain registration, mask 10.
// The table checks the entry and the person (in the table of his genre) and
// protects no visa, so the checks of the changes and of the deletion refuse
// only a number without row. Nothing refers to a visa: its deletion has no
// cascade and opens no transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"

class TXiVisaCahierDeTexte;

class TServiceVisaCahierDeTexte final : public TServiceLocal, public IServiceVisaCahierDeTexte {
  MK_CLASSE(TServiceVisaCahierDeTexte);

 public:
  TServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) override;
  // The table's defaults with the entry, the person and the date as given;
  // the table alone checks that the entry and the person exist.
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
             TDateTime ADateVisa, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceVisaCahierDeTexte);
  // Checked as deletable, then deleted by the table.
  void Supprimer(uint32_t ANumeroVisaCahierDeTexte) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiVisaCahierDeTexte& Xi() const;
};
