#pragma once
// The homework: a text to learn or a work to do, always placed through link
// rows in a lesson-book entry or in a progression folder, with attached
// documents and pupils' completion marks. Created in place, copied from one
// place to another with its documents (and, when asked, its pupils'
// marks), a progression homework assigned to courses week by week (each
// week's entry made when missing, an earlier copy of the same folder
// element replaced), changed field by field, and deleted with every link,
// the documents it alone held and the entries it leaves empty. Links,
// entries and documents are changed through their own services; every
// method that changes several rows is done whole or not at all. The table
// protects no row. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"

class TXiTravailAFaire;

class TServiceTravailAFaire final : public TServiceLocal, public IServiceTravailAFaire {
  MK_CLASSE(TServiceTravailAFaire);

 public:
  TServiceTravailAFaire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Due on the whole day of ADate (its time of day dropped). No
  // transaction.
  void Creer(const Chaine& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) override;
  // In one transaction: the homework, then its link at the end of the
  // entry's homework.
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF, const Chaine& ALibelle,
                            TDateTime ADate, uint32_t& ANumeroCree) override;
  // In one transaction: a homework without text nor date, titled ATitre,
  // then its link at the end of the folder's elements.
  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, TypeGenreTravailAFaire AGenreTAF,
                                 const Chaine& ATitre, uint32_t& ANumeroCree) override;
  // The source's kind and text (not its title) put in the entry, due on the
  // source's date or, with AActualiserDate, on the day of the entry's
  // course in the entry's first week (its first teacher's lesson, else its
  // place on the grid); the source's documents and, with
  // ACopierRelationTAFEleve, its pupils' marks linked to the copy. In one
  // transaction; links that cannot be read are skipped.
  void CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier, bool AActualiserDate,
                              bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override;
  // The source's kind, title and text put in the folder, without date, its
  // documents linked to the copy, no pupils' marks. In one transaction.
  void CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                   uint32_t& ANumeroCree) override;
  // One copy of the homework in each course's entry of each week of its
  // domain (weeks 1 to 52, in order), the entry made when the course has
  // none for that week alone, due on ANumeroProfesseur's lesson of that
  // week; a copy of the same folder element already there is deleted first
  // (its stored files with it). Each copy remembers the folder element and
  // shares the source's documents. All or nothing.
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                const TypeCoursDomaine& ATableauCoursDomaine) override;
  // The caller's record replaces the row, keeping its Ident; its date is
  // stored as given.
  void Modifier(uint32_t ANumeroTravailAFaire, TypeTravailAFaire& ATravailAFaire) override;
  MK_OPERATIONS_GENEREES(TServiceTravailAFaire);
  // The whole day of ADate.
  void ModifierDate(uint32_t ANumeroTravailAFaire, TDateTime ADate) override;
  // In one transaction: its documents (a document other elements share
  // loses only this link; one it alone held is deleted, its stored file
  // when ASuppressionFichierExterne), its pupils' marks, its lesson-book
  // links and the entries whose only element it was, its folder links, then
  // the homework.
  void Supprimer(uint32_t ANumeroTravailAFaire, bool ASuppressionFichierExterne) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiTravailAFaire& Xi() const;
  // The due date of a copy put in the entry ACahier with AActualiserDate.
  TDateTime DateDansCahier(uint32_t ACahier);
};
