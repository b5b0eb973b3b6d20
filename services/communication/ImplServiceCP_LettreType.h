#pragma once
// TServiceLettreTypeCP: the letter templates shared by the products. Each
// template is a row of the letter-template table whose document is an
// external file of genre 2, written, renamed, rewritten and deleted through
// IServiceFichierExterne (which stages the previous contents); the
// originals delivered with the product lie in that genre's originals
// folder and are only ever read. The template's FichierPresent follows
// what the last read or write of its document found on disk.
//
// Created alone, it registers IServiceLettreTypeCP for every kind of client
// unless the list already holds one; the school subclass
// (ImplServiceTrv_LettreType) registers its own interfaces instead. Main
// thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_LettreType.h"

class TXiLettreType;

class TServiceLettreTypeCP : public TServiceCP, public virtual IServiceLettreTypeCP, public IServiceLettreTypeServeur {
  MK_CLASSE(TServiceLettreTypeCP);

 public:
  // The genre of the templates' documents.
  static constexpr uint32_t cGenreFichierLettreType = 2;

  // ABase: the school base object, whose letter-template and external-file
  // tables the service changes; ANetBase is not used.
  TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The step before a template's row goes, inside the deletion's
  // transaction: the templates that name it as their next one forget it.
  virtual void AvantSupprimer(uint32_t ANumeroLettreType);

  // ---- IServiceLettreTypeCP
  // The document renamed on disk; the label becomes the name less its
  // extension (folder part kept).
  IPtr<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const Chaine& ANomFichier) override;
  // "Contexte d'appel incorrect" without stream.
  IPtr<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                        bool AFichierPhysiqueSeulement) override;
  // The document rewritten unstaged, then its file row's size and checksum.
  IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                      TFluxSerialisable* AStreamFichier) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const Chaine& ALibelle) override;
  IPtr<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                  uint32_t AIdentLettreTypeSuivante) override;
  IPtr<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                  uint32_t ADelaiLettreTypeSuivante) override;
  IPtr<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  // Each element's EResultat recorded, no success counted; any other
  // exception goes on to the caller.
  IPtr<IResultat> ModifierProposeeParDefautTableau(TOpenArray<uint32_t> ATableauLettresTypes, bool AProposeeParDefaut,
                                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override;
  IPtr<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override;
  // The document replaced by the original of the same file name (the
  // previous content staged); the originals folder or the original missing:
  // their own refusals, nothing changed.
  IPtr<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override;
  // In one transaction: the checks, AvantSupprimer, the row, then its
  // document (a document already gone from disk is no failure).
  IPtr<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauLettresTypes,
                                   TypeOptionOperationTableau AOption) override;
  // Every template the table allows deleting, in table order.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // ---- IServiceLettreTypeServeur
  // The document's content; a failed read clears FichierPresent before the
  // error goes on, a good one sets it back.
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) override;

  // ANomFichier less the extension of its last name.
  static Chaine NomSansExtension(const Chaine& ANomFichier);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  TXiLettreType& Table() const;
};
