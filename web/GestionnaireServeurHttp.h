#pragma once
// TGestionnaireServeurHttp: the HTTP-server manager of the program's side
// that the link reaches through IGestionServeurHttp. Made once at start, it
// makes the ENT partners' web service (IJvSvcWPage over the SOAP layer, on
// a server of its own): no credentials, the description "SvcWDocumentWSDL",
// the program's connections, the allowed addresses and the private port of
// the ENT settings. The service stays inactive and silent until publication
// starts it; the link gives it its Digest credentials when the users base
// arrives or changes; the program's stop stops it.
//
// Owns the SOAP registry and the web service. Main thread only.
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/ServeurHttpLien.h"

class TRegistreSoap;
class TVlmWebService;

// The realm of the web service's Digest challenge.
inline constexpr char16_t cRealmServiceWebENT[] = u"Web Services Viramel";

class TGestionnaireServeurHttp : public TObjetInterfacable, public IGestionServeurHttp {
  MK_CLASSE(TGestionnaireServeurHttp);

 public:
  TGestionnaireServeurHttp();
  ~TGestionnaireServeurHttp() override;

  TVlmWebService* ServiceWeb() const { return FServiceWeb.get(); }
  // The SOAP registry of the web service's calls; the application declares
  // the first-page interface in it at its start (DeclarerJvSvcWPage).
  TRegistreSoap& Registre() { return *FRegistre; }

  // IGestionServeurHttp.
  bool ServiceWebExiste() override { return FServiceWeb != nullptr; }
  void ArreterServiceWeb() override;
  // A new Digest authentication (realm "Web Services Viramel") in place of
  // the previous one.
  void SetAuthentificationServiceWeb(const Chaine& AIdentifiant, const TypeMotDePasseCrypte& AMotDePasse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<TRegistreSoap> FRegistre;
  std::unique_ptr<TVlmWebService> FServiceWeb;
};
