#pragma once
// The levels of the common base, on which the competence pillars are
// assessed. Plain registration, mask 10. A level's order is unique among
// levels: an exchange of two orders parks one level at order -1 so that no
// write ever gives two levels one order, and a replacement that takes
// another level's order exchanges the two orders first. The texts are
// changed only on levels the table lets be modified. A deletion takes the
// competence rows of the level with it, in one transaction, through their
// services on the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Palier.h"

class TXiPalier;

class TServicePalier final : public TServiceLocal, public IServicePalier {
  MK_CLASSE(TServicePalier);

 public:
  TServicePalier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) override;
  // The table's defaults with the five values.
  void Creer(const Chaine& ALibelle, const Chaine& ACode, int32_t AOrdre, const Chaine& AEquivalenceCadreEuropeen,
             bool ADepuisXML, uint32_t& ANumeroCree) override;
  // The level must exist (EExceptionArticleInexistant); a copy of the
  // record, with the stored Ident, replaces the row (the caller's record is
  // left as it was). When another level holds the record's order, the two
  // levels' orders are exchanged first. One transaction: a refused write
  // undoes the exchange too.
  void Modifier(uint32_t ANumeroPalier, TypePalier& APalier) override;
  MK_OPERATIONS_GENEREES(TServicePalier);
  // In one transaction, both levels checked as modifiable: B written with
  // order -1, then A with B's order, then B with A's.
  void EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) override;
  // The level must exist and be deletable; then in one transaction, in this
  // order: its links with pillars and the pillar elements of the level, one
  // by one; the class and pupil pillar links of the level, each list at
  // once; the pupils' national-exam rows of the level, one by one; then the
  // level. A list found empty makes no call.
  void Supprimer(uint32_t ANumeroPalier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPalier& Xi() const;
};
