#include "services/communication/ResultatSse.h"

#include "foundation/OutilsSerialisation.h"
#include "platform/ClientTcpBloquant.h"
#include "platform/Format.h"
#include "platform/Ressources.h"

namespace {

const TResourceString rsSseInfecte{"services.SseInfecte", u"Le fichier \"%0:s\" est infecté par le virus \"%1:s\"."};
const TResourceString rsSseEchecConnexion{"services.SseEchecConnexion",
                                          u"La connexion au serveur Symantec Scan Engine %0:s a échoué (%1:d)."};
const TResourceString rsSseEchecEnvoi{
    "services.SseEchecEnvoi", u"Les données n'ont pas pu être envoyées au serveur Symantec Scan Engine %0:s (%1:d)."};
const TResourceString rsSseEchecReception{
    "services.SseEchecReception",
    u"Le serveur Symantec Scan Engine %0:s n'a pas répondu ou la réponse est incomplète (%1:d)."};
const TResourceString rsSseEchecAnalyseReponse{"services.SseEchecAnalyseReponse",
                                               u"Le serveur Symantec Scan Engine %0:s a répondu ceci :\r\n%1:s"};

// The shortest time-out a step of the exchange is given.
constexpr int32_t cDelaiMinimalMs = 1;
// The buffer of the exchange is this much longer than the request; the
// answer is read into it.
constexpr size_t cMargeReponse = 1000;
constexpr std::string_view cFinEntete = "\r\n\r\n";
constexpr std::string_view cEnteteReponseEncapsulee = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
static_assert(cEnteteReponseEncapsulee.size() == 47);

// A text as US-ASCII bytes: a character outside it becomes "?" (a pair of
// surrogates is one character), and a control character "_": a line break
// would end the line it stands in and let the text write headers of its
// own. In a name, a blank becomes "_" too.
std::string VersAscii(ChaineVue ATexte, bool ANom) {
  std::string octets;
  octets.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF) {
      octets += '?';
      ++i;
    } else if (c >= 0x80) {
      octets += '?';
    } else if (c < 0x20 || c == 0x7F || (ANom && c == u' ')) {
      octets += '_';
    } else {
      octets += static_cast<char>(c);
    }
  }
  return octets;
}

// Bytes read as ASCII: a byte outside it becomes "?".
Chaine DepuisAscii(std::string_view AOctets) {
  Chaine texte;
  texte.reserve(AOctets.size());
  for (const char c : AOctets) texte += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?';
  return texte;
}

std::string EnHexadecimal(size_t AValeur) {
  static constexpr char cChiffres[] = "0123456789ABCDEF";
  std::string texte;
  do {
    texte.insert(texte.begin(), cChiffres[AValeur % 16]);
    AValeur /= 16;
  } while (AValeur != 0);
  return texte;
}

}  // namespace

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatSse, TResultat, new TResultatSse)

bool TResultatSse::EstErreur() { return true; }

bool TResultatSse::EstAnnulation() {
  return FNature == sseEchecConnexion || FNature == sseEchecEnvoi || FNature == sseEchecReception;
}

Chaine TResultatSse::GetMessage() {
  switch (FNature) {
    case sseInfecte: return Format(LoadResString(rsSseInfecte), {FNomFichier, FVirus});
    case sseEchecConnexion: return Format(LoadResString(rsSseEchecConnexion), {FServeur, FCodeErreur});
    case sseEchecEnvoi: return Format(LoadResString(rsSseEchecEnvoi), {FServeur, FCodeErreur});
    case sseEchecReception: return Format(LoadResString(rsSseEchecReception), {FServeur, FCodeErreur});
    case sseEchecAnalyseReponse: return Format(LoadResString(rsSseEchecAnalyseReponse), {FServeur, FReponse});
  }
  // The nature is checked when read from the link; no other value exists.
  return Chaine();
}

bool TResultatSse::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatSse, IResultatSse>(this, AIID, AObj) || TResultat::ChercherInterface(AIID, AObj);
}

void TResultatSse::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FServeur);
  AFormatter->WriteString(FNomFichier);
  AFormatter->Write(&FNature, &TypeInfo_TypeNatureResultatSse);
  AFormatter->WriteInteger(FCodeErreur);
  AFormatter->WriteString(FVirus);
  AFormatter->WriteString(FReponse);
}

void TResultatSse::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FServeur));
  ExigerLecture(AFormatter->ReadString(FNomFichier));
  // A value outside the enumeration is refused by the read.
  ExigerLecture(AFormatter->Read(&FNature, &TypeInfo_TypeNatureResultatSse));
  ExigerLecture(AFormatter->ReadInteger(FCodeErreur));
  ExigerLecture(AFormatter->ReadString(FVirus));
  ExigerLecture(AFormatter->ReadString(FReponse));
}

std::string RequeteAnalyseSse(const std::vector<uint8_t>& ADonnees, const Chaine& ANomFichier,
                              const TypeParametresSse& AParametres) {
  const std::string nom = ANomFichier.empty() ? std::string("/") : VersAscii(ANomFichier, true);
  const std::string requeteEncapsulee = "GET " + nom + " HTTP/1.1\r\n\r\n";
  const size_t longueur = requeteEncapsulee.size();
  const std::string hote = VersAscii(AParametres.GetHote(), false);
  std::string requete =
      "RESPMOD icap://" + hote + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + hote +
      "\r\nUser-Agent: " + VersAscii(AParametres.FTypeDeClient, false) +
      "\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=" + std::to_string(longueur) +
      ", res-body=" + std::to_string(longueur + cEnteteReponseEncapsulee.size()) + "\r\n\r\n";
  const std::string taille = EnHexadecimal(ADonnees.size()) + "\r\n";
  static constexpr std::string_view cFinCorps = "\r\n0\r\n\r\n";
  // Room for the answer's margin as well: AnalyserDonnees receives into
  // this buffer once the request is sent.
  requete.reserve(requete.size() + longueur + cEnteteReponseEncapsulee.size() + taille.size() + ADonnees.size() +
                  cFinCorps.size() + cMargeReponse);
  requete += requeteEncapsulee;
  requete += cEnteteReponseEncapsulee;
  requete += taille;
  requete.append(reinterpret_cast<const char*>(ADonnees.data()), ADonnees.size());
  requete += cFinCorps;
  return requete;
}

bool AnalyserReponseSse(std::string_view AReponse, IResultatSse& AResultat) {
  const size_t fin = AReponse.find(cFinEntete);
  const Chaine entete = DepuisAscii(fin == std::string_view::npos ? AReponse : AReponse.substr(0, fin));
  AResultat.SetReponse(entete);
  if (entete.starts_with(u"ICAP/1.0 204 ")) return false;
  if (entete.starts_with(u"ICAP/1.0 200 ")) {
    AResultat.SetNature(sseInfecte);
    static constexpr ChaineVue cMenace = u"Threat=";
    const size_t menace = entete.find(cMenace);
    if (menace != Chaine::npos) {
      const size_t debut = menace + cMenace.size();
      const size_t pointVirgule = entete.find(u';', debut);
      AResultat.SetVirus(pointVirgule == Chaine::npos ? Chaine() : entete.substr(debut, pointVirgule - debut));
    }
    return true;
  }
  AResultat.SetNature(sseEchecAnalyseReponse);
  return true;
}

void AnalyserDonnees(const std::vector<uint8_t>& ADonnees, const Chaine& ANomFichier,
                     const TypeParametresSse& AParametres, IPtr<IResultatSse>& AResultat) {
  AResultat = nullptr;
  if (!AParametres.FInterrogerServeur) return;
  // The request's buffer, made room for the margin when built, serves
  // again to receive the answer: the content is not held a third time.
  std::string tampon = RequeteAnalyseSse(ADonnees, ANomFichier, AParametres);
  const size_t longueurRequete = tampon.size();

  auto* resultat = new TResultatSse();
  IPtr<IResultatSse> garde(static_cast<IResultatSse*>(resultat));
  resultat->SetServeur(AParametres.GetLibelleServeur());
  resultat->SetNomFichier(ANomFichier);

  // Connecting, sending and receiving each end by the parameters' time-out.
  const int32_t delai = AParametres.FDelaiMs > cDelaiMinimalMs ? AParametres.FDelaiMs : cDelaiMinimalMs;
  TClientTcpBloquant client;
  if (!client.Connecter(AParametres.FAdresseIpServeur, AParametres.FPortIpServeur, delai)) {
    resultat->SetNature(sseEchecConnexion);
    resultat->SetCodeErreur(client.Erreur());
  } else if (!client.Envoyer(tampon.data(), longueurRequete, delai)) {
    resultat->SetNature(sseEchecEnvoi);
    resultat->SetCodeErreur(client.Erreur());
  } else {
    tampon.resize(longueurRequete + cMargeReponse);
    const size_t recu = client.Recevoir(tampon.data(), tampon.size(), cFinEntete, delai);
    if (recu == 0) {
      resultat->SetNature(sseEchecReception);
      resultat->SetCodeErreur(client.Erreur());
    } else if (!AnalyserReponseSse(std::string_view(tampon.data(), recu), *resultat)) {
      garde = nullptr;
    }
  }
  client.Fermer();
  AResultat = garde;
}

void DeclarerResultatSse() { TResultatSse::GetMetaInfoClasse(); }
