#pragma once
// The elements (lesson contents and homework) of the progression folders,
// ordered 1, 2, 3 ... in their folder, all kinds together: a new one goes
// last, a move to another folder puts it last there and closes the gap it
// leaves, a deletion closes its gap and frees the lesson-book copies that
// named it as their origin. And the copy of folder elements into the lesson
// book of a course over a week domain, replacing the copies an earlier
// assignment made there. Every method but the creations and ModifierPublic
// works in one transaction of its own (nested in the caller's when one is
// open), undone whole on failure. Plain registration, mask 10. Main thread
// only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"

class TXiRelationDossierProgressionElement;

class TServiceRelationDossierProgressionElement final : public TServiceLocal,
                                                        public IServiceRelationDossierProgressionElement {
  MK_CLASSE(TServiceRelationDossierProgressionElement);

 public:
  TServiceRelationDossierProgressionElement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                            TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationDossierProgressionElement& ARelationDossierProgressionElement,
                      uint32_t& ANumeroCree) override;
  // After the folder's last element (the table checks the folder and the
  // element).
  void Creer(uint32_t ANumeroDossierProgression, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
             uint32_t& ANumeroCree) override;
  // As the folders' ModifierOrdre, the siblings being the elements of the
  // same folder.
  void ModifierOrdre(uint32_t ANumeroRelationDossierProgressionElement, int32_t AOrdre,
                     bool AGestionContinuiteOrdre) override;
  void ModifierPublic(uint32_t ANumeroRelationDossierProgressionElement, bool AEstPublic) override;
  // Nothing when the folder is the element's own.
  void ChangerNumeroDossierProgression(uint32_t ANumeroRelationDossierProgressionElement,
                                       uint32_t ANouveauNumeroDossierProgression) override;
  // Only between two elements of one folder; nothing otherwise.
  void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
  // The teacher and the course must exist. Each folder element's earlier
  // copy in the course's entry of the domain goes (contents and homework
  // through their services, with their external files); the entry is made
  // when missing; then each element that exists is copied there (a content
  // titled as AOptionTitre says, a homework due on ADateProchainCours),
  // the copy remembers its origin and gets the source's documents. Nothing
  // for an empty array. The first failure stops it and undoes it whole.
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TDateTime ADateProchainCours, TypeOptionTitreContenu AOptionTitre,
                                TOpenArray<uint32_t> ATableauRelationsDossierProgressionElement) override;
  // Checked as deletable before the transaction.
  void Supprimer(uint32_t ANumeroRelationDossierProgressionElement) override;
  // Counts each element deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsDossierProgressionElement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDossierProgressionElement& Xi() const;
  // The elements of ADossier from the order AOrdre on move up one.
  void FermerTrou(uint32_t ADossier, int32_t AOrdre);
  // The copy of the folder element ARelation in the entry ACahier, with its
  // origin and documents.
  void Copier(uint32_t ARelation, uint32_t ACahier, TDateTime ADate, TypeOptionTitreContenu AOptionTitre);
};
