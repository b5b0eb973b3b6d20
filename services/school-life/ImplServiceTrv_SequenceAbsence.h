#pragma once
// The absence-recording slots of the day. Plain registration, mask 10. A
// slot entered by the user gives its start and end as texts ("8h30",
// "9:15"), kept as entered; the times are read from them strictly, and a
// text that is no time leaves both times at 0 rather than refusing the
// slot. No cascade: a deletion is refused by the table while another row
// refers to the slot. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"

class TServiceSequenceAbsence final : public TServiceLocal, public IServiceSequenceAbsence {
  MK_CLASSE(TServiceSequenceAbsence);

 public:
  TServiceSequenceAbsence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSequenceAbsence& ASequenceAbsence, uint32_t& ANumeroCree) override;
  // The table's defaults with the code, the two texts, the part of the day
  // and the times the texts give.
  void Creer(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF, TypeGenreSequence AGenre,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSequenceAbsence) override;
  MK_OPERATIONS_GENEREES(TServiceSequenceAbsence);
  // Every slot, in ascending number order, through SupprimerTableau.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // The time of day an hour text gives: a text of 4 characters gets a
  // leading "0", a text of 5 whose third character is not "h" gets "h"
  // there; its third character then separates hours from minutes, and
  // the rest must be digits ("08h30" is 08:30). False for any other text
  // (fewer than 3 characters, letters, an hour past 23 or minutes past 59).
  static bool HeureDeChaine(const Chaine& AChaine, TDateTime& AHeure);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSequenceAbsence& Xi() const;
};
