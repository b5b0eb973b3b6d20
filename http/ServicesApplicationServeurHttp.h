#pragma once
// What the HTTP server's base and its external-file cache ask of the layers
// of the server application built above them: each is an object registered
// in the extension registry under the interface's GUID, and nothing is asked
// when none is registered. Main thread only.
#include <cstdint>

#include "datacore/Verifiable.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"

class TBaseXi;
class TObjetInterfacable;
class TXiFichierExterne;
enum TypeGenreEspace : uint8_t;

// The publication control: which base object is published, whether
// publication runs and which spaces it shows.
class IGestionPublicationServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{38D3A48B-5F68-4295-90DF-6F03495EBE0E}"_guid;
  // Nil when no base is loaded any more.
  virtual void SetBaseXi(TBaseXi* ABaseXi) = 0;
  // Publication runs (the space server listens).
  virtual bool GetPublicationActive() = 0;
  // The published base publishes that space; false without a base.
  virtual bool EspacePublie(TypeGenreEspace AGenreEspace) = 0;

 protected:
  ~IGestionPublicationServeurHttp() = default;
};

// The application's published-files manager: keeps the published files of a
// base in step with its external-file table.
class IGestionnaireFichiersPubliesServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6E2F4C81-93B5-4A0D-8C17-2B9F5E3D7A40}"_guid;
  virtual void DemarrerSynchronisation(TBaseXi* ABaseXi, TXiFichierExterne* ATable) = 0;
  virtual void StopperSynchronisation() = 0;

 protected:
  ~IGestionnaireFichiersPubliesServeurHttp() = default;
};

// Creates the verifier of a product base (an IVerifiable), which the base
// then owns.
class IFabriqueVerificateurBaseVlm : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B14D7A2E-5C09-4F63-9E8A-71C0D2F64B95}"_guid;
  virtual TObjetInterfacable* CreerVerificateur(TBaseXi* ABaseXi, TypeOptionsVerification AOptions) = 0;

 protected:
  ~IFabriqueVerificateurBaseVlm() = default;
};

// The application's simple periodic journal.
class IApplicationServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0C8E5B37-D1A4-4E92-B6F3-8A27C95E1D64}"_guid;
  // False when the application has no simple periodic journal.
  virtual bool AvecJournalApplication() = 0;
  virtual void AjouterLigneJournalApplication(const Chaine& ALigne) = 0;

 protected:
  ~IApplicationServeurHttp() = default;
};
