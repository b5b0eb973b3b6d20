#pragma once
// TServiceImportTessarin: the only entry of the grade-book import
// (IServiceImportTessarin, mask 8), a service of the product's local
// registry. Its one method merges the grade-book base of the stream into
// the school base it serves, in one transaction of that base: kept when
// the top of the result tree is no error, undone otherwise. Its proxy is
// offered to the product's clients (kind 8): a call that arrives from the
// link runs the merge on the base of the list that holds it; the grade
// book's bytes are read as any base from outside is, a failed read merging
// nothing. Main thread only.
#include "services/framework/ServiceVlm.h"
#include "services/interfaces/ServiceVlm_ImportTessarin.h"

class TServiceImportTessarin final : public TServiceVlm, public IServiceImportTessarin {
  MK_CLASSE(TServiceImportTessarin);

 public:
  TServiceImportTessarin(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The school base (the service's) made current for the call; a driver
  // (TImportTessarin) imports the stream inside a transaction of that base,
  // ended by its result (rolled back when the result is an error). The
  // result tree is the driver's (nil when there is nothing to report);
  // AReussi is True when it is nil or no error; AInfosFusionClient a new
  // TVlmInfosFusionClient copy of the merge counts, owned by the caller.
  // Anything that escapes the driver rolls back, is journalled and answers
  // a TErreur of its message, AReussi False and no counts.
  IPtr<IResultat> Importer(TFluxSerialisable* AStreamBaseTessarin, bool& AReussi,
                           TObject*& AInfosFusionClient) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Gives the product's local registry the creator of the import's service
// (its last entry); called once at start, before any base is opened.
void DeclarerServiceImportTessarin();
