#pragma once
// What the HTTP server's base and its external-file cache ask of the layers
// of the server application built above them: each is an object registered
// in the extension registry under the interface's GUID, and nothing is asked
// when none is registered. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/Verifiable.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"

class TBaseXi;
class TClientCas;
class TObjetInterfacable;
class TPublisherServeurHttp;
class TXiFichierExterne;
enum TypeGenreEspace : uint8_t;

// The publication manager: the publication settings of the space server
// (group "PARAMETRESPUBLICATION"), the start and stop of publication, which
// spaces the published base publishes, and the blacklist's security
// settings. Operations in the order the administration ports expect; every
// setter that saves writes the whole group.
class IGestionPublicationServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{38D3A48B-5F68-4295-90DF-6F03495EBE0E}"_guid;
  // Starts publication; raises when the link is down or a port is taken,
  // publication then staying stopped.
  virtual void Publier() = 0;
  virtual void Arreter() = 0;
  // Frees the sign-on servers; with AArreterServeur also stops the space
  // server's listener.
  virtual void LibererClientCas(bool AArreterServeur) = 0;
  // Once a base is loaded: outside service mode and without ARechargement,
  // starts when automatic publication is on, else stops.
  virtual void PublierAutomatique(bool ARechargement) = 0;
  // Nil when no base is loaded any more.
  virtual void SetBaseXi(TBaseXi* ABaseXi) = 0;
  virtual void SetPublicationActive(bool AValeur) = 0;
  // Publication runs.
  virtual bool GetPublicationActive() = 0;
  // Subscribers of the change of publication (the start and the stop).
  virtual TPublisherServeurHttp* GetPublisher() = 0;
  virtual void SetPort(const Chaine& AValeur) = 0;
  virtual Chaine GetPort() = 0;
  // The address the space server listens on ("0.0.0.0": all of the
  // machine's).
  virtual Chaine GetAdresse() = 0;
  virtual void SetPublicationAutomatique(bool AValeur) = 0;
  virtual bool GetPublicationAutomatique() = 0;
  // The maker's support may read the journals.
  virtual void SetAccesSupport(bool AValeur) = 0;
  virtual bool GetAccesSupport() = 0;
  // The space pages check the browser.
  virtual void SetControleNavigateur(bool AValeur) = 0;
  virtual bool GetControleNavigateur() = 0;
  virtual void SetCompression(bool AValeur) = 0;
  virtual bool GetCompression() = 0;
  virtual void SetKeepAlive(bool AValeur) = 0;
  virtual bool GetKeepAlive() = 0;
  // Always true.
  virtual bool EspaceAutorise(TypeGenreEspace AGenreEspace) = 0;
  // The published base publishes that space; false without a base.
  virtual bool EspacePublie(TypeGenreEspace AGenreEspace) = 0;
  // Asks the main server to publish or unpublish the space; its refusals
  // are dropped.
  virtual void SetEspacePublie(TypeGenreEspace AGenreEspace, bool APublie) = 0;
  // Among the six desktop spaces.
  virtual int32_t NombreEspacesPublies() = 0;
  // The only published desktop space; Espace_Commun unless exactly one is.
  virtual TypeGenreEspace EspaceUniquePublie() = 0;
  virtual int32_t NombreGenresEspaces() = 0;
  // "professeur.html" and the like; empty for the common space.
  virtual Chaine NomPageEspace(TypeGenreEspace AGenreEspace) = 0;
  virtual void SetDureeQuarantaineIPSuspecte(int32_t AValeur) = 0;
  virtual int32_t GetDureeQuarantaineIPSuspecte() = 0;
  virtual void SetQuarantaineIPSuspecte(bool AValeur) = 0;
  virtual bool GetQuarantaineIPSuspecte() = 0;
  virtual void SetNbrTentativesAvantBlacklist(int32_t AValeur) = 0;
  virtual int32_t GetNbrTentativesAvantBlacklist() = 0;
  virtual void SetQuarantaineProxySuspect(bool AValeur) = 0;
  virtual bool GetQuarantaineProxySuspect() = 0;
  virtual void SetConserverFichierSaisie(bool AValeur) = 0;
  virtual bool GetConserverFichierSaisie() = 0;
  // The addresses the blacklist never refuses, sorted (a copy).
  virtual std::vector<Chaine> ListeIPAdressesPrivilegiees() = 0;
  // -1 when listed already; else its position.
  virtual int32_t AjouterIPAdressePrivilegiee(const Chaine& AAdresse) = 0;
  virtual void SupprimerIPAdressePrivilegiee(const Chaine& AAdresse) = 0;
  // -1 when AAncienne is not listed or ANouvelle is; else the position of
  // ANouvelle.
  virtual int32_t ModifierIPAdressePrivilegiee(const Chaine& AAncienne, const Chaine& ANouvelle) = 0;
  virtual void TrierIPAdressesPrivilegiees() = 0;
  // The CAS client of the running publication; nil when there is none.
  virtual TClientCas* GetClientCas() = 0;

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
