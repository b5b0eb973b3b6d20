#pragma once
// The news items of the web spaces and the question each may ask. A new
// item has no public: only ModifierListePublics sets its kinds of public.
// Deleting an item takes, in one transaction, its publics, its links to
// the establishment's documents and its pupils' answers, each through its
// own service. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"

class TServiceInternetInfosDiverses final : public TServiceLocal, public IServiceInternetInfosDiverses {
  MK_CLASSE(TServiceInternetInfosDiverses);

 public:
  TServiceInternetInfosDiverses(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeInternetInfosDiverses& AInternetInfosDiverses, uint32_t& ANumeroCree) override;
  // The category must exist (0 refused), the list of choices too unless 0.
  void Creer(uint32_t ANumeroCategorie, uint32_t ANumeroEnumere, const Chaine& ATitre, const Chaine& ATitreQuestion,
             const Chaine& ASignataire, TypeGenreReponseInternetInfosDiverses AGenreReponse, TDateTime ADateCreation,
             TDateTime ADateDePublicationDebut, TDateTime ADateDePublicationFin, bool AInfoPubliee,
             const Chaine& ATexteQuestion, uint32_t ATailleReponse, TypeGenreIndividu AGenreIndividu,
             uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
  // The list must exist unless 0 (the item then asks from no list).
  void ModifierEnumere(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEnumere) override;
  MK_OPERATIONS_GENEREES(TServiceInternetInfosDiverses);
  // The category must exist (0 refused).
  void ModifierCategorieActualite(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroCategorie) override;
  // The author: refused on an item its table does not let change; the
  // individual's row is left to the table's reference check.
  void ModifierNumeroIndividu(uint32_t ANumeroInternetInfosDiverses, TypeGenreIndividu AGenreIndividu,
                              uint32_t ANumeroIndividu) override;
  // In one transaction: the item's publics, then its document links (both
  // as arrays that stop at the first refusal), then its answers one by one,
  // then the item; any failure undoes it all.
  void Supprimer(uint32_t ANumeroInternetInfosDiverses) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetInfosDiverses& Xi() const;
};
