#include "http/MkServeurHttp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "datacore/VerrouBase.h"
#include "foundation/ListeChemins.h"
#include "http/AiguilleurHttp.h"
#include "http/BlackListServeurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/EvenementsServeurHttp.h"
#include "http/FilsRequetesHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/PlaceConnexionsHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DatesHttp.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Minuterie.h"
#include "platform/ProprietairePort.h"
#include "platform/SlotsFils.h"
#include "platform/SocketsTcp.h"
#include "shell/GestionnaireJournauxHttp.h"

MK_DEFINIR_CLASSE(TMkServeurHttp, TObject, nullptr)

namespace {

// The status line and headers of a response, for the request's version.
void ComposerEnteteReponse(const Chaine& AVersion, TReponseHttp& AReponse, Chaine& AEntete) {
  const struct {
    const char16_t* Nom;
    const Chaine* Valeur;
  } kValeurs[] = {{u"Status", &AReponse.Description},
                  {u"Location", &AReponse.Location},
                  {u"Content-Type", &AReponse.TypeMime},
                  {u"Content-Type", &AReponse.Charset},
                  {u"Content-Type", &AReponse.Boundary},
                  {u"Pragma", &AReponse.Pragma},
                  {u"Cache-Control", &AReponse.CacheControl},
                  {u"Connection", &AReponse.Connexion},
                  {u"Proxy-Connection", &AReponse.ConnexionProxy},
                  {u"Content-Encoding", &AReponse.FormatCompression()},
                  {u"WWW-Authenticate", &AReponse.Authentification}};
  // A value that could end its line would let whatever wrote it add headers
  // or a whole answer of its own.
  for (const auto& valeur : kValeurs)
    if (valeur.Valeur->find_first_of(ChaineVue(u"\r\n\0", 3)) != Chaine::npos)
      throw EInvalidOperation(Format(LoadResString(rsHttpEnteteInterdit), {Chaine(valeur.Nom)}));

  const int64_t longueur =
      AReponse.OctetsAEnvoyer() ? AReponse.TailleAEnvoyer() : static_cast<int64_t>(AReponse.Corps.size());
  Chaine& e = AEntete;
  e.clear();
  e.reserve(256);
  // Each piece appended in place: the head is built for every answer.
  auto ligne = [&e](ChaineVue ANom, ChaineVue AValeur) {
    e.append(ANom);
    e.append(AValeur);
    e.append(u"\r\n");
  };
  e.append(AVersion);
  e += u' ';
  e.append(IntToStr(AReponse.Statut));
  e += u' ';
  ligne(AReponse.Description, Chaine());
  if (!AReponse.Location.empty()) ligne(u"Location: ", AReponse.Location);
  if (!AReponse.Corps.empty() || AReponse.TailleAEnvoyer() > 0) {
    e.append(u"Content-Type: ");
    e.append(AReponse.TypeMime);
    if (!AReponse.Charset.empty()) {
      e.append(u"; charset=");
      e.append(AReponse.Charset);
    }
    if (!AReponse.Boundary.empty()) {
      e.append(u"; boundary=");
      e.append(AReponse.Boundary);
    }
    e.append(u"\r\n");
  }
  ligne(u"Content-Length: ", IntToStr(longueur));
  if (!AReponse.Pragma.empty()) ligne(u"Pragma: ", AReponse.Pragma);
  if (!AReponse.CacheControl.empty()) ligne(u"Cache-Control: ", AReponse.CacheControl);
  if (!AReponse.Connexion.empty()) ligne(u"Connection: ", AReponse.Connexion);
  if (!AReponse.ConnexionProxy.empty()) ligne(u"Proxy-Connection: ", AReponse.ConnexionProxy);
  if (AReponse.Compresse()) ligne(u"Content-Encoding: ", AReponse.FormatCompression());
  if (AReponse.LastModified != 0) ligne(u"Last-Modified: ", DateHttp(AReponse.LastModified));
  if (AReponse.Date != 0) ligne(u"Date: ", DateHttp(AReponse.Date));
  if (AReponse.Expires != 0) ligne(u"Expires: ", DateHttp(AReponse.Expires));
  if (!AReponse.Authentification.empty()) ligne(u"WWW-Authenticate: ", AReponse.Authentification);
  if (AReponse.RetryAfter > 0) ligne(u"Retry-After: ", IntToStr(AReponse.RetryAfter));
  e += u"\r\n";
}

Chaine TexteAdresse(uint32_t AAdresse, uint16_t APort) {
  return TIPAddress::EnChaine(static_cast<int32_t>(AAdresse)) + u":" + IntToStr(APort);
}

}  // namespace

TMkServeurHttp::TMkServeurHttp() {
  CreerGestionnaireJournaux();
  CreerGestionnaireCompresseurs();
  CreerAiguilleur();
  FChemins = std::make_unique<TListeChemins>();
  DateDerniereVerification = Now();
  FEcoute = std::make_unique<TSocketServeurTcp>();
  FMinuterieDelais = std::make_unique<TMinuterie>(std::chrono::milliseconds(1000), [this]() { SurminuterieDelais(); });
}

TMkServeurHttp::~TMkServeurHttp() {
  TerminerFilsPropres();
  SolderJournauxPlafond(Now(), true);
  FMinuterieDelais.reset();
  FEcoute.reset();
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  for (const auto& [cle, connexion] : FConnexions) connexions.push_back(connexion);
  for (const auto& connexion : connexions) connexion->Fermer();
  FConnexions.clear();
  FAiguilleur.reset();
  FGestionnaireJournaux.reset();
  FGestionnaireCompresseurs.reset();
  FChemins.reset();
}

void TMkServeurHttp::CreerGestionnaireJournaux() { FGestionnaireJournaux = std::make_unique<TGestionnaireJournauxHttp>(); }

void TMkServeurHttp::CreerGestionnaireCompresseurs() {
  FGestionnaireCompresseurs = std::make_unique<TGestionnaireCompresseursHttp>();
}

void TMkServeurHttp::CreerAiguilleur() { FAiguilleur = std::make_unique<TAiguilleurHttp>(); }

bool TMkServeurHttp::DefinirProxysDeConfiance(ChaineVue ATexte) { return FProxysDeConfiance.Initialiser(ATexte); }

void TMkServeurHttp::Journaliser(TEvenementHttp* AEvenement) {
  FGestionnaireJournaux->EnregistrerPuisLibererEvenement(AEvenement);
}

bool TMkServeurHttp::Journalise() const { return !FGestionnaireJournaux->Vide(); }

void TMkServeurHttp::SurLigneIcs(const Chaine& ALigne) { Journaliser(new TEvenementICS(ALigne)); }

uint16_t TMkServeurHttp::PortEcoute() const { return FEcoute->Port(); }

void TMkServeurHttp::DefinirContexteTls(std::shared_ptr<TContexteServeurTls> AContexte) {
  FEcoute->DefinirTls(std::move(AContexte));
}

void TMkServeurHttp::Demarrer() {
  if (Actif) return;
  try {
    uint32_t adresse = 0;
    if (!Trim(Adresse).empty()) {
      const std::optional<TIPAddress> lue = TIPAddress::Parse(Adresse);
      if (!lue) throw EConvertError(Format(LoadResString(rsHttpPortOccupe), {0, Adresse, Chaine(u"adresse incorrecte")}));
      adresse = static_cast<uint32_t>(lue->GetAddressBytes());
    }
    int32_t port = 0;
    if (!TryStrToInt(Trim(Port), port) || port < 0 || port > 65535)
      throw EConvertError(Format(LoadResString(rsHttpPortIncorrect), {Port}));
    try {
      FEcoute->Ouvrir(adresse, static_cast<uint16_t>(port));
    } catch (const ESocketError& e) {
      Chaine raison = e.Message();
      const Chaine programme = ProgrammeUtilisantPort(TypeProtocolePort::Tcp, static_cast<uint16_t>(port));
      if (!programme.empty()) raison += u" (" + programme + u")";
      throw ESocketError(e.Code(), Format(LoadResString(rsHttpPortOccupe), {port, Adresse, raison}));
    }
  } catch (const std::exception& e) {
    // The journals see the exception before the caller does.
    Journaliser(new TErreurActivationHttp(this, e));
    throw;
  }
  FEcoute->OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) { Accepter(std::move(ASocket)); };
  FEcoute->OnErreur = [this](TErrorEvent, int32_t ACode) {
    SurLigneIcs(Format(LoadResString(rsHttpErreurAcceptation), {ACode, TexteErreurSocket(ACode)}));
  };
  SurLigneIcs(Format(LoadResString(rsHttpEcoute), {Adresse, static_cast<int>(PortEcoute())}));
  // Each connection holds one request at a time: the queue never needs more
  // room than the connections' cap.
  // A second server of the program takes the thread slots the first left
  // (none left: its pages are built on the main thread) rather than
  // failing to start.
  const int32_t nombreFils = std::min(NombreFilsRequetes, NombreSlotsFilsLibres());
  if (FilsRequetes == nullptr && nombreFils > 1) {
    FFilsPropres = std::make_unique<TFilsRequetesHttp>(nombreFils, std::max(Limites.NombreMaxConnexions, 1));
    FilsRequetes = FFilsPropres.get();
  }
  Actif = true;
  Journaliser(new TActivationHttp(this));
}

void TMkServeurHttp::TerminerFilsPropres() {
  if (!FFilsPropres) return;
  if (FilsRequetes == FFilsPropres.get()) FilsRequetes = nullptr;
  // The answers being built end; those waiting are dropped, their callers
  // told (their connections close with the server's). A stop made while
  // this thread changes the bases cannot wait for a thread that waits for
  // the bases: such a thread ends on its own once the change is done (what
  // it would read then goes only under the same exclusive side, which its
  // page build holds off).
  FFilsPropres->Arreter(!EcritureBaseEnCours());
  FFilsPropres.reset();
}

void TMkServeurHttp::Arreter() {
  FEcoute->Fermer();
  TerminerFilsPropres();
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  for (const auto& [cle, connexion] : FConnexions) connexions.push_back(connexion);
  for (const auto& connexion : connexions) connexion->Fermer();
  FMinuterieDelais->SetActif(false);
  SolderJournauxPlafond(Now(), true);
  Actif = false;
  Journaliser(new TDesactivationHttp(this));
}

void TMkServeurHttp::RefuserSocket(TSocketClientTcp& ASocket) {
  TReponseHttp reponse(false);
  reponse.ServiceUnavailable();
  reponse.RetryAfter = cDelaiNouvelEssaiHttp;
  const std::string corps = VersUtf8(reponse.Corps);
  reponse.SetOctetsAEnvoyer(std::make_shared<const std::vector<uint8_t>>(corps.begin(), corps.end()));
  Chaine entete;
  ComposerEnteteReponse(u"HTTP/1.1", reponse, entete);
  const std::string texte = VersUtf8(entete) + corps;
  ASocket.FermerApresEnvoi(std::vector<uint8_t>(texte.begin(), texte.end()));
}

void TMkServeurHttp::Accepter(std::unique_ptr<TSocketClientTcp> ASocket) {
  const TSockAddrIn distante = ASocket->AdresseDistante();
  const TIPAddress pair(static_cast<int32_t>(distante.sin_addr));
  if (static_cast<int64_t>(FConnexions.size()) >= Limites.NombreMaxConnexions) {
    const Chaine nouveau = TexteAdresse(distante.sin_addr, ntohs(distante.sin_port));
    if (!CederPlace(pair.ToString(), nouveau)) {
      RefuserAuPlafond(nouveau);
      RefuserSocket(*ASocket);
      return;
    }
  }
  // A client is counted from its first connection on; behind a trusted
  // proxy it is known only once a request's head names it.
  Chaine cle;
  if (!FProxysDeConfiance.Contient(&pair)) {
    TypeClientBlackList client;
    client.AdressePair = pair.ToString();
    cle = TBlackListServeurHttp::CleClient(client);
    if (!PrendrePlace(cle, client)) {
      RefuserSocket(*ASocket);
      return;
    }
  }
  auto connexion = std::make_shared<TMkConnexionHttp>(this, std::move(ASocket));
  connexion->CleClient = cle;
  FConnexions.emplace(connexion.get(), connexion);
  FMinuterieDelais->SetActif(true);
  SurClientConnecte(*connexion);
  connexion->Demarrer();
}

bool TMkServeurHttp::CederPlace(const Chaine& ACle, const Chaine& ANouveau) {
  std::vector<TypeConnexionAuPlafondHttp> candidates;
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  // Between two requests, a trusted proxy's connection counts under the
  // proxy itself: its key is made here, and kept where it does not move.
  std::deque<Chaine> clesProxys;
  candidates.reserve(FConnexions.size());
  connexions.reserve(FConnexions.size());
  for (const auto& [cle, connexion] : FConnexions) {
    ChaineVue detenteur = connexion->CleClient;
    if (detenteur.empty())
      detenteur = clesProxys.emplace_back(TIPAddress(static_cast<int32_t>(connexion->AdresseDistante())).ToString());
    candidates.push_back(
        {detenteur, connexion->EntreDeuxRequetes(), connexion->DateActivite, connexion->NumeroConnexion});
    connexions.push_back(connexion);
  }
  const int32_t choix = ConnexionACederHttp(candidates, ACle);
  if (choix < 0) return false;
  TMkConnexionHttp& cedee = *connexions[static_cast<size_t>(choix)];
  const TDateTime maintenant = Now();
  SolderJournauxPlafond(maintenant, false);
  if (FPlacesCedees.Noter(maintenant))
    SurLigneIcs(Format(LoadResString(rsHttpPlaceCedee),
                       {cedee.NumeroConnexion, TexteAdresse(cedee.AdresseDistante(), cedee.PortDistant()), ANouveau,
                        static_cast<int>(FConnexions.size())}));
  FMinuterieDelais->SetActif(true);
  // Idle: nothing of an exchange is lost, and a client reopens a kept
  // connection that the server closed.
  cedee.Fermer();
  return true;
}

void TMkServeurHttp::RefuserAuPlafond(const Chaine& ANouveau) {
  const TDateTime maintenant = Now();
  SolderJournauxPlafond(maintenant, false);
  if (FRefusPlafond.Noter(maintenant))
    SurLigneIcs(Format(LoadResString(rsHttpConnexionsMax), {ANouveau, static_cast<int>(FConnexions.size())}));
  // The count is said on time even when no connection is left.
  FMinuterieDelais->SetActif(true);
}

void TMkServeurHttp::SolderJournauxPlafond(TDateTime AMaintenant, bool AForcer) {
  if (const int32_t refus = FRefusPlafond.Solder(AMaintenant, AForcer))
    SurLigneIcs(Format(LoadResString(rsHttpConnexionsMaxRepetes),
                       {refus, Limites.NombreMaxConnexions, FRefusPlafond.Intervalle()}));
  if (const int32_t cedees = FPlacesCedees.Solder(AMaintenant, AForcer))
    SurLigneIcs(Format(LoadResString(rsHttpPlacesCedeesRepetees), {cedees, FPlacesCedees.Intervalle()}));
}

void TMkServeurHttp::RetirerConnexion(TMkConnexionHttp& AConnexion) {
  LibererClient(AConnexion);
  LibererCorps(AConnexion);
  FConnexions.erase(&AConnexion);
}

bool TMkServeurHttp::PrendrePlace(const Chaine& ACle, const TypeClientBlackList& AClient) {
  const TypePlaceClientHttp place = FConnexionsParClient.Prendre(ACle, Limites.NombreMaxConnexionsParAdresse);
  if (place == TypePlaceClientHttp::PCH_Prise) return true;
  // Said once while the client keeps its connections, not at each of its
  // refused ones.
  if (place == TypePlaceClientHttp::PCH_PremierRefus) {
    SurLigneIcs(Format(LoadResString(rsHttpConnexionsMaxClient), {ACle, FConnexionsParClient.Nombre(ACle)}));
    SurPlafondClientAtteint(AClient);
  }
  return false;
}

void TMkServeurHttp::RendrePlace(const Chaine& ACle) { FConnexionsParClient.Rendre(ACle); }

int32_t TMkServeurHttp::ConnexionsDuClient(const Chaine& ACle) const { return FConnexionsParClient.Nombre(ACle); }

void TMkServeurHttp::SurPlafondClientAtteint(const TypeClientBlackList&) {}

bool TMkServeurHttp::AttribuerClient(TMkConnexionHttp& AConnexion) {
  const TypeClientBlackList client = TBlackListServeurHttp::ClientDeConnexion(AConnexion);
  const Chaine cle = TBlackListServeurHttp::CleClient(client);
  if (!PrendrePlace(cle, client)) return false;
  AConnexion.CleClient = cle;
  AConnexion.ClientParRequete = true;
  return true;
}

void TMkServeurHttp::LibererClient(TMkConnexionHttp& AConnexion) {
  if (AConnexion.CleClient.empty()) return;
  RendrePlace(AConnexion.CleClient);
  AConnexion.CleClient.clear();
  AConnexion.ClientParRequete = false;
}

void TMkServeurHttp::LibererCorps(TMkConnexionHttp& AConnexion) {
  FOctetsCorpsEnCours -= AConnexion.OctetsReserves;
  AConnexion.OctetsReserves = 0;
}

void TMkServeurHttp::SurClientConnecte(TMkConnexionHttp&) {
  const TDateTime maintenant = Now();
  if (std::floor((maintenant - DateDerniereVerification) * 86400.0 + 1e-6) > IntervalleVerification) {
    DateDerniereVerification = maintenant;
    VerifierConnexions();
  }
}

void TMkServeurHttp::VerifierConnexions() {
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  for (const auto& [cle, connexion] : FConnexions) connexions.push_back(connexion);
  // An answer on its way is timed by its own pace, not by the last request.
  for (const auto& connexion : connexions)
    if (!connexion->EnvoiEnCours()) connexion->FermerSiInactive();
}

bool TMkServeurHttp::TropLente(TMkConnexionHttp& AConnexion, TDateTime AMaintenant) {
  TDateTime debut = 0;
  uint64_t octets = 0;
  if (AConnexion.EnvoiEnCours() && AConnexion.DebutEnvoi != 0) {
    debut = AConnexion.DebutEnvoi;
    octets = AConnexion.OctetsEnvoyesTotal() - AConnexion.EnvoyesAvantEnvoi;
  } else if (AConnexion.ReceptionEnCours()) {
    debut = AConnexion.DebutRequete;
    octets = AConnexion.OctetsRecusTotal() - AConnexion.RecusAvantRequete;
  } else {
    return false;
  }
  if (!EchangeHorsLimitesHttp(Limites, debut, octets, AMaintenant)) return false;
  SurLigneIcs(Format(LoadResString(rsHttpClientTropLent),
                     {AConnexion.NumeroConnexion, TexteAdresse(AConnexion.AdresseDistante(), AConnexion.PortDistant()),
                      static_cast<int64_t>(octets), static_cast<int64_t>((AMaintenant - debut) * 86400.0)}));
  return true;
}

void TMkServeurHttp::SurminuterieDelais() {
  const TDateTime maintenant = Now();
  SolderJournauxPlafond(maintenant, false);
  if (FConnexions.empty()) {
    if (!FRefusPlafond.EnAttente() && !FPlacesCedees.EnAttente()) FMinuterieDelais->SetActif(false);
    return;
  }
  // The idle sweep runs on time, not only when a client connects.
  if (std::floor((maintenant - DateDerniereVerification) * 86400.0 + 1e-6) > IntervalleVerification) {
    DateDerniereVerification = maintenant;
    VerifierConnexions();
  }
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  for (const auto& [cle, connexion] : FConnexions) connexions.push_back(connexion);
  for (const auto& connexion : connexions) {
    if (!connexion->Ouverte()) continue;
    // A client that sends its request, or reads its answer, too slowly
    // holds a connection (and the answer's memory) for nothing.
    if (TropLente(*connexion, maintenant)) {
      connexion->Fermer();
      continue;
    }
    // An answer still on its way is the client's to read, not a wait.
    if (connexion->EnvoiEnCours() || maintenant <= connexion->Echeance) continue;
    SurLigneIcs(Format(LoadResString(rsHttpDelaiRequeteDepasse),
                       {connexion->NumeroConnexion, TexteAdresse(connexion->AdresseDistante(), connexion->PortDistant())}));
    connexion->Fermer();
  }
}

std::unique_ptr<TReponseHttp> TMkServeurHttp::CreerReponse(TMkConnexionHttp& AConnexion) {
  bool keepAlive = ModeConnexion == 1 ? true : ModeConnexion == 2 ? false : AConnexion.KeepAlive;
  if (AConnexion.FermerApresReponse) keepAlive = false;
  return std::make_unique<TReponseHttp>(keepAlive);
}

void TMkServeurHttp::ComposerEntete(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse, Chaine& AEntete) {
  ComposerEnteteReponse(AConnexion.Version, AReponse, AEntete);
}

void TMkServeurHttp::EnvoyerReponse(TMkConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse,
                                    bool AAvecCorps) {
  TReponseHttp& reponse = *AReponse;
  if (reponse.GetCorpsStream() == nullptr) {
    reponse.Charset = u"UTF-8";
    std::string texte = VersUtf8(reponse.Corps);
    reponse.SetCorpsOctets(std::make_shared<const std::vector<uint8_t>>(texte.begin(), texte.end()));
  }
  TOctetsPartages aEnvoyer;
  bool compresse = false;
  Chaine format;
  if (FGestionnaireCompresseurs->PreparerCorps(*reponse.GetCorpsStream(), reponse.OctetsCorps(),
                                               AConnexion.FormatsAcceptes(), AConnexion.UserAgent, reponse.CleCorps(),
                                               reponse.ValidateurCorps(), aEnvoyer, compresse, format)) {
    reponse.StreamCompresse(compresse, format);
  } else {
    reponse.NotAcceptable();
  }
  reponse.SetOctetsAEnvoyer(aEnvoyer ? std::move(aEnvoyer) : std::make_shared<const std::vector<uint8_t>>());
  Chaine entete;
  ComposerEntete(AConnexion, reponse, entete);
  const bool keepAlive = !SameText(reponse.Connexion, u"close");
  const std::string tete = VersUtf8(entete);
  const std::vector<uint8_t>& corps = *reponse.OctetsAEnvoyer();
  AConnexion.CommencerEnvoi();
  // The head and the body in one write; the body is not copied.
  AConnexion.Envoyer(tete, AAvecCorps ? std::string_view(reinterpret_cast<const char*>(corps.data()), corps.size())
                                      : std::string_view());
  if (Journalise()) Journaliser(new TEnvoiReponseHttp(&AConnexion, entete, &reponse));
  AConnexion.ApresReponse(keepAlive);
}

void TMkServeurHttp::RepondreErreurInterne(TMkConnexionHttp& AConnexion, const Chaine& AMessage, bool AAvecCorps) {
  Chaine& suivi = AConnexion.SuiviConnexion;
  if (!suivi.empty()) {
    suivi.pop_back();
    suivi += u"<br>" + AMessage + u"\"";
  } else {
    suivi = u"\"\", \"\", \"\", \"" + AMessage + u"\"";
  }
  if (!AConnexion.Ouverte()) return;
  // A fresh response: nothing the handler set before it failed (a header
  // value among them) goes out with the 500 page.
  std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
  reponse->InternalServerError(AMessage);
  try {
    EnvoyerReponse(AConnexion, std::move(reponse), AAvecCorps);
  } catch (...) {
    // Even the 500 page could not be written (memory): the client gets the
    // end of the connection instead of an answer.
    AConnexion.Fermer();
  }
}

void TMkServeurHttp::RepondreSelonDrapeau(TMkConnexionHttp& AConnexion, THttpGetFlag AFlag, bool AAvecCorps) {
  std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
  if (AFlag == hg403)
    reponse->Forbidden();
  else if (AFlag == hg401)
    reponse->Unauthorized(Chaine());
  else
    reponse->NotFound();
  EnvoyerReponse(AConnexion, std::move(reponse), AAvecCorps);
}

struct TMkServeurHttp::TypeReponseDiffereeHttp {
  TMkServeurHttp* Serveur = nullptr;
  std::weak_ptr<bool> Vivant;
  std::weak_ptr<TConnexionTcp> Connexion;
  std::unique_ptr<TReponseHttp> Reponse;
  bool AvecCorps = true;
};

std::shared_ptr<TMkServeurHttp::TypeReponseDiffereeHttp> TMkServeurHttp::DifererReponse(TMkConnexionHttp& AConnexion) {
  if (!DifferementPossible()) return nullptr;
  auto differee = std::make_shared<TypeReponseDiffereeHttp>();
  differee->Serveur = this;
  differee->Vivant = FVivant;
  differee->Connexion = AConnexion.weak_from_this();
  // Repondre hands it the response once the handler has returned.
  FDiffereeDemandee = differee;
  return differee;
}

TFilsRequetesHttp* TMkServeurHttp::FilsRequetesDe(const std::shared_ptr<TypeReponseDiffereeHttp>& ADifferee) {
  if (!ADifferee || !ADifferee->Vivant.lock()) return nullptr;
  return ADifferee->Serveur->FilsRequetes;
}

void TMkServeurHttp::TerminerReponseDifferee(const std::shared_ptr<TypeReponseDiffereeHttp>& ADifferee,
                                             const TFinReponseDiffereeHttp& AFin) {
  if (!ADifferee || !ADifferee->Vivant.lock()) return;
  ADifferee->Serveur->EnvoyerReponseDifferee(*ADifferee, AFin);
}

void TMkServeurHttp::EnvoyerReponseDifferee(TypeReponseDiffereeHttp& ADifferee, const TFinReponseDiffereeHttp& AFin) {
  const std::shared_ptr<TConnexionTcp> tcp = ADifferee.Connexion.lock();
  std::unique_ptr<TReponseHttp> reponse = std::move(ADifferee.Reponse);
  if (!tcp || !reponse) return;
  auto& connexion = static_cast<TMkConnexionHttp&>(*tcp);
  connexion.RequeteEnTraitement = false;
  if (!connexion.Ouverte()) return;
  std::optional<Chaine> echec;
  try {
    if (AFin) AFin(connexion, *reponse);
    EnvoyerReponse(connexion, std::move(reponse), ADifferee.AvecCorps);
  } catch (const std::exception& e) {
    echec = MessageException(e);
  } catch (...) {
    // As for an answer built in place: the client gets a 500 page.
    echec = LoadResString(rsHttpExceptionInconnue);
  }
  if (echec) RepondreErreurInterne(connexion, *echec, ADifferee.AvecCorps);
  // The next request, held while the answer was built, is read once this
  // one is out.
  if (connexion.Ouverte() && connexion.Suspendue() && !connexion.EnvoiEnCours()) connexion.Reprendre();
}

void TMkServeurHttp::Repondre(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, bool AAvecCorps, uint8_t AGenre) {
  Chaine message;
  try {
    if (!FAiguilleur) {
      RepondreSelonDrapeau(AConnexion, hg404, AAvecCorps);
      return;
    }
    AFlag = hgWillSendMySelf;
    std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
    TTraitementRequeteHttp* traitement = nullptr;
    if (FAiguilleur->Aiguiller(static_cast<TypeGenreRequeteHttp>(AGenre), AConnexion.Chemin, traitement)) {
      // A handler that runs the main loop may see another request answered
      // meanwhile: each keeps its own deferral.
      std::shared_ptr<TypeReponseDiffereeHttp> exterieure = std::move(FDiffereeDemandee);
      std::shared_ptr<TypeReponseDiffereeHttp> differee;
      try {
        traitement->VerifierEtComposerReponse(AConnexion, AFlag, *reponse);
        differee = std::move(FDiffereeDemandee);
        FDiffereeDemandee = std::move(exterieure);
      } catch (...) {
        // The deferred construction may still run; its completion finds no
        // response and sends nothing: the 500 page below is the answer.
        FDiffereeDemandee = std::move(exterieure);
        throw;
      }
      if (differee) {
        differee->Reponse = std::move(reponse);
        differee->AvecCorps = AAvecCorps;
        AConnexion.RequeteEnTraitement = true;
        // Nothing of the next request is read before this answer is out.
        AConnexion.Suspendre();
        return;
      }
      // A handler that ran the main loop may find its client gone.
      if (!AConnexion.Ouverte()) return;
      if (AFlag != hgWillSendMySelf) {
        RepondreSelonDrapeau(AConnexion, AFlag, AAvecCorps);
        return;
      }
    } else {
      reponse->NotFound();
    }
    EnvoyerReponse(AConnexion, std::move(reponse), AAvecCorps);
    return;
  } catch (const std::exception& e) {
    message = MessageException(e);
  } catch (...) {
    // Whatever a handler throws becomes a 500 page: the client always gets
    // an answer and the server goes on.
    message = LoadResString(rsHttpExceptionInconnue);
  }
  RepondreErreurInterne(AConnexion, message, AAvecCorps);
}

void TMkServeurHttp::RefuserRequete(TMkConnexionHttp& AConnexion, TReponseHttp& (TReponseHttp::*AStatut)()) {
  AConnexion.FermerApresReponse = true;
  std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
  ((*reponse).*AStatut)();
  RefuserRequete(AConnexion, std::move(reponse));
}

void TMkServeurHttp::RefuserRequete(TMkConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse) {
  AConnexion.FermerApresReponse = true;
  AReponse->Connexion = u"Close";
  AConnexion.RetournerEnModeLigne();
  try {
    EnvoyerReponse(AConnexion, std::move(AReponse), AConnexion.Methode != u"HEAD");
  } catch (...) {
    // The refusal could not be written (memory): closing is the refusal.
    AConnexion.Fermer();
  }
}

int64_t TMkServeurHttp::TailleMaxCorpsRoute(TypeCorpsRequeteHttp AGenre) const {
  switch (AGenre) {
    case TypeCorpsRequeteHttp::CRH_Formulaire: return std::min(Limites.TailleMaxCorpsFormulaire, Limites.TailleMaxCorps);
    case TypeCorpsRequeteHttp::CRH_Fichier: return std::min(Limites.TailleMaxCorpsFichier, Limites.TailleMaxCorps);
    case TypeCorpsRequeteHttp::CRH_Libre: break;
  }
  return Limites.TailleMaxCorps;
}

void TMkServeurHttp::SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  if (EvenementFiltreChemin) EvenementFiltreChemin(this, AConnexion.Chemin);
  if (AConnexion.Chemin.find(u"cheminsecurise") != Chaine::npos) {
    Chaine session;
    AConnexion.LireChampFormulaire(u"Session", false, session);
    if (EvenementCheminSecurise) EvenementCheminSecurise(this, AConnexion.Chemin, session);
  }
  if (Journalise()) Journaliser(new TReceptionEnteteRequeteHttp(&AConnexion));
  Repondre(AConnexion, AFlag, true, GRH_Get);
}

void TMkServeurHttp::SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  Repondre(AConnexion, AFlag, false, GRH_Get);
}

void TMkServeurHttp::SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  if (EvenementPost) EvenementPost(this, AConnexion.Chemin);
  if (Journalise()) Journaliser(new TReceptionEnteteRequeteHttp(&AConnexion));
  TTraitementRequeteHttp* traitement = nullptr;
  if (FAiguilleur && FAiguilleur->Aiguiller(GRH_Post, AConnexion.Chemin, traitement)) {
    // Nothing of the body is read before its size is known to fit the
    // route and the room left for bodies.
    if (AConnexion.LongueurContenu > TailleMaxCorpsRoute(traitement->GenreCorps)) {
      RefuserRequete(AConnexion, &TReponseHttp::RequestEntityTooLarge);
      return;
    }
    if (AConnexion.LongueurContenu > 0 && Limites.TailleMaxCorpsEnCours > 0 &&
        FOctetsCorpsEnCours + AConnexion.LongueurContenu > Limites.TailleMaxCorpsEnCours) {
      SurLigneIcs(Format(LoadResString(rsHttpCorpsEnCoursMax),
                         {AConnexion.LongueurContenu,
                          TexteAdresse(AConnexion.AdresseDistante(), AConnexion.PortDistant()), FOctetsCorpsEnCours}));
      std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
      reponse->ServiceUnavailable();
      reponse->RetryAfter = cDelaiNouvelEssaiHttp;
      RefuserRequete(AConnexion, std::move(reponse));
      return;
    }
    AConnexion.OctetsReserves = AConnexion.LongueurContenu;
    FOctetsCorpsEnCours += AConnexion.LongueurContenu;
    AFlag = hgAcceptData;
    AConnexion.AttendreCorps();
    // Nothing will come: the handler is called at once.
    if (AConnexion.LongueurContenu == 0) SurPostedData(AConnexion);
    return;
  }
  AFlag = hgWillSendMySelf;
  AConnexion.Chemin = u"/";
  // Its body, if any, is never read as a request: the connection closes
  // after the answer.
  if (AConnexion.LongueurContenu != 0) AConnexion.FermerApresReponse = true;
  if (!FAiguilleur) {
    Repondre(AConnexion, AFlag, true, GRH_Post);
    return;
  }
  std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
  reponse->NotFound();
  try {
    EnvoyerReponse(AConnexion, std::move(reponse), true);
  } catch (const std::exception& e) {
    RepondreErreurInterne(AConnexion, MessageException(e), true);
  }
}

void TMkServeurHttp::SurPostedData(TMkConnexionHttp& AConnexion) {
  const int64_t reste = AConnexion.LongueurContenu - AConnexion.NbOctetsRecus;
  if (reste > 0) {
    char tampon[64 * 1024];
    const size_t voulu = static_cast<size_t>(std::min<int64_t>(reste, static_cast<int64_t>(sizeof(tampon))));
    const size_t recus = AConnexion.Recevoir(tampon, voulu);
    if (recus == 0) return;
    AConnexion.DonneesPostees()->WriteBuffer(tampon, static_cast<int32_t>(recus));
    AConnexion.NbOctetsRecus += static_cast<int32_t>(recus);
    if (AConnexion.NbOctetsRecus != AConnexion.LongueurContenu) return;
  }
  if (Journalise()) Journaliser(new TReceptionDonneesRequeteHttp(&AConnexion));
  AConnexion.RetournerEnModeLigne();
  THttpGetFlag drapeau = hgWillSendMySelf;
  Repondre(AConnexion, drapeau, true, GRH_Post);
}
