#pragma once
// TServiceLettreEnvoyeeCP: the letters sent, as every product keeps them.
// Each letter is a row of the letters-sent table whose produced document is
// an external file of kind 3; deleting a letter deletes its file through
// IServiceFichierExterne, the document on disk with it while the deletion
// mode is on, the row alone otherwise. Created as it is, it registers
// IServiceLettreEnvoyeeCP for every kind of client, unless the list already
// holds one; the school's TServiceLettreEnvoyee is the one the registry
// creates. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_LettreEnvoyee.h"

class TXiLettreEnvoyee;

class TServiceLettreEnvoyeeCP : public TServiceCP,
                                public virtual IServiceLettreEnvoyeeCP,
                                public IServiceLettreEnvoyeeServeur {
  MK_CLASSE(TServiceLettreEnvoyeeCP);

 public:
  // The kind of the letters' documents among the external files.
  static constexpr uint32_t cGenreFichierLettre = 3;

  // ABase: the school base object; ANetBase is not used.
  // AModeSuppressionFichierExterne: whether deleting a letter also deletes
  // its document on disk.
  TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase,
                          bool AModeSuppressionFichierExterne);

  void EnregistrerProxies() override;

  // The step before a letter's row goes, inside its deletion's transaction;
  // nothing here.
  virtual void AvantSupprimer(uint32_t ANumeroLettreEnvoyee);

  // ---- IServiceLettreEnvoyeeCP (nil results unless said)
  // The row checked as modifiable, then its one field written. No
  // transaction.
  IPtr<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
  IPtr<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) override;
  // The array forms: each element's answered result recorded, no other
  // success counted. ModifierLettreTypeTableau records the EResultat of an
  // element alone (any other throw passes through), ModifierMediaTableau
  // every Exception.
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierMediaTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia,
                                       TypeOptionOperationTableau AOption) override;
  // AOnPrecedent: the mode before, for the caller to put it back.
  IPtr<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
  // In one transaction: the row checked as deletable, AvantSupprimer, the
  // row deleted, then its external file when its row still exists (a file
  // row already gone is no failure).
  IPtr<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
  // Supprimer on each element; an element's EResultat recorded, any other
  // throw passing through; no success counted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees,
                                   TypeOptionOperationTableau AOption) override;
  // SupprimerTableau over every letter, in table order.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  // SupprimerTableau over the letters sent strictly before ADateLimite.
  IPtr<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) override;

  // ---- IServiceLettreEnvoyeeServeur (the caller owns the stream)
  // The document's whole content; "Article inexistant" for an absent
  // letter, the external-file table's results (EResultat) for a missing or
  // unreadable document, AStreamFichier then nil.
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxSerialisable*& AStreamFichier) override;

  bool ModeSuppressionFichierExterne() const { return FModeSuppressionFichierExterne; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  TXiLettreEnvoyee& Table() const;

 private:
  bool FModeSuppressionFichierExterne;
};
