#include "http/MkConnexionHttp.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "foundation/FluxSerialisable.h"
#include "http/CadrageRequeteHttp.h"
#include "http/CompresseurHttp.h"
#include "http/DecodageUrlHttp.h"
#include "http/EvenementsServeurHttp.h"
#include "http/LigneRequeteHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "http/UtilitaireUserAgent.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"

namespace {

int32_t gDernierNumeroConnexion = 0;

// The request's URL-encoded pairs: the value of the first pair whose name
// is ANom (without case), percent-decoded.
bool ChercherParametre(ChaineVue AParams, ChaineVue ANom, Chaine& AValeur) {
  size_t debut = 0;
  while (debut <= AParams.size()) {
    size_t fin = AParams.find(u'&', debut);
    if (fin == ChaineVue::npos) fin = AParams.size();
    const ChaineVue paire = AParams.substr(debut, fin - debut);
    const size_t egal = paire.find(u'=');
    const ChaineVue nom = paire.substr(0, egal);
    if (SameText(nom, ANom)) {
      AValeur = egal == ChaineVue::npos ? Chaine() : DecoderUrlHttp(paire.substr(egal + 1));
      return true;
    }
    debut = fin + 1;
  }
  return false;
}

// Two characters per byte; any other character than a hexadecimal digit
// counts as 0, an odd last character is dropped; the bytes are UTF-8.
Chaine DecoderHexaChamp(ChaineVue ATexte) {
  std::string octets;
  for (size_t i = 0; i + 1 < ATexte.size(); i += 2) {
    const int haut = std::max(ValeurHexaHttp(ATexte[i]), 0);
    const int bas = std::max(ValeurHexaHttp(ATexte[i + 1]), 0);
    octets += static_cast<char>(haut * 16 + bas);
  }
  return DepuisUtf8(octets);
}

// A URL-encoded body's field, as the form posted it: a name runs to the next
// "=", the value to the next "&"; "%XX" gives the character of that code.
bool ChercherChampCorps(ChaineVue ACorps, ChaineVue ANom, Chaine& AValeur) {
  size_t p = 0;
  while (p < ACorps.size()) {
    const size_t egal = ACorps.find(u'=', p);
    if (egal == ChaineVue::npos) return false;
    const ChaineVue nom = ACorps.substr(p, egal - p);
    size_t fin = ACorps.find(u'&', egal + 1);
    if (fin == ChaineVue::npos) fin = ACorps.size();
    if (nom.size() == ANom.size() && SameText(nom, ANom)) {
      Chaine valeur;
      for (size_t i = egal + 1; i < fin; ++i) {
        const Char c = ACorps[i];
        if (c == u'%') {
          int code = 0;
          for (int chiffres = 0; chiffres < 2 && i + 1 < fin && ValeurHexaHttp(ACorps[i + 1]) >= 0; ++chiffres)
            code = code * 16 + ValeurHexaHttp(ACorps[++i]);
          valeur += static_cast<Char>(code);
        } else {
          valeur += c == u'+' ? u' ' : c;
        }
      }
      AValeur = std::move(valeur);
      return true;
    }
    p = fin + 1;
  }
  return false;
}

bool CommenceParOctets(std::string_view ATexte, std::string_view ADebut) {
  if (ATexte.size() < ADebut.size()) return false;
  for (size_t i = 0; i < ADebut.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte[i])) != std::tolower(static_cast<unsigned char>(ADebut[i])))
      return false;
  return true;
}

}  // namespace

TMkConnexionHttp::TMkConnexionHttp(TMkServeurHttp* AServeur, std::unique_ptr<TSocketClientTcp> ASocket)
    : TConnexionTcp(std::move(ASocket)),
      NumeroConnexion(++gDernierNumeroConnexion),
      FServeur(AServeur),
      FDonneesPostees(std::make_unique<TMemoryStream>()) {
  DateCreation = Now();
  DateActivite = DateCreation;
  Echeance = DateCreation + FServeur->Limites.DelaiEntete / 86400.0;
  SetLongueurMaxLigne(static_cast<size_t>(std::max(FServeur->Limites.LongueurMaxLigneRequete, 16)));
}

TMkConnexionHttp::~TMkConnexionHttp() = default;

void TMkConnexionHttp::Activite() { DateActivite = Now(); }

void TMkConnexionHttp::ViderRequete() {
  LigneRequete.clear();
  Methode.clear();
  Version = u"HTTP/1.0";
  Cible.clear();
  CheminDemande.clear();
  Params.clear();
  LignesEntete.clear();
  TypeContenuEntete.clear();
  LongueurContenu = 0;
  Accept.clear();
  Referer.clear();
  AcceptLanguage.clear();
  AcceptEncoding.clear();
  UserAgent.clear();
  Authorization.clear();
  Cookie.clear();
  Host.clear();
  NomHote.clear();
  PortHote.clear();
  Connection.clear();
  Plages.clear();
  XForwardedFor.clear();
  // The tracking line belongs to one exchange: the next one must not carry
  // the previous one's function or error.
  SuiviConnexion.clear();
  KeepAlive = false;
  FCadrage.Vider();
  FLignesEntete = 0;
  FTailleEntete = 0;
}

void TMkConnexionHttp::SurLigne(const std::string& ALigne) {
  if (Etat == TypeEtatLectureHttp::ELH_LigneRequete && ALigne.empty()) return;
  const Chaine ligne = OctetsEnChaineHttp(ALigne);
  if (FServeur->Journalise()) FServeur->Journaliser(new TLigneEnteteLue(this, ligne));
  if (!Ouverte()) return;
  if (Etat == TypeEtatLectureHttp::ELH_LigneRequete) {
    Activite();
    ViderRequete();
    FTailleEntete = static_cast<int64_t>(ALigne.size()) + 2;
    Echeance = DateActivite + FServeur->Limites.DelaiEntete / 86400.0;
    LireLigneRequete(ligne);
    Etat = TypeEtatLectureHttp::ELH_LignesEntete;
    if (!TCadrageRequeteHttp::LigneAcceptable(ALigne, false)) {
      FServeur->RefuserRequete(*this, &TReponseHttp::BadRequest);
      return;
    }
    // A header line may be as long as the whole head.
    SetLongueurMaxLigne(static_cast<size_t>(std::max(FServeur->Limites.TailleMaxEntete, 16)));
    return;
  }
  if (ALigne.empty()) {
    FinEntete();
    return;
  }
  if (!TCadrageRequeteHttp::LigneAcceptable(ALigne, true)) {
    FServeur->RefuserRequete(*this, &TReponseHttp::BadRequest);
    return;
  }
  ++FLignesEntete;
  FTailleEntete += static_cast<int64_t>(ALigne.size()) + 2;
  if (FLignesEntete > FServeur->Limites.NombreMaxLignesEntete || FTailleEntete > FServeur->Limites.TailleMaxEntete) {
    RefuserEnteteTropGrand();
    return;
  }
  LireLigneEntete(ligne);
}

void TMkConnexionHttp::RefuserEnteteTropGrand() {
  auto reponse = std::make_unique<TReponseHttp>(false);
  reponse->DefinirStatut(431, u"Request Header Fields Too Large",
                         u"The server will not process the request because its header fields are too large.");
  FServeur->RefuserRequete(*this, std::move(reponse));
}

void TMkConnexionHttp::LireLigneRequete(const Chaine& ALigne) {
  LigneRequete = ALigne;
  FCadrage.LireLigneRequete(ALigne, Methode, Cible, Version);
  const size_t interrogation = Cible.find(u'?');
  Chaine chemin = Cible.substr(0, interrogation);
  Params = interrogation == Chaine::npos ? Chaine() : Cible.substr(interrogation + 1);
  // A full URL: only its path is routed.
  const size_t schema = chemin.find(u"://");
  if (schema != Chaine::npos && chemin.find(u'/') > schema) {
    const size_t barre = chemin.find(u'/', schema + 3);
    chemin = barre == Chaine::npos ? Chaine() : chemin.substr(barre);
  }
  Chemin = chemin.empty() ? Chaine(u"/") : chemin;
  CheminDemande = Chemin;
}

void TMkConnexionHttp::LireLigneEntete(const Chaine& ALigne) {
  LignesEntete.push_back(ALigne);
  ChaineVue nom;
  Chaine valeur;
  if (!FCadrage.LireLigneEntete(ALigne, nom, valeur)) return;
  if (SameText(nom, u"content-type")) {
    TypeContenuEntete = valeur;
  } else if (SameText(nom, u"content-length")) {
    LongueurContenu = FCadrage.LongueurContenu();
  } else if (SameText(nom, u"Accept")) {
    Accept = valeur;
  } else if (SameText(nom, u"Referer")) {
    Referer = valeur;
  } else if (SameText(nom, u"X-Forwarded-For")) {
    XForwardedFor = valeur;
  } else if (SameText(nom, u"Accept-Language")) {
    AcceptLanguage = valeur;
  } else if (SameText(nom, u"Accept-Encoding")) {
    AcceptEncoding = valeur;
  } else if (SameText(nom, u"User-Agent")) {
    UserAgent = valeur;
  } else if (SameText(nom, u"Authorization")) {
    Authorization = valeur;
  } else if (SameText(nom, u"Cookie")) {
    Cookie = valeur;
  } else if (SameText(nom, u"Host")) {
    Host = valeur;
    const size_t separateur = valeur.find(u':');
    NomHote = valeur.substr(0, separateur);
    PortHote = separateur == Chaine::npos ? IntToStr(FServeur->PortEcoute()) : valeur.substr(separateur + 1);
  } else if (SameText(nom, u"Connection")) {
    Connection = valeur;
    if (Version == u"HTTP/1.0")
      KeepAlive = SameText(valeur, u"keep-alive");
    else if (Version == u"HTTP/1.1")
      KeepAlive = !SameText(valeur, u"close");
  } else if (SameText(nom, u"Range")) {
    Plages = Trim(valeur);
  }
}

void TMkConnexionHttp::FinEntete() {
  SetLongueurMaxLigne(static_cast<size_t>(std::max(FServeur->Limites.LongueurMaxLigneRequete, 16)));
  Etat = TypeEtatLectureHttp::ELH_LigneRequete;
  // The count of received bytes is 32-bit.
  switch (FCadrage.Verdict(std::min<int64_t>(FServeur->Limites.TailleMaxCorps, std::numeric_limits<int32_t>::max()))) {
    case 0: break;
    case 505: FServeur->RefuserRequete(*this, &TReponseHttp::HttpVersionNotSupported); return;
    case 501: FServeur->RefuserRequete(*this, &TReponseHttp::NotImplemented); return;
    case 413: FServeur->RefuserRequete(*this, &TReponseHttp::RequestEntityTooLarge); return;
    default: FServeur->RefuserRequete(*this, &TReponseHttp::BadRequest); return;
  }
  // Behind a trusted proxy the client is known only now, for this request.
  if (CleClient.empty() && !FServeur->AttribuerClient(*this)) {
    auto reponse = std::make_unique<TReponseHttp>(false);
    reponse->ServiceUnavailable();
    reponse->RetryAfter = cDelaiNouvelEssaiHttp;
    FServeur->RefuserRequete(*this, std::move(reponse));
    return;
  }
  THttpGetFlag drapeau = hgWillSendMySelf;
  if (Methode == u"POST") {
    FServeur->SurPostDocument(*this, drapeau);
    return;
  }
  // A body that comes with another method is never read: it must not be
  // taken for the next request.
  if (LongueurContenu != 0) FermerApresReponse = true;
  if (Methode == u"GET")
    FServeur->SurGetDocument(*this, drapeau);
  else if (Methode == u"HEAD")
    FServeur->SurHeadDocument(*this, drapeau);
  else
    FServeur->RefuserRequete(*this, &TReponseHttp::NotImplemented);
}

void TMkConnexionHttp::SurLigneTropLongue() {
  if (Etat == TypeEtatLectureHttp::ELH_LigneRequete) {
    ViderRequete();
    Version = u"HTTP/1.1";
    FServeur->RefuserRequete(*this, &TReponseHttp::RequestUriTooLong);
    return;
  }
  RefuserEnteteTropGrand();
}

void TMkConnexionHttp::AttendreCorps() {
  NbOctetsRecus = 0;
  FDonneesPostees->Clear();
  Etat = TypeEtatLectureHttp::ELH_Corps;
  Echeance = Now() + FServeur->Limites.DelaiCorps / 86400.0;
  PasserEnModeBrut();
}

void TMkConnexionHttp::RetournerEnModeLigne() {
  Etat = TypeEtatLectureHttp::ELH_LigneRequete;
  PasserEnModeLigne();
}

void TMkConnexionHttp::SurDonnees() {
  if (Etat != TypeEtatLectureHttp::ELH_Corps) return;
  Activite();
  Echeance = DateActivite + FServeur->Limites.DelaiCorps / 86400.0;
  FServeur->SurPostedData(*this);
}

void TMkConnexionHttp::SurOctetsRecus() {
  if (DebutRequete != 0) return;
  DebutRequete = Now();
  RecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
}

bool TMkConnexionHttp::ReceptionEnCours() const {
  if (DebutRequete == 0 || RequeteEnTraitement || Suspendue() || EnvoiEnCours()) return false;
  return Etat != TypeEtatLectureHttp::ELH_LigneRequete || OctetsEnAttente() > 0;
}

bool TMkConnexionHttp::EntreDeuxRequetes() const {
  // The first byte of a request marks it until its answer is queued: the
  // reading state alone says "request line" while a handler runs.
  return Ouverte() && DebutRequete == 0 && !RequeteEnTraitement && !EnvoiEnCours() && OctetsEnAttente() == 0 &&
         Etat == TypeEtatLectureHttp::ELH_LigneRequete;
}

void TMkConnexionHttp::CommencerEnvoi() {
  if (EnvoiEnCours() && DebutEnvoi != 0) return;
  DebutEnvoi = Now();
  EnvoyesAvantEnvoi = OctetsEnvoyesTotal();
}

void TMkConnexionHttp::ApresReponse(bool AKeepAlive) {
  Activite();
  // The request is over: its body and its share go back, and what already
  // waits of the next one starts its clock now.
  FDonneesPostees->Clear();
  FServeur->LibererCorps(*this);
  if (ClientParRequete) FServeur->LibererClient(*this);
  DebutRequete = 0;
  if (OctetsEnAttente() > 0) {
    DebutRequete = DateActivite;
    RecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
  }
  if (!AKeepAlive || FermerApresReponse) {
    FermerApresEnvoi();
    return;
  }
  Echeance = DateActivite + FServeur->Limites.DelaiMaintien / 86400.0;
  // The next request waits until this answer is out.
  if (EnvoiEnCours()) Suspendre();
}

void TMkConnexionHttp::SurEnvoiTermine() {
  DebutEnvoi = 0;
  // Nothing was read while the answer went out: the next request's pace
  // counts from now.
  if (DebutRequete != 0) {
    DebutRequete = Now();
    RecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
  }
  if (Suspendue()) Reprendre();
}

void TMkConnexionHttp::SurFinLecture() {
  if (RequeteEnTraitement) {
    FermerApresReponse = true;
    return;
  }
  // A head or a body cut short will never be complete.
  if (Etat != TypeEtatLectureHttp::ELH_LigneRequete || OctetsEnAttente() > 0) {
    TConnexionTcp::SurFinLecture();
    return;
  }
  FermerApresEnvoi();
}

void TMkConnexionHttp::SurFermeture() { FServeur->RetirerConnexion(*this); }

void TMkConnexionHttp::SurErreurSocket(TErrorEvent AGenre, int32_t ACode) {
  FServeur->SurLigneIcs(Format(LoadResString(rsHttpErreurSocket),
                               {static_cast<int>(AGenre), ACode, TexteErreurSocket(ACode), NumeroConnexion}));
  TConnexionTcp::SurErreurSocket(AGenre, ACode);
}

Chaine TMkConnexionHttp::ValeurEntete(ChaineVue ANom) const {
  for (const Chaine& ligne : LignesEntete) {
    const size_t deuxPoints = ligne.find(u':');
    if (deuxPoints == Chaine::npos || deuxPoints != ANom.size() || !SameText(ChaineVue(ligne).substr(0, deuxPoints), ANom))
      continue;
    size_t debut = deuxPoints + 1;
    while (debut < ligne.size() && ligne[debut] == u' ') ++debut;
    return ligne.substr(debut);
  }
  return Chaine();
}

std::optional<TIPAddress> TMkConnexionHttp::AdresseClient() const {
  const TIPAddress pair(static_cast<int32_t>(AdresseDistante()));
  const TPlagesAdressesIp& proxys = FServeur->ProxysDeConfiance();
  if (!proxys.Contient(&pair)) return pair;
  // Each proxy appends the address it got the request from; what a client
  // wrote itself comes first and is not believed. Several lines make one
  // list, in order.
  std::vector<Chaine> adresses;
  for (const Chaine& ligne : LignesEntete) {
    const size_t deuxPoints = ligne.find(u':');
    if (deuxPoints == Chaine::npos || !SameText(ChaineVue(ligne).substr(0, deuxPoints), u"x-forwarded-for")) continue;
    size_t debut = deuxPoints + 1;
    for (;;) {
      const size_t virgule = ligne.find(u',', debut);
      adresses.push_back(ligne.substr(debut, virgule == Chaine::npos ? Chaine::npos : virgule - debut));
      if (virgule == Chaine::npos) break;
      debut = virgule + 1;
    }
  }
  if (adresses.empty()) return pair;
  for (size_t i = adresses.size(); i-- > 0;) {
    std::optional<TIPAddress> adresse = TIPAddress::Parse(adresses[i]);
    if (!adresse) return std::nullopt;
    if (!proxys.Contient(&*adresse) || i == 0) return adresse;
  }
  return std::nullopt;
}

Chaine TMkConnexionHttp::TypeContenu() const { return TypeContenuEntete.substr(0, TypeContenuEntete.find(u';')); }

Chaine TMkConnexionHttp::BoundaryMultipart() const {
  const size_t position = TypeContenuEntete.find(u"boundary=");
  return position == Chaine::npos ? Chaine() : TypeContenuEntete.substr(position + 9);
}

void TMkConnexionHttp::LireChampFormulaire(const Chaine& ANom, bool AHexa, Chaine& AValeur) const {
  AValeur.clear();
  if (ChercherParametre(Params, ANom, AValeur)) {
    if (AHexa) AValeur = DecoderHexaChamp(AValeur);
    return;
  }
  if (Methode != u"POST") return;
  if (TypeContenu() != u"multipart/form-data") {
    TMemoryStream& corps = *FDonneesPostees;
    const Chaine texte = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(corps.Memory()),
                                                     static_cast<size_t>(corps.GetSize())));
    if (ChercherChampCorps(texte, ANom, AValeur) && AHexa) AValeur = DecoderHexaChamp(AValeur);
    return;
  }
  std::string donnees;
  Chaine nomFichier;
  if (ExtrairePartie(ANom, donnees, nomFichier)) AValeur = DepuisUtf8(donnees);
}

std::unique_ptr<TFluxSerialisable> TMkConnexionHttp::FluxChampMultipart(const Chaine& ANom, Chaine& ANomFichier) const {
  auto flux = std::make_unique<TFluxSerialisable>();
  ANomFichier.clear();
  if (Methode != u"POST" || TypeContenu() != u"multipart/form-data") return flux;
  std::string donnees;
  if (ExtrairePartie(ANom, donnees, ANomFichier) && !donnees.empty()) {
    flux->WriteBuffer(donnees.data(), static_cast<int32_t>(donnees.size()));
    flux->SetPosition(0);
  }
  return flux;
}

bool TMkConnexionHttp::ExtrairePartie(const Chaine& ANom, std::string& ADonnees, Chaine& ANomFichier) const {
  ADonnees.clear();
  ANomFichier.clear();
  const std::string_view corps(reinterpret_cast<const char*>(FDonneesPostees->Memory()),
                               static_cast<size_t>(FDonneesPostees->GetSize()));
  const std::string boundary = VersUtf8(BoundaryMultipart());
  const std::string delimiteur = "--" + boundary + "\r\n";
  const std::string finPartie = "\r\n--" + boundary;
  const std::string nomCherche = VersUtf8(ANom);
  size_t position = 0;
  for (;;) {
    const size_t trouve = corps.find(delimiteur, position);
    if (trouve == std::string_view::npos) return false;
    position = trouve + delimiteur.size();
    bool correspond = false;
    // The part's header lines, up to the empty line.
    for (;;) {
      const size_t finLigne = corps.find("\r\n", position);
      if (finLigne == std::string_view::npos) return false;
      const std::string_view ligne = corps.substr(position, finLigne - position);
      position = finLigne + 2;
      if (ligne.empty()) break;
      if (correspond || !CommenceParOctets(ligne, "content-disposition:")) continue;
      const size_t nom = ligne.find(" name=\"");
      if (nom == std::string_view::npos) continue;
      const size_t debutNom = nom + 7;
      const size_t finNom = ligne.find('"', debutNom);
      const std::string_view nomPartie = ligne.substr(debutNom, finNom == std::string_view::npos ? std::string_view::npos : finNom - debutNom);
      // The whole name: "fichier" is not "fichier2".
      if (nomPartie.size() != nomCherche.size() || !CommenceParOctets(nomPartie, nomCherche)) continue;
      correspond = true;
      const size_t fichier = ligne.find(" filename=\"");
      if (fichier != std::string_view::npos) {
        const size_t debutFichier = fichier + 11;
        const size_t finFichier = ligne.find('"', debutFichier);
        ANomFichier = DepuisUtf8(ligne.substr(
            debutFichier, finFichier == std::string_view::npos ? std::string_view::npos : finFichier - debutFichier));
      }
    }
    if (!correspond) continue;
    const size_t fin = corps.find(finPartie, position);
    if (fin != std::string_view::npos) ADonnees.assign(corps.substr(position, fin - position));
    return true;
  }
}

const TListeFormatsCompressionHttp& TMkConnexionHttp::FormatsAcceptes() const {
  if (!FFormatsAcceptes || FAcceptEncodingLu != AcceptEncoding) {
    FFormatsAcceptes = TListeFormatsCompressionHttp::Lire(AcceptEncoding);
    FAcceptEncodingLu = AcceptEncoding;
  }
  return *FFormatsAcceptes;
}

void TMkConnexionHttp::ComposerSuivi(int32_t ANumero, int32_t ANumeroOrdre, const Chaine& AErreur,
                                     const Chaine& ANomFonction) {
  const TypeUserAgent agent = TUtilitaireUserAgent::GetUserAgent(UserAgent);
  Chaine detail = ANomFonction;
  if (agent.NomSysteme == TypeGenreNomSysteme::SystemeInconnu ||
      agent.NomNavigateur == TypeGenreNomNavigateur::NavigateurInconnu)
    detail += u"<LI>" + UserAgent;
  if (!AErreur.empty()) detail += u" " + AErreur;
  SuiviConnexion = u"\"" + IntToStr(ANumero) + u"_" + IntToStr(ANumeroOrdre) + u"\", \"" +
                   TUtilitaireUserAgent::GetSysteme(agent) + u"\", \"" + TUtilitaireUserAgent::GetNavigateur(agent) +
                   u"\", \"" + detail + u"\"";
}

void TMkConnexionHttp::FermerSiInactive() {
  const double secondes = std::floor((Now() - DateActivite) * 86400.0 + 1e-6);
  if (secondes > DelaiMaximum || (secondes > DelaiInactif && DateActivite == DateCreation)) Fermer();
}
