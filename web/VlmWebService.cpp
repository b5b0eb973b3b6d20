#include "web/VlmWebService.h"

#include <algorithm>

#include "foundation/FluxTexte.h"
#include "foundation/Soap.h"
#include "http/BlackListServeurHttp.h"
#include "http/InvocateurSoap.h"
#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/ModulesProgramme.h"
#include "web/RessourcesServiceWeb.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SvcWConnexion.h"
#include "web/WebServiceAuthentification.h"

namespace {

// Posted bytes beyond the announced length are read in pieces of this size
// and dropped.
constexpr size_t cTailleMorceauIgnoreWebService = 511;

// The partner as the program's blacklist keys it: its peer address (no
// proxy relays the partners).
TypeClientBlackList ClientBlackList(TSvcWConnexion& AConnexion) {
  return TypeClientBlackList{AConnexion.PeerAddr(), Chaine()};
}

Chaine LireRessourceTexteWebService(const Chaine& ANom) {
  TRessourceTexte ressource(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), ANom, u"RCDATA");
  Chaine texte;
  ressource.LireContenu(texte, TEncoding::Default());
  return texte;
}

}  // namespace

TVlmWebService::TVlmWebService(std::unique_ptr<TMkHttpServer> AServeurHttp,
                               std::unique_ptr<TWebServiceAuthentification> AAuthentification,
                               const Chaine& ARessourceHTML, const Chaine& ARessourceWSDL,
                               TMkHttpServer::TClasseClient AClasseConnexion, const Chaine& AAdresseIpEntrante,
                               const Chaine& APort, std::unique_ptr<IInvocateurSoap> AInvocateur)
    : FPort(APort),
      FAdresseIpEntrante(AAdresseIpEntrante),
      FServeurHttp(std::move(AServeurHttp)),
      FInvocateur(std::move(AInvocateur)),
      FRessourceWSDL(ARessourceWSDL),
      FRessourceHTML(ARessourceHTML),
      FAuthentification(std::move(AAuthentification)) {
  MK_ASSERT(FServeurHttp && FInvocateur, u"le service web a un serveur et un invocateur SOAP");
  if (AClasseConnexion) FServeurHttp->ClientClass = std::move(AClasseConnexion);
  FServeurHttp->OnGetDocument = TMkHttpServer::TEvenementDocument(this, &TVlmWebService::SurGetDocument);
  FServeurHttp->OnPostDocument = TMkHttpServer::TEvenementDocument(this, &TVlmWebService::SurPostDocument);
  FServeurHttp->OnPostedData = TMkHttpServer::TEvenementDonneesPostees(this, &TVlmWebService::SurPostedData);
}

TVlmWebService::~TVlmWebService() { ArreterServeur(); }

void TVlmWebService::DemarrerServeur() {
  if (FServeurHTTPEnEcoute) return;
  if (!FRessourceWSDL.empty()) FDocumentWSDL = LireRessourceTexteWebService(FRessourceWSDL);
  if (!FRessourceHTML.empty()) FDocumentHTML = LireRessourceTexteWebService(FRessourceHTML);
  FServeurHttp->Port = FPort;
  FServeurHttp->Start();
  FServeurHTTPEnEcoute = true;
}

void TVlmWebService::ArreterServeur() {
  if (!FServeurHTTPEnEcoute) return;
  FServeurHttp->Stop();
  FServeurHTTPEnEcoute = false;
}

Chaine TVlmWebService::GetIdentifiant() const { return FAuthentification ? FAuthentification->Identifiant() : Chaine(); }

void TVlmWebService::SetIdentifiant(const Chaine& AIdentifiant) {
  if (FAuthentification) FAuthentification->SetIdentifiant(AIdentifiant);
}

TypeMotDePasseCrypte TVlmWebService::GetMotDePasse() const {
  return FAuthentification ? FAuthentification->MotDePasse() : TypeMotDePasseCrypte();
}

void TVlmWebService::SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) {
  if (FAuthentification) FAuthentification->SetMotDePasse(AMotDePasse);
}

void TVlmWebService::SetAuthentification(std::unique_ptr<TWebServiceAuthentification> AAuthentification) {
  FAuthentification = std::move(AAuthentification);
}

void TVlmWebService::SetPort(const Chaine& APort) {
  FPort = APort;
  FServeurHttp->Port = APort;
}

bool TVlmWebService::VerifierAdresseIP(TSvcWConnexion& AConnexion) {
  const Chaine adresse = AConnexion.PeerAddr();
  size_t debut = 0;
  while (debut <= FAdresseIpEntrante.size()) {
    size_t fin = FAdresseIpEntrante.find(u';', debut);
    if (fin == Chaine::npos) fin = FAdresseIpEntrante.size();
    if (fin > debut && ChaineVue(FAdresseIpEntrante).substr(debut, fin - debut) == adresse) return true;
    debut = fin + 1;
  }
  AConnexion.RepondreInterdit(Format(LoadResString(rsServiceWebAdresseNonAutorisee), {adresse}));
  return false;
}

bool TVlmWebService::VerifierBlackList(TSvcWConnexion& AConnexion) {
  TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList;
  if (!blacklist || !blacklist->EnBlackList(ClientBlackList(AConnexion))) return true;
  AConnexion.RepondreInterdit(LoadResString(rsServiceWebAdresseSuspendue));
  return false;
}

void TVlmWebService::Noter(TSvcWConnexion& AConnexion, typeEvenementAccesSurSite AEvenement) {
  if (TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList)
    blacklist->AjouterEvenementSurBlackList(ClientBlackList(AConnexion), AEvenement);
}

void TVlmWebService::SurGetDocument(TObject*, TMkHttpConnection& AClient, THttpGetFlag& AFlags) {
  AFlags = hgWillSendMySelf;
  auto* connexion = dynamic_cast<TSvcWConnexion*>(&AClient);
  if (connexion == nullptr) {
    AFlags = hg404;
    return;
  }
  if (!FActif) {
    connexion->SetMessageSuivi(LoadResString(rsServiceWebNonPublie));
    AFlags = hg404;
    connexion->JournaliserEvenement();
    return;
  }
  if (!VerifierAdresseIP(*connexion) || !VerifierBlackList(*connexion)) return;
  if (SameText(connexion->Path, u"/wsdl") && !FDocumentWSDL.empty()) {
    connexion->RepondreDocument(FDocumentWSDL, u"text/xml");
  } else if (!FDocumentHTML.empty()) {
    connexion->RepondreDocument(FDocumentHTML, u"text/html");
  } else {
    connexion->SetMessageSuivi(LoadResString(rsServiceWebRequeteInconnue));
    AFlags = hg404;
    connexion->JournaliserEvenement();
  }
}

void TVlmWebService::SurPostDocument(TObject*, TMkHttpConnection& AClient, THttpGetFlag& AFlags) {
  AFlags = hgWillSendMySelf;
  auto* connexion = dynamic_cast<TSvcWConnexion*>(&AClient);
  if (connexion == nullptr) {
    AFlags = hg404;
    return;
  }
  connexion->TracerEntete();
  if (!FActif) {
    connexion->SetMessageSuivi(LoadResString(rsServiceWebNonPublie));
    AFlags = hg404;
    connexion->JournaliserEvenement();
    return;
  }
  if (!FAuthentification) {
    connexion->SetMessageSuivi(LoadResString(rsServiceWebIdentifiantNonRenseigne));
    AFlags = hg404;
    connexion->JournaliserEvenement();
    return;
  }
  // The length is checked before the credentials: a client that first posts
  // without a body is told what is missing.
  if (!connexion->ContentLengthPresent || connexion->RequestContentLength == 0) {
    connexion->RepondreRequeteInvalide(8);
    return;
  }
  // A partner that keeps answering wrong is refused, before any check, for
  // the quarantine, as the spaces' logins are.
  if (!VerifierAdresseIP(*connexion) || !VerifierBlackList(*connexion)) return;
  if (FAuthentification->AuthentificationNecessaire()) {
    if (connexion->ValeurEntete(u"Authorization").empty()) {
      FAuthentification->DemandeAuthentification(*connexion, 0);
      return;
    }
    const uint8_t verdict = FAuthentification->VerifieAuthentification(*connexion);
    // A wrong password or account is a guess, and so is a wrong answer to a
    // nonce never sent: left unscored, its verdict (a stale challenge for a
    // right password) would tell the password. The other refusals come
    // before the password is looked at.
    if (verdict == VerdictAccepte)
      Noter(*connexion, E_A_AuthentificationAccepte);
    else if (verdict == VerdictReponseFausse || verdict == VerdictIdentifiantInconnu ||
             verdict == VerdictChallengeInconnu)
      Noter(*connexion, E_A_AuthentificationRefuse);
    switch (verdict) {
      case 0:
        break;
      case 1:
        connexion->RepondreInterdit(LoadResString(rsServiceWebIdentifiantInconnu));
        return;
      case 3:
        connexion->RepondreInterdit(LoadResString(rsServiceWebErreurIdentification));
        return;
      case 4:
        FAuthentification->DemandeAuthentification(*connexion, 4);
        return;
      case 5:
        connexion->RepondreInterdit(LoadResString(rsServiceWebChallengeInconnu));
        return;
      default:
        connexion->RepondreRequeteInvalide(verdict);
        return;
    }
  }
  const bool avecAction = std::any_of(connexion->RequestHeader.begin(), connexion->RequestHeader.end(),
                                      [](const Chaine& ALigne) {
                                        const size_t deuxPoints = ALigne.find(u':');
                                        return deuxPoints != Chaine::npos &&
                                               SameText(ChaineVue(ALigne).substr(0, deuxPoints), u"SOAPAction");
                                      });
  if (!avecAction) {
    AFlags = hg404;
    return;
  }
  Chaine action = Trim(connexion->ValeurEntete(u"SOAPAction"));
  if (action.size() >= 2 && action.front() == u'"' && action.back() == u'"') action = action.substr(1, action.size() - 2);
  connexion->SoapAction = action;
  connexion->Corps.clear();
  connexion->CorpsTraite = false;
  AFlags = hgAcceptData;
}

void TVlmWebService::SurPostedData(TObject*, TMkHttpConnection& AClient, int32_t) {
  auto* connexion = dynamic_cast<TSvcWConnexion*>(&AClient);
  if (connexion == nullptr) return;
  const size_t longueur = static_cast<size_t>(connexion->RequestContentLength);
  char tampon[64 * 1024];
  while (connexion->Corps.size() < longueur) {
    const size_t recus = connexion->Recevoir(tampon, std::min(sizeof tampon, longueur - connexion->Corps.size()));
    if (recus == 0) break;
    connexion->Corps.append(tampon, recus);
  }
  if (connexion->Corps.size() == longueur && !connexion->CorpsTraite) {
    connexion->TracerCorps();
    connexion->CorpsTraite = true;
    ExecuterSoap(*connexion);
    return;
  }
  if (connexion->CorpsTraite)
    while (connexion->Recevoir(tampon, cTailleMorceauIgnoreWebService) > 0) {
    }
}

void TVlmWebService::ExecuterSoap(TSvcWConnexion& AConnexion) {
  Chaine texte;
  try {
    TMemoryStream requete;
    if (!AConnexion.Corps.empty())
      requete.WriteBuffer(AConnexion.Corps.data(), static_cast<int32_t>(AConnexion.Corps.size()));
    requete.SetPosition(0);
    TMemoryStream reponse;
    FInvocateur->DispatchSOAP(u"/soap", AConnexion.SoapAction, requete, reponse, false);
    texte = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(reponse.Memory()),
                                        static_cast<size_t>(reponse.GetSize())));
  } catch (const std::exception& e) {
    texte = DepuisUtf8(EnveloppeFauteSoap(u"SOAP-ENV:Server", MessageException(e)));
  }
  AConnexion.RepondreDocument(texte, u"text/xml");
}
