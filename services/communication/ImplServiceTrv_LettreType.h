#pragma once
// TServiceLettreType: the letter templates of the school, the one created
// by the registry. Over the common service it adds the creation, the
// category, and, before a template goes, its detachment from every
// school-life row that names it (letters sent, absences, reasons, kinds,
// punishments, lateness, sanctions, follow-ups), each through the array
// operation of the row's own service. A row that keeps the template is
// journaled and the deletion goes on; the table's reference check then
// decides whether the template may go.
//
// Registers IServiceLettreType and IServiceLettreTypeServeur with the mask
// of the school's and the product's clients, replacing what the list held.
// Main thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_LettreType.h"
#include "services/interfaces/ServiceTrv_LettreType.h"

class TServiceLettreType : public TServiceLettreTypeCP, public IServiceLettreType {
  MK_CLASSE(TServiceLettreType);

 public:
  TServiceLettreType(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The common step, then the detachment of the school-life rows.
  void AvantSupprimer(uint32_t ANumeroLettreType) override;

  // "Contexte d'appel incorrect" without file name or stream; in one
  // transaction, the document (genre 2, under the name given) then the row
  // (present, extracted, no header). ERangeError for an enumeration outside
  // its range.
  IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                        TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                        uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
