#include "web/SessionXML.h"

#include <cstdlib>

#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "shell/CustomJournal.h"
#include "shell/OptionsProduits.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CryptageInternet.h"
#include "web/SessionErreur.h"
#include "web/SessionServie.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TypeHttpErreurRequete.h"

namespace {

constexpr Char kModeAucun[] = u"Aucun";
constexpr Char kModeAES[] = u"AES";
// Forms of the exchange cipher chosen by number.
constexpr int32_t kFormeAES = 1;
constexpr int32_t kFormeLegere = 3;

// The parameter in clear; a text that does not decipher (digest, hexadecimal,
// length field) is the empty text, which the callers refuse. The mode
// "Aucun" is refused too: a parameter in clear would let anyone who guesses
// a session's number speak for its user.
Chaine DecoderParametre(const Chaine& AParametre, const Chaine& ACle, ChaineVue AMode) {
  try {
    if (AMode == ChaineVue(kModeAucun)) return Chaine();
    if (AMode == ChaineVue(kModeAES)) return TCryptageInternet::TryFluxDecrypteString(AParametre, ACle);
    return TCryptageInternet::TryFluxClientLegerVersServeur(AParametre, ACle);
  } catch (const std::exception&) {
    // Whatever the browser sent, a parameter that does not decipher is an
    // empty one: the session answers with its error code.
    return Chaine();
  }
}

// The user part knows the request's browser while it serves it, never after.
class TClientDeLaRequete {
 public:
  TClientDeLaRequete(ISessionUtilisateurXML& ASession, IClientSessionXML& AClient) : FSession(ASession) {
    FSession.DefinirClient(&AClient);
  }
  ~TClientDeLaRequete() { FSession.DefinirClient(nullptr); }
  TClientDeLaRequete(const TClientDeLaRequete&) = delete;
  TClientDeLaRequete& operator=(const TClientDeLaRequete&) = delete;

 private:
  ISessionUtilisateurXML& FSession;
};

Chaine HeureCourte(TDateTime ADate) { return FormatDateTime(u"hh:nn:ss", ADate); }
Chaine DateHeure(TDateTime ADate) { return FormatDateTime(u"dd/mm/yyyy hh:nn:ss", ADate); }

}  // namespace

int64_t SecondesEntre(TDateTime AMaintenant, TDateTime AAvant) {
  const int64_t millisecondes = Round((AMaintenant - AAvant) * 86400000.0);
  return std::llabs(millisecondes) / 1000;
}

Objet_SessionXML::Objet_SessionXML(uint32_t ANumeroSession, IFabriqueSessionUtilisateurXML* AFabrique,
                                   TCompteurSessionsAnonymes* ACompteur)
    : FTempsExpirationSessionEnSecondes(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes),
      NumeroSession(ANumeroSession),
      SessionErreur(std::make_unique<TSessionErreur>()),
      FFabrique(AFabrique),
      FCompteur(ACompteur) {}

Objet_SessionXML::~Objet_SessionXML() {
  FEstLibre = true;
  Recompter();
}

void Objet_SessionXML::PrendreLaSession() {
  AdresseIP.clear();
  FEstLibre = false;
  NombreRequeteParvenu = 0;
  DateDePremiereRequete = Now();
  DateDeDerniereRequete = DateDePremiereRequete;
  FCleAES = TCryptageInternet::GenererAleas(16);
  Challenge = TCryptageInternet::GenererAleas(cLongueurChallenge);
  NumeroOrdreDansCommunication = 0;
  AccesALaSessionUtilisateur.reset();
  OublierDocuments();
  Recompter();
}

void Objet_SessionXML::OublierDocuments() {
  if (THttpBufferSaisieClientLeger* anneau = TSaisieClientLeger::Buffer()) anneau->OublierSession(NumeroSession);
}

bool Objet_SessionXML::TesterNumeroOrdre(Chaine& AOrdre, bool AAuthentifie, bool AConsommer) {
  Chaine clair;
  try {
    // Once authenticated, only a whole frame under the session key is a
    // number: one in clear would pass the form-1 decoder unchanged.
    clair = AAuthentifie ? DecrypterTrameAESComplete(AOrdre, FCleAES)
                         : DecrypterSelonGenreCryptage(AOrdre, Chaine(), false, kFormeAES);
  } catch (const std::exception&) {
    // A length field or a body that does not read is a bad number.
    clair.clear();
  }
  // The server's own numbers are "L__" and filling.
  const size_t fin = clair.find(u"__");
  if (fin != Chaine::npos) clair.resize(fin);
  const uint32_t numero = _THttpChaine::StringToCardinal(clair);
  AOrdre = UIntToStr(numero);
  const uint32_t dernier = NumeroOrdreDansCommunication;
  const uint32_t fenetre = AAuthentifie ? 15 : 10;
  const bool valide = dernier < numero && numero < static_cast<uint32_t>(dernier + fenetre);
  if (valide && AConsommer) NumeroOrdreDansCommunication = numero;
  return valide;
}

Chaine Objet_SessionXML::NumeroOrdreSuivant(bool AAuthentifie) {
  ++NumeroOrdreDansCommunication;
  return CrypterSelonGenreCryptage(UIntToStr(NumeroOrdreDansCommunication), AAuthentifie ? FCleAES : Chaine(), false,
                                   kFormeAES);
}

Chaine Objet_SessionXML::Encadrer(const Chaine& ACorps, bool AAuthentifie) {
  return UIntToStr(NumeroSession) + u"__" + NumeroOrdreSuivant(AAuthentifie) + u"&&" + ACorps;
}

void Objet_SessionXML::Execute(IClientSessionXML& AClient, Chaine& AOrdre, Chaine& AReponse,
                               const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
                               const Chaine& AIdentifiantCAS, bool AAuthentificationCAS, const Chaine& AGenreCryptage,
                               const Chaine& AIDSaisie, const Chaine& AParametre, const Chaine& ANomFonction) {
  typeEvenementAccesSurSite evenement = E_A_AccesSurPagePublique;
  AErreur = HttpErreurRequete_Aucune;
  const auto refuser = [&](TypeHttpErreurRequete ACode) {
    AErreur = ACode;
    AReponse = SessionErreur->RenvoyerErreur(ACode);
    evenement = E_A_AccesSurPagePriveRefuse;
  };
  const auto executer = [&](const Chaine& AClair, bool AAuthentifie) {
    Chaine reponse;
    ExecuterUtilisateur(AClient, AClair, reponse, evenement, ACallBack, AErreur, AIdentifiantCAS,
                        AAuthentificationCAS, AIDSaisie, ANomFonction);
    reponse = CrypterSelonGenreCryptage(reponse, AAuthentifie ? FCleAES : Chaine(), false, kFormeLegere);
    ++NombreRequeteParvenu;
    AReponse = Encadrer(reponse, AAuthentifie);
  };

  if (NombreRequeteParvenu == 0) {
    AdresseIP = AClient.AdresseIP();
    const bool ordreValide = TesterNumeroOrdre(AOrdre, false, true);
    if (!FFabrique) throw Exception(u"Aucune fabrique de sessions utilisateur");
    AccesALaSessionUtilisateur = FFabrique->Creer(UIntToStr(NumeroSession), FCleAES, Challenge);
    // The user part keeps the challenge and draws the next ones.
    Challenge.clear();
    // The first request is always in the light form with the empty key,
    // whatever the browser announced.
    const Chaine clair = DecoderParametre(AParametre, Chaine(), u"");
    if (clair.empty() && !ordreValide)
      refuser(HttpErreurRequete_PageExpiree_4);
    else if (!ordreValide)
      refuser(HttpErreurRequete_PageExpiree_2);
    else if (clair.empty())
      refuser(HttpErreurRequete_PageExpiree_3);
    else
      executer(clair, false);
  } else if (!AccesALaSessionUtilisateur->EstAuthentifie() || EstLiberable() ||
             AccesALaSessionUtilisateur->LaSessionUtilisateurAExpire()) {
    // An authenticated user's session that ended serves nothing more: under
    // the empty key anyone could speak for that user.
    const bool terminee = AccesALaSessionUtilisateur->EstAuthentifie();
    const bool ordreValide = TesterNumeroOrdre(AOrdre, terminee, !terminee) && !terminee;
    const Chaine clair = terminee ? Chaine() : DecoderParametre(AParametre, Chaine(), u"");
    if (ordreValide && !clair.empty())
      executer(clair, false);
    else if (!ordreValide && clair.empty())
      refuser(HttpErreurRequete_PageExpiree_9);
    else if (ordreValide)
      refuser(HttpErreurRequete_PageExpiree_8);
    else
      refuser(HttpErreurRequete_PageExpiree_7);
  } else if (!TesterNumeroOrdre(AOrdre, true, true)) {
    refuser(HttpErreurRequete_PageExpiree_6);
  } else {
    const Chaine clair = DecoderParametre(AParametre, FCleAES, AGenreCryptage);
    if (clair.empty())
      refuser(HttpErreurRequete_PageExpiree_5);
    else
      executer(clair, true);
  }
  AClient.SignalerEvenement(evenement);
  DateDeDerniereRequete = Now();
  Recompter();
}

bool Objet_SessionXML::PreparerUtilisateur(Chaine& AOrdre, const Chaine& AGenreCryptage, const Chaine& AParametre,
                                           const Chaine& ANomFonction, Chaine& AClair) {
  // Execute's last case only: every other one refuses or logs in, in place.
  // Nothing is ended here (EstLiberable would end an idle session): Execute
  // ends it in its turn, and answers as it does.
  if (FEstLibre || NombreRequeteParvenu == 0 || !AccesALaSessionUtilisateur->EstAuthentifie() ||
      AccesALaSessionUtilisateur->LaSessionUtilisateurAExpire() ||
      SecondesEntre(Now(), DateDeDerniereRequete) > FTempsExpirationSessionEnSecondes ||
      !AccesALaSessionUtilisateur->ServiableSurFil(ANomFonction))
    return false;
  Chaine ordre = AOrdre;
  if (!TesterNumeroOrdre(ordre, true, false)) return false;
  AClair = DecoderParametre(AParametre, FCleAES, AGenreCryptage);
  if (AClair.empty()) return false;
  TesterNumeroOrdre(AOrdre, true, true);
  return true;
}

void Objet_SessionXML::ExecuterUtilisateur(IClientSessionXML& AClient, const Chaine& AClair, Chaine& AReponse,
                                           typeEvenementAccesSurSite& AEvenement,
                                           const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
                                           const Chaine& AIdentifiantCAS, bool AAuthentificationCAS,
                                           const Chaine& AIDSaisie, const Chaine& ANomFonction) {
  TClientDeLaRequete client(*AccesALaSessionUtilisateur, AClient);
  const TGardeSessionServie servie(NumeroSession);
  AccesALaSessionUtilisateur->Execute(AEvenement, ANomFonction, AReponse, ACallBack, AErreur, AIdentifiantCAS,
                                      AAuthentificationCAS, AIDSaisie, AClair);
}

void Objet_SessionXML::TerminerUtilisateur(IClientSessionXML& AClient, const Chaine& AReponseUtilisateur,
                                           typeEvenementAccesSurSite AEvenement, Chaine& AReponse) {
  const Chaine reponse = CrypterSelonGenreCryptage(AReponseUtilisateur, FCleAES, false, kFormeLegere);
  ++NombreRequeteParvenu;
  AReponse = Encadrer(reponse, true);
  AClient.SignalerEvenement(AEvenement);
  DateDeDerniereRequete = Now();
  Recompter();
}

bool Objet_SessionXML::EstLiberable() {
  if (FEstLibre) return true;
  const bool expiree = AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->LaSessionUtilisateurAExpire();
  if (!expiree && SecondesEntre(Now(), DateDeDerniereRequete) <= FTempsExpirationSessionEnSecondes) return false;
  const uint32_t utilisateur = RenvoyerNumeroAccesUtilisateur();
  if (utilisateur != 0) {
    const ISessionUtilisateurXML& u = *AccesALaSessionUtilisateur;
    TCustomJournal::EcrireDansJournal(
        u"Connexions", u"<Connexion D1=\"" + HeureCourte(DateDePremiereRequete) + u"\" D2=\"" +
                           HeureCourte(DateDeDerniereRequete) + u"\" E=\"" + IntToStr(u.GenreEspace()) + u"\" N=\"" +
                           UIntToStr(u.IdentAccesUtilisateur()) + u"\" S=\"" + UIntToStr(NumeroSession) + u"\" O=\"" +
                           UIntToStr(NombreRequeteParvenu) + u"\" P=\"" + UIntToStr(u.NombreChangementOnglet()) +
                           u"\"/>");
    FSessionADetruire = true;
  }
  FEstLibre = true;
  OublierDocuments();
  Recompter();
  if (FLogDeconnexionEvenement) {
    TDateTime derniere = DateDeDerniereRequete;
    // Very short sessions are reported as lasting 20 seconds more.
    if (SecondesEntre(derniere, DateDePremiereRequete) < 20) derniere += 20.0 / 86400.0;
    FLogDeconnexionEvenement(*this, DateDePremiereRequete, NombreRequeteParvenu, GenreEspace(), utilisateur,
                             derniere);
  }
  return true;
}

bool Objet_SessionXML::TesterLaValiditeDuNumeroOrdre(const Chaine& AOrdre) {
  if (!AccesALaSessionUtilisateur) return false;
  Chaine ordre = AOrdre;
  const bool valide = TesterNumeroOrdre(ordre, AccesALaSessionUtilisateur->EstAuthentifie(), false);
  return valide && !EstLiberable();
}

bool Objet_SessionXML::EstAuthentifie() const {
  return AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->EstAuthentifie();
}

TypeGenreEspace Objet_SessionXML::GenreEspace() const {
  return AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->GenreEspace() : Espace_Commun;
}

bool Objet_SessionXML::TransfertEnCours() const {
  return AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->TransfertEnCours();
}

uint32_t Objet_SessionXML::RenvoyerNumeroAccesUtilisateur() const {
  return AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->RenvoyerNumeroAccesUtilisateur() : 0;
}

void Objet_SessionXML::ProvoquerExpirationSessionUtilisateur() {
  if (AccesALaSessionUtilisateur) AccesALaSessionUtilisateur->ProvoquerExpiration();
}

uint32_t Objet_SessionXML::DeChiffrementNumeroRessource(const Chaine& AJeton, TypeHttpErreurRequete& AErreur) {
  return AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->DeChiffrementNumeroRessource(AJeton, AErreur) : 0;
}

Chaine Objet_SessionXML::InformationSurLASessionHTML() {
  if (EstLiberable()) return Chaine();
  // Clients choose these values: each stays one script string in the page.
  const auto valeur = [](ChaineVue AValeur) { return TBlackListServeurHttp::ChaineScript(AValeur); };
  const Chaine nomEspace = AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->RenvoyerNomEspace() : Chaine();
  const Chaine nomUtilisateur =
      AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->RenvoyerNomUtilisateur() : Chaine();
  return u"AjouterConnexion (" + nomEspace + u"," + valeur(nomUtilisateur) + u"," + valeur(AdresseIP) + u"," +
         valeur(DateHeure(DateDePremiereRequete)) + u"," + valeur(DateHeure(DateDeDerniereRequete)) + u"," +
         valeur(UIntToStr(NumeroSession)) + u"," + valeur(UIntToStr(NombreRequeteParvenu)) + u");\r\n";
}

void Objet_SessionXML::Recompter() {
  if (!FCompteur) return;
  const bool anonyme = !FEstLibre && !AdresseIP.empty() && RenvoyerNumeroAccesUtilisateur() == 0;
  if (!FCleComptee.empty() && (!anonyme || FCleComptee != AdresseIP)) {
    auto it = FCompteur->find(FCleComptee);
    if (it != FCompteur->end() && --it->second == 0) FCompteur->erase(it);
    FCleComptee.clear();
  }
  if (anonyme && FCleComptee.empty()) {
    ++(*FCompteur)[AdresseIP];
    FCleComptee = AdresseIP;
  }
}
