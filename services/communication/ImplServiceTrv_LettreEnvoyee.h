#pragma once
// TServiceLettreEnvoyee: the letters sent by the school, the one letters
// service the registry creates (deletion mode on: a deleted letter's
// document goes from the disk). Over the common service it adds the
// creation of a letter with its document (an external file of kind 3 under
// the name given) or without one (a record without content named after the
// template's label), the clearing of a deleted person's number in the
// letters that name them, and, before a letter goes, the deletion of its
// communications and the clearing of the replacement requests that name it.
//
// IServiceLettreEnvoyee registers only when the list holds nothing under
// its GUID (a published base keeps the main server's), for client kinds 2
// and 8; IServiceLettreEnvoyeeServeur always, for the same kinds;
// IServiceLettreEnvoyeeLocal as a local-only service. Main thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"

struct TypeLettreEnvoyeeCP;

class TServiceLettreEnvoyee final : public TServiceLettreEnvoyeeCP,
                                    public IServiceLettreEnvoyee,
                                    public IServiceLettreEnvoyeeLocal {
  MK_CLASSE(TServiceLettreEnvoyee);

 public:
  // What stands between the template's label and the rank in the path of
  // a letter without document.
  static constexpr const char16_t* cMarqueSansFichier = u"_SansFichier_";

  // AModeSuppressionFichierExterne: as the common service's (on in the
  // registry).
  TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase,
                        bool AModeSuppressionFichierExterne = true);

  void EnregistrerProxies() override;

  // The letter's communications deleted, then the replacement requests
  // that name it cleared, each through its service and going on past a row
  // that fails (each such row journaled as a warning): the table's
  // reference check then decides whether the letter may go.
  void AvantSupprimer(uint32_t ANumeroLettreEnvoyee) override;

  // ---- IServiceLettreEnvoyee
  // "Contexte d'appel incorrect" without name or stream, nothing written;
  // otherwise in one transaction the document stored under ANomFichier
  // (kind 3), then the row naming it. Nil result.
  IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                        uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                        const Chaine& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                        TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                        uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur,
                        uint32_t& ANumeroCree) override;
  // In one transaction, the letters to that person get recipient number 0,
  // then those about them target number 0; the names stay.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

  // ---- IServiceLettreEnvoyeeLocal
  // In one transaction, a record without content (size 0, no checksum) of
  // kind 3 at the first path "<label>_SansFichier_<n>", n = 1, 2, ..., that
  // the external-file table accepts, then the row naming it (no header).
  IPtr<IResultat> CreerSansFichier(TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                                   uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                                   const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                                   TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                   const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                                   TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur,
                                   uint32_t& ANumeroCree) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The first relative path of a document-less letter of that label that no
  // hook of the external-file table refuses.
  Chaine CheminSansFichier(const Chaine& ALibelleLettreType) const;
};
