#pragma once
// The settings of the integration of the web spaces into a regional digital
// workspace (ENT): with CAS (the sign-on and the CAS connector's exchanges)
// and without CAS (the ENT's web service and its connection tokens). The web
// request layer implements them and registers them in the extension
// registry; its CAS parameter record (TypeParamAuthCas) is defined there.
// Every setter saves the whole group at once. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Texte.h"

struct TypeParamAuthCas;

// The ENT resources whose spaces the web service publishes.
enum TypeRessourceENT : uint8_t {
  RessourceENT_Professeurs,
  RessourceENT_Parents,
  RessourceENT_Eleves,
};

// The namespace of the ENT's answers to the export of the people's
// identifiers, as long as the settings name no other: an address under the
// maker's web site, to be agreed with whatever produces the answers.
inline constexpr const char16_t cEspaceNomsEchangesIdentifiantsCASParDefaut[] =
    u"https://www.morvanekelsa.fr/echangesidentifiantscas";

class IGestionParametresENT : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7C8F3080-79C3-43DA-A23E-F374E845A0A6}"_guid;

  // --- With CAS.
  virtual bool GetActivationCAS() = 0;
  // Also switches the CAS manager's journals: on when CAS and its journals
  // are both on.
  virtual void SetActivationCAS(bool AValeur) = 0;
  virtual bool GetAccesDirectAuxEspaces() = 0;
  virtual void SetAccesDirectAuxEspaces(bool AValeur) = 0;
  virtual bool GetActivationLogCAS() = 0;
  virtual void SetActivationLogCAS(bool AValeur) = 0;
  virtual bool GetLogEchecUniquement() = 0;
  virtual void SetLogEchecUniquement(bool AValeur) = 0;
  // The CAS connector's shared password, scrambled.
  virtual TypeMotDePasseCrypte GetMotDePasseCAS() = 0;
  virtual void SetMotDePasseCAS(const TypeMotDePasseCrypte& AValeur) = 0;
  virtual bool GetDesactivationCryptage() = 0;
  virtual void SetDesactivationCryptage(bool AValeur) = 0;
  // The CAS connector's authorised addresses, sorted (a copy).
  virtual std::vector<Chaine> GetIPsAutoriseesCAS() = 0;
  // -1 when listed already; else its position in the sorted list.
  virtual int32_t AjouterIPAutoriseeCAS(const Chaine& AAdresse) = 0;
  virtual void SupprimerIPAutoriseeCAS(const Chaine& AAdresse) = 0;
  // -1 when AAncienne is not listed or ANouvelle is; else the position of
  // ANouvelle.
  virtual int32_t ModifierIPAutoriseeCAS(const Chaine& AAncienne, const Chaine& ANouvelle) = 0;
  virtual bool AvecMotDePasseCAS() = 0;
  // Completed and normalised on the way out; the stored record is left as
  // it is.
  virtual void GetParamAuthCas(TypeParamAuthCas& AParametres) = 0;
  // Stored completed and normalised.
  virtual void SetParamAuthCas(const TypeParamAuthCas& AValeur) = 0;
  // The namespace URI of the elements of the ENT's answers to the export
  // of identifiers; never empty: an empty value (stored or given) stands
  // for the default.
  virtual Chaine GetEspaceNomsEchangesIdentifiantsCAS() = 0;
  virtual void SetEspaceNomsEchangesIdentifiantsCAS(const Chaine& AValeur) = 0;

  // --- Without CAS.
  virtual void SetActivationSansCAS(bool AValeur) = 0;
  virtual bool GetActivationSansCAS() = 0;
  virtual Chaine GetPortPriveWebService() = 0;
  virtual void SetPortPriveWebService(const Chaine& AValeur) = 0;
  virtual Chaine GetAdressePubliqueEspaces() = 0;
  virtual void SetAdressePubliqueEspaces(const Chaine& AValeur) = 0;
  virtual Chaine GetPortPublicEspaces() = 0;
  virtual void SetPortPublicEspaces(const Chaine& AValeur) = 0;
  virtual Chaine GetAdressePubliqueWebService() = 0;
  virtual void SetAdressePubliqueWebService(const Chaine& AValeur) = 0;
  virtual Chaine GetPortPublicWebService() = 0;
  virtual void SetPortPublicWebService(const Chaine& AValeur) = 0;
  // The ENT's incoming addresses, in the address-range syntax.
  virtual Chaine GetIPsAutoriseesSansCAS() = 0;
  virtual void SetIPsAutoriseesSansCAS(const Chaine& AValeur) = 0;
  virtual bool GetLogTotalWebService() = 0;
  virtual void SetLogTotalWebService(bool AValeur) = 0;
  virtual TypeMotDePasseCrypte GetMotDePasseWebService() = 0;
  virtual void SetMotDePasseWebService(const TypeMotDePasseCrypte& AValeur) = 0;
  virtual Chaine GetLoginWebService() = 0;
  virtual void SetLoginWebService(const Chaine& AValeur) = 0;
  // Per resource: its spaces published through the web service, and how its
  // users are identified (0: national identifiers, 1: the ENT login).
  virtual bool GetPublierRessource(TypeRessourceENT ARessource) = 0;
  virtual void SetPublierRessource(TypeRessourceENT ARessource, bool AValeur) = 0;
  virtual uint32_t GetTypeIdentifiantRessource(TypeRessourceENT ARessource) = 0;
  virtual void SetTypeIdentifiantRessource(TypeRessourceENT ARessource, uint32_t AValeur) = 0;
  // 3.
  virtual int32_t NombreRessources() = 0;
  virtual bool AvecMotDePasseWebService() = 0;
  // A password and a login.
  virtual bool AvecAuthentificationWebService() = 0;

 protected:
  ~IGestionParametresENT() = default;
};

// The registered settings, nil when none are; an object registered under the
// GUID without the interface raises the interface-conversion error.
IPtr<IGestionParametresENT> GestionParametresENT();
// The namespace of the ENT's answers to the export of identifiers: the
// registered settings' (raising as GestionParametresENT does), the default
// when none are registered (a main server has none).
Chaine EspaceNomsEchangesIdentifiantsCAS();
