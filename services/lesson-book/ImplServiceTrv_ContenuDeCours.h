#pragma once
// The lesson contents: a title, a text and a category that belong to a
// lesson-book entry or to a progression folder, with documents attached.
// Created in an entry or a folder, copied between them (the documents are
// shared, not duplicated), a progression content assigned to courses over
// weeks (each week's entry made when missing, an earlier copy of the same
// progression content replaced), changed field by field, and deleted with
// its document links (a document it alone held goes with it), its links and
// the entries it leaves empty. The links and the entries are changed
// through their own services. Plain registration, mask 10. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"

class TXiContenuDeCours;

class TServiceContenuDeCours final : public TServiceLocal, public IServiceContenuDeCours {
  MK_CLASSE(TServiceContenuDeCours);

 public:
  TServiceContenuDeCours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeContenuDeCours& AContenuDeCours, uint32_t& ANumeroCree) override;
  // A content of that category (0: none; a category without row refused).
  void Creer(uint32_t ANumeroCategorie, const Chaine& ATitre, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // In one transaction: the content, then its link at the end of the entry's
  // contents.
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const Chaine& ATitre,
                            const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // In one transaction: a content without category nor text, then its
  // link at the end of the folder's elements.
  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, const Chaine& ATitre,
                                 uint32_t& ANumeroCree) override;
  // The source's category, title and text put in the entry (the folder), its
  // documents linked to the copy; in one transaction.
  void CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
  void CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                   uint32_t& ANumeroCree) override;
  // One copy of the content, titled by AOptionTitre, in each course's entry
  // of each week of its domain (weeks 1 to 52), the entry made when the
  // course has none for that week alone; a copy of the same progression
  // content already there is deleted first. The teacher takes no part. All
  // or nothing.
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                TypeOptionTitreContenu AOptionTitre,
                                const TypeCoursDomaine& ATableauCoursDomaine) override;
  // The caller's record replaces the row (its Ident must be the stored one).
  void ModifierSurModele(uint32_t ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) override;
  MK_OPERATIONS_GENEREES(TServiceContenuDeCours);
  // In one transaction: its documents (a document other elements share loses
  // only this link; one it alone held is deleted, its file when
  // ASuppressionFichierExterne), its lesson-book links and the entries
  // whose only element it was, its folder links, then the content.
  void Supprimer(uint32_t ANumeroContenuDeCours, bool ASuppressionFichierExterne) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiContenuDeCours& Xi() const;
};
