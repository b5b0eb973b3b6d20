#include "http/PortEcouteServeurHttp.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "http/AdminConfigHttp.h"
#include "http/DecodageUrlHttp.h"
#include "http/EcouteServeurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "http/ServeurHttp.h"
#include "platform/AdressesIP.h"
#include "platform/Chaines.h"
#include "platform/ContexteTls.h"
#include "platform/CodesErreurWindows.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/MagasinCertificats.h"
#include "platform/SocketsTcp.h"

MK_DEFINIR_CLASSE(TPortEcouteServeurHttp, TMkServeurHttp, nullptr)

namespace {

// The sockets of the program's prefixes, by address and port.
std::map<std::pair<uint32_t, uint16_t>, TPortEcouteServeurHttp*>& PortsOuverts() {
  static auto* ports = new std::map<std::pair<uint32_t, uint16_t>, TPortEcouteServeurHttp*>();
  return *ports;
}

// Letters, digits, "-" and "."; the last label not all digits, which
// would be a mistyped address.
bool EstNomHote(ChaineVue ATexte) {
  if (ATexte.empty() || ATexte.size() > 253) return false;
  for (const Char c : ATexte)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'))
      return false;
  const size_t point = ATexte.rfind(u'.');
  const ChaineVue dernier = point == ChaineVue::npos ? ATexte : ATexte.substr(point + 1);
  for (const Char c : dernier)
    if (c < u'0' || c > u'9') return true;
  return false;
}

// The rank of a host kind when several prefixes take a request.
int RangHote(TypeHotePrefixeUrlHttp AGenre) {
  switch (AGenre) {
    case TypeHotePrefixeUrlHttp::HPU_Fort:
    case TypeHotePrefixeUrlHttp::HPU_Adresse:
      return 2;
    case TypeHotePrefixeUrlHttp::HPU_Nom:
      return 1;
    case TypeHotePrefixeUrlHttp::HPU_Faible:
      return 0;
  }
  return 0;
}

Chaine ChaineVersMinuscules(Chaine ATexte) {
  for (Char& c : ATexte)
    if (c >= u'A' && c <= u'Z') c = static_cast<Char>(c + 32);
  return ATexte;
}

// The TLS settings of an https prefix: the certificate bound to its address
// and port, else to 0.0.0.0 or [::] with its port, and its key, from their
// store.
std::shared_ptr<TContexteServeurTls> ContexteTlsPrefixe(const TypePrefixeUrlHttp& APrefixe) {
  std::vector<Chaine> masques;
  if (APrefixe.Adresse != 0) masques.push_back(MasqueReseauPrefixe(APrefixe));
  masques.push_back(u"0.0.0.0:" + IntToStr(APrefixe.Port));
  masques.push_back(u"[::]:" + IntToStr(APrefixe.Port));
  try {
    TAdminConfigHttp configuration;
    for (const Chaine& masque : masques) {
      TypeLiaisonCertificat liaison;
      liaison.MasqueReseau = masque;
      if (!configuration.ChercherLiaisonParMasqueReseauEtTypeAdresse(liaison)) continue;
      const TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(liaison.NomMagasin));
      TCertificatMagasin certificat;
      if (!magasin.Existe() || !magasin.Chercher(liaison.HashCertificat, certificat) || certificat.FichierCle.empty())
        throw EExceptionServeurHttp(ERROR_NOT_FOUND, LoadResString(rsServeurHttpElementIntrouvable),
                                    Format(LoadResString(rsServeurHttpCertificatLieIntrouvable),
                                           {EmpreinteEnHexa(liaison.HashCertificat), masque, liaison.NomMagasin}));
      return std::make_shared<TContexteServeurTls>(certificat.FichierCertificat, certificat.FichierCle);
    }
  } catch (const EExceptionConfigurationHttp& e) {
    throw EExceptionServeurHttp(e.Code(), e.Message());
  } catch (const ETlsError& e) {
    throw EExceptionServeurHttp(EPROTO, SysErrorMessage(EPROTO), e.Message());
  }
  Chaine liste;
  for (const Chaine& masque : masques) liste += (liste.empty() ? Chaine() : Chaine(u", ")) + masque;
  throw EExceptionServeurHttp(ERROR_NOT_FOUND, LoadResString(rsServeurHttpElementIntrouvable),
                              Format(LoadResString(rsServeurHttpLiaisonAbsente), {liste}));
}

}  // namespace

bool AnalyserPrefixeUrlHttp(ChaineVue APrefixe, TypePrefixeUrlHttp& APrefixeAnalyse) {
  TypePrefixeUrlHttp prefixe;
  prefixe.Texte = Chaine(APrefixe);
  size_t position = 0;
  if (APrefixe.size() >= 7 && SameText(APrefixe.substr(0, 7), u"http://")) {
    position = 7;
  } else if (APrefixe.size() >= 8 && SameText(APrefixe.substr(0, 8), u"https://")) {
    prefixe.Https = true;
    position = 8;
  } else {
    return false;
  }
  const size_t finHote = APrefixe.find_first_of(u":/", position);
  if (finHote == ChaineVue::npos || APrefixe[finHote] != u':') return false;
  prefixe.Hote = Chaine(APrefixe.substr(position, finHote - position));
  const size_t debutChemin = APrefixe.find(u'/', finHote);
  if (debutChemin == ChaineVue::npos) return false;
  const ChaineVue port = APrefixe.substr(finHote + 1, debutChemin - finHote - 1);
  if (!LireNumeroPort(port, prefixe.Port)) return false;
  prefixe.Chemin = Chaine(APrefixe.substr(debutChemin));
  if (prefixe.Chemin.back() != u'/' || prefixe.Chemin.find_first_of(u"?# ") != Chaine::npos) return false;
  std::array<uint8_t, 16> octets{};
  if (prefixe.Hote == u"+") {
    prefixe.GenreHote = TypeHotePrefixeUrlHttp::HPU_Fort;
  } else if (prefixe.Hote == u"*") {
    prefixe.GenreHote = TypeHotePrefixeUrlHttp::HPU_Faible;
  } else if (LireAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, prefixe.Hote, octets)) {
    prefixe.GenreHote = TypeHotePrefixeUrlHttp::HPU_Adresse;
    std::memcpy(&prefixe.Adresse, octets.data(), 4);
  } else if (EstNomHote(prefixe.Hote)) {
    prefixe.GenreHote = TypeHotePrefixeUrlHttp::HPU_Nom;
  } else {
    return false;
  }
  APrefixeAnalyse = std::move(prefixe);
  return true;
}

Chaine MasqueReseauPrefixe(const TypePrefixeUrlHttp& APrefixe) {
  std::array<uint8_t, 16> octets{};
  std::memcpy(octets.data(), &APrefixe.Adresse, 4);
  return TexteAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, octets) + u":" + IntToStr(APrefixe.Port);
}

TPortEcouteServeurHttp::TPortEcouteServeurHttp(uint32_t AAdresse, uint16_t APort, bool AHttps)
    : FAdresse(AAdresse), FPortPrefixes(APort), FHttps(AHttps) {}

TPortEcouteServeurHttp::~TPortEcouteServeurHttp() = default;

TPortEcouteServeurHttp* TPortEcouteServeurHttp::Attacher(TEcouteServeurHttp* AEcoute, const TypePrefixeUrlHttp& APrefixe,
                                                         const TypeLimitesServeurHttp& ALimites) {
  auto& ports = PortsOuverts();
  for (const auto& [cle, port] : ports) {
    if (cle.second != APrefixe.Port) continue;
    if (cle.first != APrefixe.Adresse) {
      // The system refuses a second address on a port listened on every
      // address, and every address on a port listened on one.
      std::array<uint8_t, 16> octets{};
      std::memcpy(octets.data(), &cle.first, 4);
      throw EExceptionServeurHttp(ERROR_SHARING_VIOLATION, SysErrorMessage(EADDRINUSE),
                                  Format(LoadResString(rsServeurHttpPortAutreAdresse),
                                         {static_cast<int>(APrefixe.Port), TexteAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, octets)}) +
                                      u"\r\n" + Format(LoadResString(rsServeurHttpEchecEcoute), {APrefixe.Texte}));
    }
    if (port->FHttps != APrefixe.Https)
      throw EExceptionServeurHttp(
          ERROR_SHARING_VIOLATION, SysErrorMessage(EADDRINUSE),
          Format(LoadResString(rsServeurHttpPortAutreSchema),
                 {static_cast<int>(APrefixe.Port), Chaine(port->FHttps ? u"https" : u"http")}) +
              u"\r\n" + Format(LoadResString(rsServeurHttpEchecEcoute), {APrefixe.Texte}));
    for (const TAbonne& abonne : port->FAbonnes)
      if (ChaineVersMinuscules(abonne.Prefixe.Hote) == ChaineVersMinuscules(APrefixe.Hote) &&
          SameText(abonne.Prefixe.Chemin, APrefixe.Chemin))
        throw EExceptionServeurHttp(ERROR_ALREADY_EXISTS,
                                    Format(LoadResString(rsServeurHttpPrefixeDejaEcoute), {APrefixe.Texte}),
                                    Format(LoadResString(rsServeurHttpEchecEcoute), {APrefixe.Texte}));
    port->FAbonnes.push_back({AEcoute, APrefixe});
    return port;
  }

  auto port = std::unique_ptr<TPortEcouteServeurHttp>(new TPortEcouteServeurHttp(APrefixe.Adresse, APrefixe.Port, APrefixe.Https));
  std::array<uint8_t, 16> octets{};
  std::memcpy(octets.data(), &APrefixe.Adresse, 4);
  port->Adresse = TexteAdresseIP(TypeFamilleAdresseIP::FAI_IPv4, octets);
  port->Port = IntToStr(APrefixe.Port);
  port->Limites = ALimites;
  if (APrefixe.Https) port->DefinirContexteTls(ContexteTlsPrefixe(APrefixe));
  try {
    port->Demarrer();
  } catch (const ESocketError& e) {
    // The codes the listener's callers know; any other keeps the system's.
    int32_t code = e.Code();
    if (e.Code() == EACCES || e.Code() == EPERM)
      code = ERROR_ACCESS_DENIED;
    else if (e.Code() == EADDRINUSE)
      code = ERROR_SHARING_VIOLATION;
    const Chaine complement =
        code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION
            ? Format(LoadResString(rsServeurHttpEchecEcoute), {APrefixe.Texte})
            : Chaine();
    throw EExceptionServeurHttp(code, TexteErreurSocket(e.Code()), complement);
  }
  port->FAbonnes.push_back({AEcoute, APrefixe});
  TPortEcouteServeurHttp* ouvert = port.release();
  ports[{APrefixe.Adresse, APrefixe.Port}] = ouvert;
  return ouvert;
}

void TPortEcouteServeurHttp::Detacher(TEcouteServeurHttp* AEcoute) {
  for (auto it = FConnexionsEnEchange.begin(); it != FConnexionsEnEchange.end();)
    it = it->second == AEcoute ? FConnexionsEnEchange.erase(it) : std::next(it);
  for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
    if (it->Ecoute == AEcoute) {
      FAbonnes.erase(it);
      break;
    }
  if (!FAbonnes.empty()) return;
  PortsOuverts().erase({FAdresse, FPortPrefixes});
  Arreter();
  delete this;
}

void TPortEcouteServeurHttp::OublierConnexion(TMkConnexionHttp* AConnexion) { FConnexionsEnEchange.erase(AConnexion); }

TEcouteServeurHttp* TPortEcouteServeurHttp::ChercherEcoute(const Chaine& AChemin, const Chaine& AHote) const {
  const Chaine chemin = ChaineVersMinuscules(AChemin.back() == u'/' ? AChemin : AChemin + u"/");
  const Chaine hote = ChaineVersMinuscules(AHote);
  const TAbonne* choisi = nullptr;
  for (const TAbonne& abonne : FAbonnes) {
    const Chaine debut = ChaineVersMinuscules(abonne.Prefixe.Chemin);
    if (chemin.compare(0, debut.size(), debut) != 0) continue;
    if (abonne.Prefixe.GenreHote == TypeHotePrefixeUrlHttp::HPU_Nom && ChaineVersMinuscules(abonne.Prefixe.Hote) != hote)
      continue;
    if (choisi == nullptr) {
      choisi = &abonne;
      continue;
    }
    const int rang = RangHote(abonne.Prefixe.GenreHote);
    const int rangChoisi = RangHote(choisi->Prefixe.GenreHote);
    if (rang > rangChoisi || (rang == rangChoisi && debut.size() > choisi->Prefixe.Chemin.size())) choisi = &abonne;
  }
  return choisi != nullptr ? choisi->Ecoute : nullptr;
}

void TPortEcouteServeurHttp::Aiguiller(TMkConnexionHttp& AConnexion) {
  TEcouteServeurHttp* ecoute = ChercherEcoute(DecoderUrlHttp(AConnexion.Chemin, false), AConnexion.NomHote);
  if (ecoute == nullptr) {
    // Its body, if any, is never read: the connection closes after the
    // answer.
    if (AConnexion.LongueurContenu != 0) AConnexion.FermerApresReponse = true;
    std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
    reponse->NotFound();
    try {
      EnvoyerReponse(AConnexion, std::move(reponse), AConnexion.Methode != u"HEAD");
    } catch (...) {
      // The page could not be written (memory): closing is the answer.
      AConnexion.Fermer();
    }
    return;
  }
  // The body is read for the listener, whatever the method.
  AConnexion.FermerApresReponse = false;
  FConnexionsEnEchange[&AConnexion] = ecoute;
  ecoute->EnteteRecue(AConnexion);
}

void TPortEcouteServeurHttp::SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  Aiguiller(AConnexion);
}

void TPortEcouteServeurHttp::SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  Aiguiller(AConnexion);
}

void TPortEcouteServeurHttp::SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  Aiguiller(AConnexion);
}

void TPortEcouteServeurHttp::SurPostedData(TMkConnexionHttp& AConnexion) {
  const auto trouve = FConnexionsEnEchange.find(&AConnexion);
  if (trouve != FConnexionsEnEchange.end()) trouve->second->DonneesCorps(AConnexion);
}

void TPortEcouteServeurHttp::RetirerConnexion(TMkConnexionHttp& AConnexion) {
  const auto trouve = FConnexionsEnEchange.find(&AConnexion);
  if (trouve != FConnexionsEnEchange.end()) {
    TEcouteServeurHttp* ecoute = trouve->second;
    FConnexionsEnEchange.erase(trouve);
    ecoute->ConnexionFermee(AConnexion);
  }
  TMkServeurHttp::RetirerConnexion(AConnexion);
}
