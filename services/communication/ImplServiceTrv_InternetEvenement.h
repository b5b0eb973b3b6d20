#pragma once
// The events of the web spaces' agenda. Every value is stored as it comes
// (no check of days, hours, kind or author: an event may end before it
// starts). Deleting an event deletes its publics and its links to the
// establishment's documents (through their services), then the row; the
// documents stay. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"

class TServiceInternetEvenement final : public TServiceLocal, public IServiceInternetEvenement {
  MK_CLASSE(TServiceInternetEvenement);

 public:
  TServiceInternetEvenement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) override;
  // Every field from its parameter, the publics included.
  void Creer(const Chaine& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin, TDateTime AHeureDeDebut,
             TDateTime AHeureDeFin, bool ASansHoraire, int32_t ACouleur, const Chaine& ACommentaire,
             TypeListeInternetPublics AListePublics, bool APublie, TypeGenreInternetEvenement AGenre,
             uint32_t AIdentQELSession, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, bool AVerrouille,
             uint32_t& ANumeroCree) override;
  // One field each; "Article inexistant" for an absent event.
  void ModifierTitre(uint32_t ANumeroInternetEvenement, const Chaine& ATitre) override;
  void ModifierDateDeDebut(uint32_t ANumeroInternetEvenement, TDateTime ADateDeDebut) override;
  void ModifierDateDeFin(uint32_t ANumeroInternetEvenement, TDateTime ADateDeFin) override;
  void ModifierHeureDeDebut(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeDebut) override;
  void ModifierHeureDeFin(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeFin) override;
  void ModifierSansHoraire(uint32_t ANumeroInternetEvenement, bool ASansHoraire) override;
  void ModifierCouleur(uint32_t ANumeroInternetEvenement, int32_t ACouleur) override;
  void ModifierCommentaire(uint32_t ANumeroInternetEvenement, const Chaine& ACommentaire) override;
  void ModifierListePublics(uint32_t ANumeroInternetEvenement, TypeListeInternetPublics AListePublics) override;
  void ModifierPublie(uint32_t ANumeroInternetEvenement, bool APublie) override;
  // The author and the locked flag ask the table's may-modify check first.
  void ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                        uint32_t ANumeroIndividu) override;
  void ModifierVerrouille(uint32_t ANumeroInternetEvenement, bool AVerrouille) override;
  // The publics, the document links, then the event; one transaction.
  void Supprimer(uint32_t ANumeroInternetEvenement) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauInternetEvenements,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetEvenement& Xi() const;
};
