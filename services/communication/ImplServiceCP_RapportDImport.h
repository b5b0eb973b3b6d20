#pragma once
// TServiceRapportDImport: the reports of import runs. Each report is a row
// of the import-report table whose XML document is an external file of kind
// 8, named after the report's label followed by ".xml", written, rewritten
// and deleted through IServiceFichierExterne (which stages the previous
// contents). Registered for every kind of client. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_RapportDImport.h"

class TServiceRapportDImport : public TServiceCP, public IServiceRapportDImport {
  MK_CLASSE(TServiceRapportDImport);

 public:
  // The genre of the reports' documents.
  static constexpr uint32_t cGenreFichierRapport = 8;

  // ABase: the school base object; ANetBase is not used.
  TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The step before a report's row goes; nothing here.
  virtual void AvantSupprimer(uint32_t ANumeroRapportDImport);

  // "Contexte d'appel incorrect" without label or content; in one
  // transaction, the document then the row (nil result).
  IPtr<IResultat> Creer(const Chaine& ALibelle, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier,
                        TypeProduitsMessage AProduitsUtilisateurs, uint32_t& ANumeroCree) override;
  // The document rewritten (its label, and so its path, unchanged), then the
  // date and the creator.
  IPtr<IResultat> Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                           TFluxSerialisable* AStreamFichier) override;
  // The row, then its document (a document already gone is no failure).
  IPtr<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override;
  // The document's content, as the external-file service reads it.
  void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable*& AStream) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRapportDImport& Table() const;
};
