#include "web/GestionnaireServeurHttp.h"

#include "foundation/Soap.h"
#include "http/InvocateurSoapHttp.h"
#include "http/MkHttpServer.h"
#include "shell/I_GestionParametresENT.h"
#include "web/SvcWConnexion.h"
#include "web/VlmWebService.h"
#include "web/WebServiceAuthentification.h"

MK_DEFINIR_CLASSE(TGestionnaireServeurHttp, TObjetInterfacable, nullptr)

TGestionnaireServeurHttp::TGestionnaireServeurHttp()
    : TObjetInterfacable(true), FRegistre(std::make_unique<TRegistreSoap>()) {
  Chaine adresses;
  Chaine port;
  if (const IPtr<IGestionParametresENT> ent = GestionParametresENT()) {
    adresses = ent->GetIPsAutoriseesSansCAS();
    port = ent->GetPortPriveWebService();
  }
  FServiceWeb = std::make_unique<TVlmWebService>(
      std::make_unique<TMkHttpServer>(), nullptr, Chaine(), u"SvcWDocumentWSDL", TVlmSvcWConnexion::Classe(),
      adresses, port, std::make_unique<TInvocateurSoapHttp>(*FRegistre));
}

// The service goes before the registry its invoker reads.
TGestionnaireServeurHttp::~TGestionnaireServeurHttp() { FServiceWeb.reset(); }

bool TGestionnaireServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireServeurHttp, IGestionServeurHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireServeurHttp::ArreterServiceWeb() { FServiceWeb->ArreterServeur(); }

void TGestionnaireServeurHttp::SetAuthentificationServiceWeb(const Chaine& AIdentifiant,
                                                             const TypeMotDePasseCrypte& AMotDePasse) {
  FServiceWeb->SetAuthentification(std::make_unique<TWebServiceAuthentification>(
      AIdentifiant, TypeAuthentification::AuthDigest, cRealmServiceWebENT, AMotDePasse));
}
