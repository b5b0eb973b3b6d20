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
  MK_OPERATIONS_GENEREES(TServiceInternetEvenement);
  // The author and the locked flag ask the table's may-modify check first.
  void ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                        uint32_t ANumeroIndividu) override;
  // The publics, the document links, then the event; one transaction.
  void Supprimer(uint32_t ANumeroInternetEvenement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetEvenement& Xi() const;
};
