#pragma once
// The pupils' incident files. Plain registration, mask 10. A file can be
// opened for a school-life event (a punishment, a sanction, an absence...)
// and linked to it in one transaction; publishing a file can publish its elements; a deletion takes
// the punishments, sanctions and communications that only this file kept
// (absences, lateness and exemptions never), in one transaction; the behaviour
// files older than a year can be purged in one call. The one-field changes
// check the row may be modified, the whole-row ones do not. The elements,
// punishments, sanctions and communications are reached through the
// service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Dossier.h"

class TXiDossier;

class TServiceDossier final : public TServiceLocal, public IServiceDossier {
  MK_CLASSE(TServiceDossier);

 public:
  TServiceDossier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDossier& ADossier, uint32_t& ANumeroCree) override;
  // A file for a punishment (behaviour, the punishment's own pupil, object
  // and date) or for another event (the given object's category, the
  // event's pupil and day, the given object), expanded, with the teacher
  // given, and its unpublished element; one transaction. The incident
  // object and the event must exist.
  void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, uint32_t ANumeroElementDossier,
                               uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                               uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDossier, TypeDossier& ADossier) override;
  // The flag written (no transaction); when asked, the file's elements too,
  // each on its own: one that fails keeps its state and is journaled.
  void ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie, bool APublierLesElementsDuDossier) override;
  MK_OPERATIONS_GENEREES(TServiceDossier);
  // The whole array in one transaction: a failure raised under
  // OOT_AnnulerSiErreur undoes the files done before it.
  IPtr<IResultat> ModifierDeployeTableau(TOpenArray<uint32_t> ATableauDossiers, bool ADeploye,
                                         TypeOptionOperationTableau AOption) override;
  // The file's elements, the punishments (whose object requires a file),
  // sanctions and communications that no other element names, the elements
  // left, then the file; one transaction.
  void Supprimer(uint32_t ANumeroDossier) override;
  // The behaviour files whose date is more than twelve months before
  // today, each deleted on its own: one that fails stays and is journaled.
  void SupprimerDossiersComportementDePlusDUnAn() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDossier& Xi() const;
  // The pupil and the day of the event ANumero of an absence, a lateness,
  // an exemption or a communication (EExceptionArticleInexistant when it is
  // missing or 0); False for the other kinds.
  bool LireEvenement(TypeGenreElementDossier AGenre, uint32_t ANumero, uint32_t& AEleve, TDateTime& ADate) const;
};
