#pragma once
// The alternations: the rhythms of weeks that courses, course links,
// precision entries and calendar links name. Plain registration, mask 10.
// The code change checks that the row may be modified (the table refuses
// for the predefined alternations); the numerator, frequency and week
// changes do not, so they apply to predefined rows too. The deletion moves
// every user of the alternation to the empty alternation, each through its
// own service, then deletes the row, all in one transaction. The array
// deletion counts its successes. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Alternance.h"

class TXiAlternance;

class TServiceAlternance final : public TServiceLocal, public IServiceAlternance {
  MK_CLASSE(TServiceAlternance);

 public:
  TServiceAlternance(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
  // The table's defaults with the five fields.
  void Creer(TypeOrigineCreationAlternance AOrigineCreation, const Chaine& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoixFrequence, const TypeDomaine& ADomaineAlternance,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceAlternance);
  // In one transaction, every alternation made for the weekly calendar that
  // nothing names any more deleted (each by Supprimer); the first refusal
  // undoes them all.
  void SupprimerpourCalendrierhebdoInutilisees() override;
  // In one transaction: each course of the alternation moved to the empty
  // alternation on every week (a course's refusal is ignored: the table then
  // refuses the still-named row), each course link's precision changed, the
  // precision entries moved, the calendar links deleted, then the row.
  void Supprimer(uint32_t ANumeroAlternance) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAlternance& Xi() const;
  // Whether anything still names the alternation.
  bool EstUtilisee(uint32_t ANumeroAlternance) const;
};
