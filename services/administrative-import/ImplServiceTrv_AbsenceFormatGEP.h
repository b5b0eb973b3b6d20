#pragma once
// The pupils' absences and latenesses in the administrative base's form:
// every change to their table goes through this service. Plain
// registration, mask 10. It keeps no follow-ups and computes nothing: a
// creation checks the pupil and the reason of its kind before the table
// checks the row; a change of reason sets the row's kind with it. No
// operation opens a transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"

class TServiceAbsenceFormatGEP final : public TServiceLocal, public IServiceAbsenceFormatGEP {
  MK_CLASSE(TServiceAbsenceFormatGEP);

 public:
  TServiceAbsenceFormatGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil must exist (0 refused) and the reason be 0 or a pupil-absence
  // reason, else EExceptionArticleInexistant before anything is written;
  // the table's blank row of kind T_Absence with the arguments.
  void CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut, TDateTime ADateHeureFin,
                    float ADjAjustees, uint32_t& ANumeroCree) override;
  // The same with a lateness reason, kind T_Retard and the number of
  // latenesses.
  void CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut, TDateTime ADateHeureFin,
                   uint32_t ANbRetards, uint32_t& ANumeroCree) override;
  // The whole row, the stored Ident kept.
  void Modifier(uint32_t ANumeroAbsenceFormatGEP, TypeAbsenceFormatGEP& AAbsenceFormatGEP) override;
  // The reason checked among the pupil-absence (lateness) reasons, 0
  // accepted; the row becomes an absence (a lateness) of that reason, its
  // counts kept.
  void ModifierMotifAbsence(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) override;
  void ModifierMotifRetard(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) override;
  MK_OPERATIONS_GENEREES(TServiceAbsenceFormatGEP);
  // The row alone: nothing refers to it.
  void Supprimer(uint32_t ANumeroAbsenceFormatGEP) override;
  // Every row, in ascending number order, through SupprimerTableau.
  IPtr<IResultat> SupprimerToutesLes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceFormatGEP& Xi() const;
  // The row read, given the reason and its kind, written.
  void ChangerMotif(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif, TypeGenreAbsence AGenre);
};
