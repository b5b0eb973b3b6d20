#pragma once
// The lesson-book entries: one per course and week domain (a second one for
// the same course and exactly the same weeks is refused with "Cet article
// existe déjà"), each grouping through ordered links lesson contents and
// homework, signed by visas. An entry is created empty, with a first
// content or with a first homework, copied with its elements (and, when
// asked, its visas) onto another course and week, changed field by field,
// moved with the year's first Monday, dropped when the year's last date
// leaves it outside the year, and deleted with its elements, their links
// and its visas, all in one transaction. The elements, links and visas are
// handled by their own services, fetched at each call. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"

class TServiceCahierDeTexte final : public TServiceLocal, public IServiceCahierDeTexte {
  MK_CLASSE(TServiceCahierDeTexte);

 public:
  TServiceCahierDeTexte(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given, unless its course and domain already hold
  // an entry.
  void CreerSurModele(TypeCahierDeTexte& ACahierDeTexte, uint32_t& ANumeroCree) override;
  // An empty entry of the course (0 or a missing course: "Article
  // inexistant") over those weeks, unless one already exists.
  void Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
  // The entry, a content and their link, in one transaction: nothing stays
  // when one of them fails.
  void CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANumeroCategorie,
                        const Chaine& ATitre, const Chaine& ALibelle, uint32_t& ANumeroContenuCree,
                        uint32_t& ANumeroCree) override;
  // The entry, a homework and their link, in one transaction.
  void CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADate,
                              const Chaine& ALibelle, TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroTAFCree,
                              uint32_t& ANumeroCree) override;
  // A new entry of the course over those weeks, with the source's
  // publication and private comment (each only when set), copies of its
  // contents and homework in link order, and copies of its visas when
  // AAvecVisa; in one transaction. The source keeps its own elements.
  void CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                               bool AAvecVisa, bool AActualiserDateTAF, bool ACopierRelationTAFEleve,
                               uint32_t& ANumeroCree) override;
  // The caller's record, given the stored Ident, replaces the row.
  void Modifier(uint32_t ANumeroCahierDeTexte, TypeCahierDeTexte& ACahierDeTexte) override;
  void ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) override;
  MK_OPERATIONS_GENEREES(TServiceCahierDeTexte);
  // The year's first Monday moved by ADecalageDomaine weeks: the entry
  // keeps only its first week shifted so, when that week lies in the year
  // (1 to the last week of ADomaineAnnee) and its course is held then;
  // otherwise it is deleted with its elements and their files. Nothing for
  // a number without a row.
  void ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte, const int32_t ADecalageDomaine,
                                                  const TypeDomaine& ADomaineAnnee) override;
  // The year's last date changed: each existing entry that no longer shares
  // a week with ADomaineAnnee is deleted with its files (and counted);
  // the others, and numbers without a row, are passed over. The partial
  // result is bound to no table.
  IPtr<IResultat> VerifierTableauSurModificationDerniereDate(TOpenArray<uint32_t> ATableauCahierDeTexte,
                                                             const TypeDomaine& ADomaineAnnee,
                                                             TypeOptionOperationTableau AOption) override;
  // In one transaction: the entry's content and homework links, its
  // contents and homework (their documents' files too when
  // ASuppressionFichierExterne), its visas, then the entry.
  void Supprimer(uint32_t ANumeroCahierDeTexte, const bool ASuppressionFichierExterne) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCahierDeTexte& Xi() const;
  // "Cet article existe déjà" when the course already has an entry over
  // exactly those weeks.
  void RefuserSecondCahier(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
};
