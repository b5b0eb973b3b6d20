#include "http/EcouteServeurHttp.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "http/DecodageUrlHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/PortEcouteServeurHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/AdressesIP.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/CodesErreurWindows.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"

namespace {

// Request identifiers are unique in the program, never 0.
uint64_t gDernierRequestId = 0;

constexpr int32_t cTailleBufferEntetesEcoute = 16384;
constexpr int32_t cTailleBufferCorpsEcoute = 16384;
// While the main thread has the exchange, the connection's delays do not
// run: the wait is the program's, not the client's.
constexpr TDateTime cEcheanceSuspendue = 2958465.0;

// The head as it came: each character of the connection's texts is a byte.
std::string OctetsEntete(const TMkConnexionHttp& AConnexion) {
  std::string octets;
  auto ajouter = [&octets](const Chaine& ALigne) {
    for (const Char c : ALigne) octets += static_cast<char>(c & 0xFF);
    octets += "\r\n";
  };
  ajouter(AConnexion.LigneRequete);
  for (const Chaine& ligne : AConnexion.LignesEntete) ajouter(ligne);
  octets += "\r\n";
  return octets;
}

Chaine TexteAdressePort(uint32_t AAdresse, uint16_t APort) {
  std::array<uint8_t, 16> octets{};
  std::memcpy(octets.data(), &AAdresse, 4);
  return TexteAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, octets) + u":" + IntToStr(APort);
}

}  // namespace

TEcouteServeurHttp::TEcouteServeurHttp(IFabriqueEchangesServeurHttp* AFabriqueEchanges, bool ATracer,
                                       const Chaine& APrefixeUrl)
    : FFabriqueEchanges(AFabriqueEchanges), FPrefixeUrl(APrefixeUrl) {
  if (ATracer) FTracesEnAttente.emplace();
}

TEcouteServeurHttp::~TEcouteServeurHttp() {
  DemanderArret();
  // No call runs any more: what was kept for one goes now.
  std::vector<TEchangeServeurHttp*> restants;
  for (const auto& [echange, etat] : FListeEchanges) restants.push_back(echange);
  FListeEchanges.clear();
  for (TEchangeServeurHttp* echange : restants) FFabriqueEchanges->LibererEchange(echange);
}

void TEcouteServeurHttp::Tracer(const Chaine& ALigne) {
  if (FTracesEnAttente) FTracesEnAttente->push_back(ALigne);
}

void TEcouteServeurHttp::TracerEtape(const Chaine& AEtape, int32_t ACode, const Chaine& AMessage) {
  if (ACode == 0)
    Tracer(Format(LoadResString(rsServeurHttpEtapeOk), {AEtape}));
  else
    Tracer(Format(LoadResString(rsServeurHttpEtapeEchec), {AEtape, ACode, AMessage}));
}

void TEcouteServeurHttp::Demarrer(const TypeLimitesServeurHttp& ALimites) {
  if (FPort != nullptr || Termine() || FArretEnCours) return;
  const Chaine etape = Format(LoadResString(rsServeurHttpEtapeEcoute), {FPrefixeUrl});
  try {
    TypePrefixeUrlHttp prefixe;
    if (!AnalyserPrefixeUrlHttp(FPrefixeUrl, prefixe))
      throw EExceptionServeurHttp(ERROR_INVALID_PARAMETER,
                                  Format(LoadResString(rsServeurHttpPrefixeIncorrect), {FPrefixeUrl}));
    FPort = TPortEcouteServeurHttp::Attacher(this, prefixe, ALimites);
    FSecurise = prefixe.Https;
    TracerEtape(etape, 0, Chaine());
    NouvelEchange();
  } catch (const std::exception& e) {
    const auto* erreur = dynamic_cast<const EExceptionServeurHttp*>(&e);
    const auto* exception = dynamic_cast<const Exception*>(&e);
    TracerEtape(etape, erreur != nullptr ? erreur->Code() : -1, exception != nullptr ? exception->Message() : DepuisUtf8(e.what()));
    if (FPort != nullptr) {
      FPort->Detacher(this);
      FPort = nullptr;
    }
    FExceptionARedeclencher = std::current_exception();
    ReveillerThreadPrincipal();
  }
}

bool TEcouteServeurHttp::DemanderArret() {
  if (FArretEnCours) return false;
  FArretEnCours = true;
  FAppelsThreadPrincEnAttente.clear();
  const bool ecoutait = FPort != nullptr;
  std::vector<std::shared_ptr<TMkConnexionHttp>> connexions;
  std::vector<TEchangeServeurHttp*> echanges;
  for (const auto& [echange, etat] : FListeEchanges) {
    echanges.push_back(echange);
    if (std::shared_ptr<TMkConnexionHttp> connexion = etat.Connexion.lock()) connexions.push_back(connexion);
  }
  for (TEchangeServeurHttp* echange : echanges) LibererEchange(echange);
  // Their requests go unanswered.
  for (const auto& connexion : connexions) connexion->Fermer();
  if (FPort != nullptr) {
    FPort->Detacher(this);
    FPort = nullptr;
  }
  if (ecoutait) Tracer(LoadResString(rsServeurHttpArret));
  return ecoutait;
}

std::vector<Chaine> TEcouteServeurHttp::RecupererTracesEnAttente() {
  std::vector<Chaine> traces;
  if (FTracesEnAttente) traces.swap(*FTracesEnAttente);
  return traces;
}

std::vector<TypeParamAppelThreadPrincServeurHttp> TEcouteServeurHttp::RecupererAppelsThreadPrincEnAttente() {
  std::vector<TypeParamAppelThreadPrincServeurHttp> appels;
  appels.swap(FAppelsThreadPrincEnAttente);
  return appels;
}

uint16_t TEcouteServeurHttp::PortEcoute() const { return FPort != nullptr ? FPort->PortEcoute() : 0; }

TEcouteServeurHttp::TEtatEchange* TEcouteServeurHttp::Chercher(TEchangeServeurHttp* AEchange, uint64_t ANumero) {
  const auto trouve = FListeEchanges.find(AEchange);
  if (trouve == FListeEchanges.end() || trouve->second.Numero != ANumero) return nullptr;
  return &trouve->second;
}

void TEcouteServeurHttp::NouvelEchange() {
  TEchangeServeurHttp* echange = FFabriqueEchanges->CreerEchange();
  TEtatEchange& etat = FListeEchanges[echange];
  etat.Echange = echange;
  etat.Numero = ++FDernierNumero;
  echange->SetTailleBufferEntetes(cTailleBufferEntetesEcoute);
  FEchangeEnAttente = echange;
  Tracer(LoadResString(rsServeurHttpEnAttente));
}

void TEcouteServeurHttp::LibererEchange(TEchangeServeurHttp* AEchange) {
  const auto trouve = FListeEchanges.find(AEchange);
  if (trouve == FListeEchanges.end()) return;
  TEtatEchange& etat = trouve->second;
  if (etat.EnAppel) {
    // The main thread is inside a call on it: it goes when the call returns.
    etat.ALiberer = true;
    return;
  }
  if (etat.CleConnexion != nullptr) {
    // Another connection may have come at the address of one that closed:
    // only this exchange's own entry goes.
    const auto connexion = FEchangesParConnexion.find(etat.CleConnexion);
    if (connexion != FEchangesParConnexion.end() && connexion->second == AEchange) {
      FEchangesParConnexion.erase(connexion);
      if (FPort != nullptr) FPort->OublierConnexion(etat.CleConnexion);
    }
  }
  FListeEchanges.erase(trouve);
  if (FEchangeEnAttente == AEchange) FEchangeEnAttente = nullptr;
  FFabriqueEchanges->LibererEchange(AEchange);
}

void TEcouteServeurHttp::MettreEnFile(TypeGenreAppelThreadPrincServeurHttp AGenre, TEtatEchange& AEtat) {
  FAppelsThreadPrincEnAttente.push_back({AGenre, AEtat.Echange, AEtat.Numero});
  ReveillerThreadPrincipal();
}

void TEcouteServeurHttp::EnteteRecue(TMkConnexionHttp& AConnexion) {
  if (FEchangeEnAttente == nullptr) NouvelEchange();
  TEtatEchange& etat = FListeEchanges[FEchangeEnAttente];
  TEchangeServeurHttp& echange = *etat.Echange;
  FEchangeEnAttente = nullptr;

  const std::string entete = OctetsEntete(AConnexion);
  if (entete.size() > echange.BufferEntetes().size()) {
    Tracer(LoadResString(rsServeurHttpBufferAgrandi));
    echange.SetTailleBufferEntetes(static_cast<int32_t>(entete.size()));
  }
  std::memcpy(echange.BufferEntetes().data(), entete.data(), entete.size());
  echange.SetTailleBufferEntetes(static_cast<int32_t>(entete.size()));

  TypeRequeteHttpV1& requete = echange.Requete();
  requete.RequestId = ++gDernierRequestId;
  requete.Verbe = AConnexion.Methode;
  requete.UrlBrute = AConnexion.Cible;
  requete.Version = AConnexion.Version;
  requete.Entetes.clear();
  for (const Chaine& ligne : AConnexion.LignesEntete) {
    const size_t deuxPoints = ligne.find(u':');
    if (deuxPoints == Chaine::npos) continue;
    size_t debut = deuxPoints + 1;
    while (debut < ligne.size() && (ligne[debut] == u' ' || ligne[debut] == u'\t')) ++debut;
    requete.Entetes.emplace_back(ligne.substr(0, deuxPoints), ligne.substr(debut));
  }
  requete.LongueurContenu = AConnexion.LongueurContenu;
  requete.Securise = FSecurise;
  requete.AdresseLocale = AConnexion.AdresseLocale();
  requete.PortLocal = AConnexion.PortLocal();
  requete.AdresseDistante = AConnexion.AdresseDistante();
  requete.PortDistant = AConnexion.PortDistant();
  requete.Hote = !AConnexion.Host.empty() ? AConnexion.Host : TexteAdressePort(requete.AdresseLocale, requete.PortLocal);
  requete.CheminAbsolu = DecoderUrlHttp(AConnexion.Chemin, false);
  requete.ChaineRequete.clear();
  const size_t interrogation = AConnexion.Cible.find(u'?');
  if (interrogation != Chaine::npos) requete.ChaineRequete = AConnexion.Cible.substr(interrogation);
  requete.UrlComplete =
      Chaine(FSecurise ? u"https://" : u"http://") + requete.Hote + requete.CheminAbsolu + requete.ChaineRequete;

  etat.Connexion = std::static_pointer_cast<TMkConnexionHttp>(AConnexion.shared_from_this());
  etat.CleConnexion = &AConnexion;
  etat.Etape = TypeEtapeEchange::EE_VerificationEntetes;
  FEchangesParConnexion[&AConnexion] = etat.Echange;
  // Nothing more is read on the connection until the main thread is done.
  AConnexion.RequeteEnTraitement = true;
  AConnexion.Suspendre();
  AConnexion.Echeance = cEcheanceSuspendue;
  Tracer(LoadResString(rsServeurHttpEntetesDisponibles));
  MettreEnFile(atpVerifierEntetes, etat);
  NouvelEchange();
}

bool TEcouteServeurHttp::DebutAppel(const TypeParamAppelThreadPrincServeurHttp& AAppel) {
  TEtatEchange* etat = Chercher(AAppel.Echange, AAppel.NumeroEchange);
  if (etat == nullptr || etat->ALiberer || FArretEnCours) return false;
  etat->EnAppel = true;
  return true;
}

bool TEcouteServeurHttp::AppelEnCours(const TypeParamAppelThreadPrincServeurHttp& AAppel) {
  const TEtatEchange* etat = Chercher(AAppel.Echange, AAppel.NumeroEchange);
  return etat != nullptr && etat->EnAppel;
}

TEchangeServeurHttp* TEcouteServeurHttp::EchangeAServir(const TypeParamAppelThreadPrincServeurHttp& AAppel) {
  const TEtatEchange* etat = Chercher(AAppel.Echange, AAppel.NumeroEchange);
  if (etat == nullptr || !etat->EnAppel || etat->ALiberer || FArretEnCours) return nullptr;
  return etat->Echange;
}

void TEcouteServeurHttp::SignalerAppelThreadPrincTermine(const TypeParamAppelThreadPrincServeurHttp& AAppel) {
  TEtatEchange* etat = Chercher(AAppel.Echange, AAppel.NumeroEchange);
  if (etat == nullptr) return;
  etat->EnAppel = false;
  if (etat->ALiberer || FArretEnCours) {
    etat->ALiberer = false;
    LibererEchange(AAppel.Echange);
    return;
  }
  // The exchange goes on from the main loop, as a completion would.
  std::weak_ptr<TEcouteServeurHttp> faible = weak_from_this();
  PosterSurThreadPrincipal([faible, AAppel]() {
    if (std::shared_ptr<TEcouteServeurHttp> ecoute = faible.lock())
      ecoute->Continuer(AAppel.Echange, AAppel.NumeroEchange, AAppel.Genre);
  });
}

void TEcouteServeurHttp::Continuer(TEchangeServeurHttp* AEchange, uint64_t ANumero,
                                   TypeGenreAppelThreadPrincServeurHttp AGenre) {
  TEtatEchange* etat = Chercher(AEchange, ANumero);
  if (etat == nullptr || FArretEnCours) return;
  if (AGenre == atpVerifierEntetes) {
    ApresVerifierEntetes(*etat);
    return;
  }
  Tracer(LoadResString(rsServeurHttpReponsePrete));
  Envoyer(*etat);
}

void TEcouteServeurHttp::ApresVerifierEntetes(TEtatEchange& AEtat) {
  TEchangeServeurHttp& echange = *AEtat.Echange;
  const std::shared_ptr<TMkConnexionHttp> connexion = AEtat.Connexion.lock();
  if (!connexion || !connexion->Ouverte()) {
    Tracer(Format(LoadResString(rsServeurHttpErreurNonGeree), {ENOTCONN, SysErrorMessage(ENOTCONN)}));
    LibererEchange(&echange);
    return;
  }
  if (echange.GetStatutReponse() != 0) {
    // Answered before its body: the body is never read, and must not be
    // taken for the next request.
    if (connexion->LongueurContenu != 0) connexion->FermerApresReponse = true;
    Envoyer(AEtat);
    return;
  }
  echange.SetTailleBufferCorps(cTailleBufferCorpsEcoute);
  AEtat.Etape = TypeEtapeEchange::EE_Corps;
  connexion->RequeteEnTraitement = false;
  if (connexion->LongueurContenu == 0) {
    CorpsRecu(AEtat, *connexion);
    return;
  }
  connexion->AttendreCorps();
  connexion->Reprendre();
}

void TEcouteServeurHttp::DonneesCorps(TMkConnexionHttp& AConnexion) {
  const auto trouve = FEchangesParConnexion.find(&AConnexion);
  if (trouve == FEchangesParConnexion.end()) return;
  const auto etat = FListeEchanges.find(trouve->second);
  if (etat == FListeEchanges.end() || etat->second.Etape != TypeEtapeEchange::EE_Corps) return;
  RecevoirCorps(etat->second, AConnexion);
}

void TEcouteServeurHttp::RecevoirCorps(TEtatEchange& AEtat, TMkConnexionHttp& AConnexion) {
  TEchangeServeurHttp& echange = *AEtat.Echange;
  const int64_t reste = AConnexion.LongueurContenu - AConnexion.NbOctetsRecus;
  if (reste > 0) {
    std::vector<uint8_t>& tampon = echange.BufferCorps();
    const size_t voulu = static_cast<size_t>(std::min<int64_t>(reste, static_cast<int64_t>(tampon.size())));
    const size_t recus = AConnexion.Recevoir(tampon.data(), voulu);
    if (recus == 0) return;
    echange.CopierPartieDuCorpsRecue(static_cast<int32_t>(recus));
    AConnexion.NbOctetsRecus += static_cast<int32_t>(recus);
    if (AConnexion.NbOctetsRecus < AConnexion.LongueurContenu) return;
  }
  CorpsRecu(AEtat, AConnexion);
}

void TEcouteServeurHttp::CorpsRecu(TEtatEchange& AEtat, TMkConnexionHttp& AConnexion) {
  Tracer(LoadResString(rsServeurHttpCorpsRecu));
  AConnexion.RetournerEnModeLigne();
  AConnexion.RequeteEnTraitement = true;
  AConnexion.Suspendre();
  AConnexion.Echeance = cEcheanceSuspendue;
  AEtat.Etape = TypeEtapeEchange::EE_Traitement;
  MettreEnFile(atpTraiterRequete, AEtat);
}

void TEcouteServeurHttp::Envoyer(TEtatEchange& AEtat) {
  TEchangeServeurHttp* echange = AEtat.Echange;
  const std::shared_ptr<TMkConnexionHttp> connexion = AEtat.Connexion.lock();
  if (!connexion || !connexion->Ouverte()) {
    Tracer(Format(LoadResString(rsServeurHttpReponseNonEnvoyee), {ENOTCONN, SysErrorMessage(ENOTCONN)}));
    LibererEchange(echange);
    return;
  }
  connexion->RequeteEnTraitement = false;
  // Kept alive as the engine keeps its connections: when the request asked
  // for it with a Connection header.
  const bool fermer = echange->FDemanderDeconnexion || connexion->FermerApresReponse ||
                      SameText(Trim(echange->GetEnteteReponse(HttpHeaderConnection)), u"close");
  const bool garder = !fermer && connexion->KeepAlive;
  const Chaine valeurConnexion = garder ? Chaine(u"keep-alive") : Chaine(u"Close");
  const std::string octets =
      echange->ConstruireBufferReponse(connexion->Version, connexion->Methode == u"HEAD", valeurConnexion);
  // The exchange is over for this connection before its next request can
  // be read.
  LibererEchange(echange);
  connexion->CommencerEnvoi();
  if (connexion->Envoyer(octets))
    Tracer(Format(LoadResString(rsServeurHttpReponseEnvoyee), {static_cast<int>(octets.size())}));
  else
    Tracer(Format(LoadResString(rsServeurHttpReponseNonEnvoyee), {ENOTCONN, SysErrorMessage(ENOTCONN)}));
  connexion->ApresReponse(garder);
  if (garder && connexion->Ouverte() && connexion->Suspendue() && !connexion->EnvoiEnCours()) connexion->Reprendre();
}

void TEcouteServeurHttp::ConnexionFermee(TMkConnexionHttp& AConnexion) {
  if (FArretEnCours) return;
  const auto trouve = FEchangesParConnexion.find(&AConnexion);
  if (trouve == FEchangesParConnexion.end()) return;
  TEchangeServeurHttp* echange = trouve->second;
  // The socket has forgotten it already.
  FEchangesParConnexion.erase(trouve);
  const auto etat = FListeEchanges.find(echange);
  // An exchange that the main thread has finds its client gone when its
  // call returns.
  if (etat == FListeEchanges.end() || etat->second.Etape != TypeEtapeEchange::EE_Corps) return;
  Tracer(Format(LoadResString(rsServeurHttpErreurNonGeree), {ENOTCONN, SysErrorMessage(ENOTCONN)}));
  LibererEchange(echange);
}
