#pragma once
// TVlmWebService: the SOAP web service the ENT partners call for a user's
// first page, published on its own port by a TMkHttpServer. GET "/wsdl"
// answers the service description; POST with a "SOAPAction" header runs the
// call through the SOAP invoker. Only the listed client addresses get
// through, and (with an authentication object) only with the right HTTP
// Digest or Basic credentials; while inactive every request gets the 404
// page. Every answer is journaled to "EvenementWeb".
//
// The program's blacklist (ServicesEchangeWeb().BlackList, when there is
// one) scores the credentials' answers as it scores the spaces' logins, and
// a client it holds in quarantine gets 403 before any check.
//
// Owns its server, its invoker and its authentication object. Main thread
// only.
#include <cstdint>
#include <memory>

#include "foundation/MotDePasseCrypte.h"
#include "http/MkHttpServer.h"
#include "platform/Texte.h"

class IInvocateurSoap;
class TSvcWConnexion;
enum typeEvenementAccesSurSite : uint8_t;
class TWebServiceAuthentification;

class TVlmWebService {
 public:
  // Not listening, inactive. AClasseConnexion makes the server's clients
  // (TSvcWConnexion or a subclass).
  TVlmWebService(std::unique_ptr<TMkHttpServer> AServeurHttp,
                 std::unique_ptr<TWebServiceAuthentification> AAuthentification, const Chaine& ARessourceHTML,
                 const Chaine& ARessourceWSDL, TMkHttpServer::TClasseClient AClasseConnexion,
                 const Chaine& AAdresseIpEntrante, const Chaine& APort,
                 std::unique_ptr<IInvocateurSoap> AInvocateur);
  ~TVlmWebService();
  TVlmWebService(const TVlmWebService&) = delete;
  TVlmWebService& operator=(const TVlmWebService&) = delete;

  // When not listening: reloads the WSDL and HTML texts from their
  // resources (when named), sets the port and listens. Raises when the
  // port cannot be taken or a named resource is missing.
  void DemarrerServeur();
  void ArreterServeur();

  Chaine GetIdentifiant() const;
  void SetIdentifiant(const Chaine& AIdentifiant);
  TypeMotDePasseCrypte GetMotDePasse() const;
  void SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse);
  TWebServiceAuthentification* GetAuthentification() const { return FAuthentification.get(); }
  // Frees the previous object.
  void SetAuthentification(std::unique_ptr<TWebServiceAuthentification> AAuthentification);
  const Chaine& GetPort() const { return FPort; }
  void SetPort(const Chaine& APort);
  const Chaine& GetAdresseIpEntrante() const { return FAdresseIpEntrante; }
  void SetAdresseIpEntrante(const Chaine& AAdresses) { FAdresseIpEntrante = AAdresses; }
  bool GetActif() const { return FActif; }
  void SetActif(bool AActif) { FActif = AActif; }
  bool EnEcoute() const { return FServeurHTTPEnEcoute; }
  TMkHttpServer& ServeurHttp() const { return *FServeurHttp; }

 private:
  void SurGetDocument(TObject* ASender, TMkHttpConnection& AClient, THttpGetFlag& AFlags);
  void SurPostDocument(TObject* ASender, TMkHttpConnection& AClient, THttpGetFlag& AFlags);
  void SurPostedData(TObject* ASender, TMkHttpConnection& AClient, int32_t AErreur);
  // False (after the 403 answer) when the client's address is not listed.
  bool VerifierAdresseIP(TSvcWConnexion& AConnexion);
  // False (after the 403 answer) when the blacklist holds the client.
  bool VerifierBlackList(TSvcWConnexion& AConnexion);
  // Scores an event of the client in the blacklist.
  void Noter(TSvcWConnexion& AConnexion, typeEvenementAccesSurSite AEvenement);
  void ExecuterSoap(TSvcWConnexion& AConnexion);

  bool FServeurHTTPEnEcoute = false;
  bool FActif = false;
  Chaine FPort;
  Chaine FAdresseIpEntrante;
  std::unique_ptr<TMkHttpServer> FServeurHttp;
  std::unique_ptr<IInvocateurSoap> FInvocateur;
  Chaine FRessourceWSDL;
  Chaine FDocumentWSDL;
  Chaine FRessourceHTML;
  Chaine FDocumentHTML;
  std::unique_ptr<TWebServiceAuthentification> FAuthentification;
};
