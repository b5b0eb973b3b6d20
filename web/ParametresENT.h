#pragma once
// TParametresENT: the settings of the integration into a regional digital
// workspace, kept as the group "PARAMETRESENT" (format 2) of the parameter
// file. Read at creation (formats 1 and 2; format 1 has no CAS parameter
// record), written whole and the file saved after every change. It keeps two
// dependants in step: the CAS manager's journals ("EvenementCAS",
// "FederationIdentite_CAS") are on exactly when CAS and its journals are
// both on, and the program's blacklist, when it exists, re-reads the CAS
// connector's addresses after every load and save.
//
// The group, each boolean and number as decimal text, each password as the
// 56 hexadecimal characters of its scrambled field:
//   AVECCAS   ACTIVATION ACCESDIRECTAUXESPACES DESACTIVATIONCRYPTAGE
//             ACTIVATIONLOG LOGECHECUNIQUEMENT MOTDEPASSE
//             IPSAUTORISEES (one IP child per address)
//             ESPACENOMSIDENTIFIANTSCAS (absent from older groups: the
//             default), then the CAS parameter record's elements
//             (Type_ParamAuthCas::EcrireXml)
//   SANSCAS   ACTIVATION WEBSERVICE/ADRESSEPRIVE/PORT
//             WEBSERVICE/ADRESSEPUBLIQUE/IP and /PORT
//             PRODUIT/ADRESSEPUBLIQUE/IP and /PORT IPSAUTORISEES LOGTOTALWS
//             MOTDEPASSE LOGIN, then per resource (teachers, parents,
//             pupils) PUBLIER<R>WS and TYPEIDENTIFIANT<R>
// Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/ObjetInterfacable.h"
#include "shell/I_GestionParametresENT.h"
#include "web/ParamAuthCas.h"

class TParametresENT : public TObjetInterfacable, public IGestionParametresENT {
  MK_CLASSE(TParametresENT);

 public:
  // The path prefix every CAS parameter record handed out carries.
  static constexpr const char16_t* cBaseUrlCas = u"/viramel.net/cas";
  static constexpr int32_t cVersion = 2;

  // The defaults, then the group when the parameter file has it; without a
  // persistence the settings live in memory only.
  explicit TParametresENT(const IPtr<IPersistanceParametresApplicatif>& APersistance);

  // Switches the CAS manager's journals after the settings.
  void AppliquerEtatJournauxCAS();

  bool GetActivationCAS() override { return FActivationCAS; }
  void SetActivationCAS(bool AValeur) override;
  bool GetAccesDirectAuxEspaces() override { return FAccesDirectAuxEspaces; }
  void SetAccesDirectAuxEspaces(bool AValeur) override;
  bool GetActivationLogCAS() override { return FActivationLogCAS; }
  void SetActivationLogCAS(bool AValeur) override;
  bool GetLogEchecUniquement() override { return FLogEchecUniquement; }
  void SetLogEchecUniquement(bool AValeur) override;
  TypeMotDePasseCrypte GetMotDePasseCAS() override { return FMotDePasseCAS; }
  void SetMotDePasseCAS(const TypeMotDePasseCrypte& AValeur) override;
  bool GetDesactivationCryptage() override { return FDesactivationCryptage; }
  void SetDesactivationCryptage(bool AValeur) override;
  std::vector<Chaine> GetIPsAutoriseesCAS() override { return FIPsAutoriseesCAS; }
  int32_t AjouterIPAutoriseeCAS(const Chaine& AAdresse) override;
  void SupprimerIPAutoriseeCAS(const Chaine& AAdresse) override;
  int32_t ModifierIPAutoriseeCAS(const Chaine& AAncienne, const Chaine& ANouvelle) override;
  bool AvecMotDePasseCAS() override;
  void GetParamAuthCas(TypeParamAuthCas& AParametres) override;
  void SetParamAuthCas(const TypeParamAuthCas& AValeur) override;
  Chaine GetEspaceNomsEchangesIdentifiantsCAS() override { return FEspaceNomsEchangesIdentifiantsCAS; }
  void SetEspaceNomsEchangesIdentifiantsCAS(const Chaine& AValeur) override;

  void SetActivationSansCAS(bool AValeur) override;
  bool GetActivationSansCAS() override { return FActivationSansCAS; }
  Chaine GetPortPriveWebService() override { return FPortPriveWebService; }
  void SetPortPriveWebService(const Chaine& AValeur) override;
  Chaine GetAdressePubliqueEspaces() override { return FAdressePubliqueEspaces; }
  void SetAdressePubliqueEspaces(const Chaine& AValeur) override;
  Chaine GetPortPublicEspaces() override { return FPortPublicEspaces; }
  void SetPortPublicEspaces(const Chaine& AValeur) override;
  Chaine GetAdressePubliqueWebService() override { return FAdressePubliqueWebService; }
  void SetAdressePubliqueWebService(const Chaine& AValeur) override;
  Chaine GetPortPublicWebService() override { return FPortPublicWebService; }
  void SetPortPublicWebService(const Chaine& AValeur) override;
  Chaine GetIPsAutoriseesSansCAS() override { return FIPsAutoriseesSansCAS; }
  void SetIPsAutoriseesSansCAS(const Chaine& AValeur) override;
  bool GetLogTotalWebService() override { return FLogTotalWebService; }
  void SetLogTotalWebService(bool AValeur) override;
  TypeMotDePasseCrypte GetMotDePasseWebService() override { return FMotDePasseWebService; }
  void SetMotDePasseWebService(const TypeMotDePasseCrypte& AValeur) override;
  Chaine GetLoginWebService() override { return FLoginWebService; }
  void SetLoginWebService(const Chaine& AValeur) override;
  bool GetPublierRessource(TypeRessourceENT ARessource) override;
  void SetPublierRessource(TypeRessourceENT ARessource, bool AValeur) override;
  uint32_t GetTypeIdentifiantRessource(TypeRessourceENT ARessource) override;
  void SetTypeIdentifiantRessource(TypeRessourceENT ARessource, uint32_t AValeur) override;
  int32_t NombreRessources() override { return cNombreRessources; }
  bool AvecMotDePasseWebService() override;
  bool AvecAuthentificationWebService() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  static constexpr int32_t cNombreRessources = 3;

  void Charger();
  void Enregistrer();
  void SignalerAdressesProxyCAS();

  IPtr<IPersistanceParametresApplicatif> FPersistance;
  bool FActivationCAS = false;
  bool FAccesDirectAuxEspaces = true;
  bool FActivationLogCAS = true;
  bool FLogEchecUniquement = false;
  TypeMotDePasseCrypte FMotDePasseCAS;
  bool FDesactivationCryptage = false;
  TypeParamAuthCas FParamAuthCas;
  std::vector<Chaine> FIPsAutoriseesCAS;
  Chaine FEspaceNomsEchangesIdentifiantsCAS = cEspaceNomsEchangesIdentifiantsCASParDefaut;
  bool FActivationSansCAS = false;
  Chaine FPortPriveWebService = u"8080";
  Chaine FAdressePubliqueEspaces;
  Chaine FPortPublicEspaces = u"80";
  Chaine FAdressePubliqueWebService;
  Chaine FPortPublicWebService = u"8080";
  Chaine FIPsAutoriseesSansCAS;
  bool FLogTotalWebService = false;
  TypeMotDePasseCrypte FMotDePasseWebService;
  Chaine FLoginWebService;
  std::array<bool, cNombreRessources> FPublierRessource = {true, true, true};
  std::array<uint32_t, cNombreRessources> FTypeIdentifiantRessource = {0, 0, 0};
};
