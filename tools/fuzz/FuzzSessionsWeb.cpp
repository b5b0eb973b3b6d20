// The entry of the session table as the function-call handler drives it
// from a POST (web/TraitementRequeteAppelFonction.cpp): the secured path's
// token checked before routing (its session and order number), the token
// matched with the form's session, then the request served by the slot the
// session names, a new one for session 0: order numbers, parameters in
// each cipher mode, identification and authentication by the user part.
//
// The input is a few requests in UTF-8, one a line, each of six fields
// separated by tabulations: path, "session", "numeroordrecommunication",
// "cryptage", "nomdefonction", "parametre". As a browser would, the target
// enciphers a field written "@text": an order number "@7" in the form of
// order numbers, a parameter "@<xml/>" as the session expects it (under
// the session key once the user is authenticated, in the light form with
// no key before), each with the key of the session the field "session"
// names; a path "@" is the secured path of that session and order number,
// a path "@7" the secured path of that session with its own order number.
// A table of fresh slots serves each input, so that an input replays
// alone.
//
// Besides crashes, a finding is an answer that is not framed (the slot's
// "session__order&&body", or the error answer "0__0&&..." for a refusal),
// an order number that does not leave in decimal, or an authenticated
// session that serves a request whose order number is not a whole frame
// under its key, or whose cipher mode is "Aucun".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tools/fuzz/Fuzz.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/SessionXML.h"
#include "web/TypeHttpErreurRequete.h"

namespace FuzzSessionsWeb {

// The user part: "Identification" identifies, "Authentification"
// authenticates; the answer repeats the request.
class TSessionUtilisateurFuzz : public ISessionUtilisateurXML {
 public:
  void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl&, TypeHttpErreurRequete&, const Chaine&, bool, const Chaine&,
               const Chaine& AParametre) override {
    if (ANomFonction == u"Identification") {
      FUtilisateur = 40;
      AEvenement = E_A_IdentificationAccepte;
    } else if (ANomFonction == u"Authentification" && FUtilisateur != 0) {
      FAuthentifie = true;
      AEvenement = E_A_AuthentificationAccepte;
    } else if (ANomFonction == u"Deconnexion") {
      FExpiree = true;
    }
    AReponse = u"<" + ANomFonction + u">" + AParametre + u"</" + ANomFonction + u">";
  }
  bool EstAuthentifie() const override { return FAuthentifie; }
  TypeGenreEspace GenreEspace() const override { return Espace_Professeur; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return FUtilisateur; }
  uint32_t IdentAccesUtilisateur() const override { return FUtilisateur; }
  uint32_t NombreChangementOnglet() const override { return 0; }
  bool LaSessionUtilisateurAExpire() const override { return FExpiree; }
  void ProvoquerExpiration() override { FExpiree = true; }
  Chaine RenvoyerNomEspace() const override { return u"Professeur"; }
  Chaine RenvoyerNomUtilisateur() const override { return u"dupont"; }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }

 private:
  uint32_t FUtilisateur = 0;
  bool FAuthentifie = false;
  bool FExpiree = false;
};

class TFabriqueFuzz : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine&, const Chaine&) override {
    return std::make_unique<TSessionUtilisateurFuzz>();
  }
};

class TClientFuzz : public IClientSessionXML {
 public:
  Chaine AdresseIP() override { return u"203.0.113.7"; }
  void SignalerEvenement(typeEvenementAccesSurSite) override {}
};

struct TRequete {
  Chaine Chemin, Session, Ordre, Cryptage, Fonction, Parametre;
};

std::vector<Chaine> Decouper(ChaineVue ATexte, Char ASeparateur) {
  std::vector<Chaine> morceaux;
  size_t debut = 0;
  for (;;) {
    const size_t fin = ATexte.find(ASeparateur, debut);
    morceaux.emplace_back(ATexte.substr(debut, fin == ChaineVue::npos ? ChaineVue::npos : fin - debut));
    if (fin == ChaineVue::npos) return morceaux;
    debut = fin + 1;
  }
}

bool EstChiffre(ChaineVue ATexte) { return !ATexte.empty() && ATexte[0] == u'@'; }

// The fields as a browser sends them, "@" fields enciphered.
TRequete Preparer(const std::vector<Chaine>& AChamps, Objet_AnalyseRequeteXML& ATable) {
  TRequete r;
  Chaine* champs[] = {&r.Chemin, &r.Session, &r.Ordre, &r.Cryptage, &r.Fonction, &r.Parametre};
  for (size_t i = 0; i < AChamps.size() && i < 6; ++i) *champs[i] = AChamps[i];
  const uint32_t numero = _THttpChaine::StringToCardinal(r.Session);
  const bool vivante = numero >= 1 && numero <= ATable.FNombreMaxSession && !ATable.Session(numero).EstLibre();
  const bool authentifiee = vivante && ATable.Session(numero).EstAuthentifie();
  const Chaine cle = authentifiee ? ATable.Session(numero).CleAES() : Chaine();
  if (EstChiffre(r.Ordre)) r.Ordre = CrypterSelonGenreCryptage(r.Ordre.substr(1), cle, false, GenreCryptage_AES);
  if (EstChiffre(r.Parametre)) {
    const Chaine clair = r.Parametre.substr(1);
    r.Parametre = authentifiee && r.Cryptage == u"AES" ? TCryptageInternet::FluxCrypteString(clair, cle)
                                                        : CrypterSelonGenreCryptage(clair, cle, false,
                                                                                    GenreCryptage_Leger);
  }
  if (EstChiffre(r.Chemin)) {
    const Chaine ordreJeton = r.Chemin.size() == 1 ? r.Ordre
                                                   : CrypterSelonGenreCryptage(r.Chemin.substr(1), cle, false,
                                                                               GenreCryptage_AES);
    r.Chemin = Format(u"/appelfonctionz%.5dn", {static_cast<long long>(numero)}) + ordreJeton + u"y";
  }
  return r;
}

// Whether AReponse begins with ANumero, "__", and holds "&&" after.
bool Encadree(ChaineVue AReponse, uint32_t ANumero) {
  const Chaine debut = UIntToStr(ANumero) + u"__";
  return AReponse.substr(0, debut.size()) == debut && AReponse.find(u"&&", debut.size()) != ChaineVue::npos;
}

// One request as the function-call handler takes it: a path whose token
// does not hold, or names another session than the form, goes no further.
void Servir(Objet_AnalyseRequeteXML& ATable, TClientFuzz& AClient, TRequete& ARequete) {
  Chaine chemin = ARequete.Chemin;
  ATable.SurEvenementPostSurCommunicationAvecServeur(nullptr, chemin);
  if (chemin == u"/ErreurSurPost") return;
  const uint32_t session = _THttpChaine::StringToCardinal(ARequete.Session);
  uint32_t sessionJeton = 0;
  Chaine ordreJeton;
  if (Objet_AnalyseRequeteXML::LireJetonPost(ARequete.Chemin, sessionJeton, ordreJeton) !=
          Objet_AnalyseRequeteXML::TypeJetonPost::Lu ||
      sessionJeton != session)
    return;
  // Once authenticated, a session takes order numbers only as whole frames
  // under its key, and parameters never in clear.
  const bool authentifiee = session >= 1 && session <= ATable.FNombreMaxSession &&
                            !ATable.Session(session).EstLibre() && ATable.Session(session).EstAuthentifie();
  const Chaine cle = authentifiee ? ATable.Session(session).CleAES() : Chaine();
  const Chaine ordreRecu = ARequete.Ordre;
  Chaine reponse;
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  ATable.Execute(AClient, session, reponse, erreur, Chaine(), false, ARequete.Cryptage, Chaine(), ARequete.Parametre,
                 ARequete.Fonction, ARequete.Ordre);
  const uint32_t servie = ATable.RenvoyerNumeroDerniereSessionConsultePourLog();
  if (erreur != HttpErreurRequete_Aucune ? !Encadree(reponse, 0) : !Encadree(reponse, servie))
    Fuzz::Signaler("réponse non encadrée : " + VersUtf8(reponse.substr(0, 80)));
  if (authentifiee && erreur == HttpErreurRequete_Aucune &&
      (DecrypterTrameAESComplete(ordreRecu, cle).empty() || ARequete.Cryptage == u"Aucun"))
    Fuzz::Signaler("session authentifiée servie sans trame entière ou en clair");
  for (const Char c : ARequete.Ordre)
    if (c < u'0' || c > u'9') Fuzz::Signaler("numéro d'ordre rendu autrement qu'en décimal");
}

TFabriqueFuzz gFabrique;

void Graine(const std::string& ANom, const std::vector<std::vector<std::string>>& ARequetes) {
  std::string texte;
  for (const auto& requete : ARequetes) {
    if (!texte.empty()) texte += '\n';
    for (size_t i = 0; i < requete.size(); ++i) texte += (i ? "\t" : "") + requete[i];
  }
  Fuzz::EcrireGraine(ANom, Fuzz::Octets(texte.begin(), texte.end()));
}

}  // namespace FuzzSessionsWeb

namespace FuzzSessionsWeb {

void InitialiserCible() {}

void EcrireGraines() {
  const std::string parametres = "@<FonctionParametres><Espace G=\"1\"/></FonctionParametres>";
  Graine("nouveau-navigateur", {{"@", "0", "@1", "AES", "FonctionParametres", parametres}});
  // The first slot handed out is 2; the server's numbers go on from the
  // browser's.
  Graine("connexion", {{"@", "0", "@1", "AES", "FonctionParametres", parametres},
                       {"@", "2", "@3", "AES", "Identification", "@<Identification/>"},
                       {"@", "2", "@5", "AES", "Authentification", "@<Authentification/>"},
                       {"@", "2", "@7", "AES", "PageEmploiDuTemps", "@<PageEmploiDuTemps/>"},
                       {"@", "2", "@9", "Leger", "PageCahierDeTexte", "@<PageCahierDeTexte/>"}});
  Graine("hors-fenetre", {{"@", "0", "@1", "AES", "FonctionParametres", parametres},
                          {"@", "2", "@30", "AES", "Identification", "@<Identification/>"}});
  Graine("session-zero-et-formulaire", {{"@", "0", "@1", "AES", "FonctionParametres", parametres},
                                        {"@", "0", "@3", "Aucun", "PageEmploiDuTemps", "<PageEmploiDuTemps/>"}});
  Graine("chemin-incorrect", {{"/appelfonctionz00002n12y", "2", "3", "AES", "FonctionParametres", parametres}});
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const Chaine texte = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  auto table = std::make_unique<Objet_AnalyseRequeteXML>(&gFabrique);
  TClientFuzz client;
  for (const Chaine& ligne : Decouper(texte, u'\n')) {
    TRequete requete = Preparer(Decouper(ligne, u'\t'), *table);
    // The table refuses what it cannot serve by its answer; it documents
    // no exception.
    Fuzz::Tolerer({}, [&] { Servir(*table, client, requete); });
  }
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"sessions_web", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzSessionsWeb
