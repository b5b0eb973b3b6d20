#include "web/ClientCas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "foundation/ChaineComposee.h"
#include "foundation/ClientHttp.h"
#include "foundation/EchapperUrl.h"
#include "foundation/ExceptionWinhttp.h"
#include "foundation/FluxTexte.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/FuseauHoraire.h"
#include "platform/Guid.h"
#include "platform/RequetesHttp.h"
#include "shell/CustomJournal.h"
#include "shell/OptionsProduits.h"
#include "web/RessourcesClientCas.h"

MK_DEFINIR_CLASSE(TClientCas, TObject, nullptr)

namespace {

constexpr char16_t cEspaceProtocole10[] = u"urn:oasis:names:tc:SAML:1.0:protocol";
constexpr char16_t cEspaceProtocole20[] = u"urn:oasis:names:tc:SAML:2.0:protocol";
constexpr char16_t cEspaceAssertion10[] = u"urn:oasis:names:tc:SAML:1.0:assertion";
constexpr char16_t cEspaceAssertion20[] = u"urn:oasis:names:tc:SAML:2.0:assertion";

// A validated ticket is remembered this long: CAS tickets live seconds, so a
// ticket presented again after an hour is refused by the CAS server anyway.
constexpr auto cDureeMemoireTickets = std::chrono::hours(1);
// Clocks of two servers differ a little: an assertion is taken up to this
// long after its NotOnOrAfter.
constexpr double cToleranceHorloge = 60.0 / 86400.0;
// Largest answer read from the CAS server.
constexpr size_t cTailleMaxReponse = 4u * 1024u * 1024u;

// The sample answer the creation loads to check the XML library.
constexpr char cReponseEssai[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<SOAP-ENV:Header/><SOAP-ENV:Body>"
    "<Response xmlns=\"urn:oasis:names:tc:SAML:1.0:protocol\" "
    "xmlns:saml=\"urn:oasis:names:tc:SAML:1.0:assertion\" "
    "xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\" MajorVersion=\"1\" MinorVersion=\"1\">"
    "<Status><StatusCode Value=\"samlp:Success\"/></Status>"
    "</Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";

TFabriqueClientCas& FabriqueProgramme() {
  static TFabriqueClientCas fabrique;
  return fabrique;
}

Chaine Html(const Chaine& ATexte) { return FluxTexte::EchapperHtml(ATexte, false); }
Chaine HtmlAttribut(const Chaine& ATexte) { return FluxTexte::EchapperHtml(ATexte, true); }

// A value inside a double-quoted script string of a page: nothing in it may
// end the string, the script or the character-data section around it.
Chaine ChaineScript(const Chaine& ATexte) {
  Chaine resultat;
  for (const Char c : ATexte) {
    switch (c) {
      case u'\\': resultat += u"\\\\"; break;
      case u'"': resultat += u"\\\""; break;
      case u'\'': resultat += u"\\'"; break;
      case u'<': resultat += u"\\x3C"; break;
      case u'>': resultat += u"\\x3E"; break;
      case u'\r': resultat += u"\\r"; break;
      case u'\n': resultat += u"\\n"; break;
      default:
        if (c < 0x20 || c == 0x2028 || c == 0x2029)
          resultat += u"\\u" + IntToHex(c, 4);
        else
          resultat += c;
    }
  }
  return resultat;
}

// A text as an XPath literal, whatever quotes it holds.
Chaine LitteralXPath(const Chaine& ATexte) {
  if (ATexte.find(u'"') == Chaine::npos) return u"\"" + ATexte + u"\"";
  if (ATexte.find(u'\'') == Chaine::npos) return u"'" + ATexte + u"'";
  Chaine resultat = u"concat(";
  size_t debut = 0;
  for (;;) {
    const size_t guillemet = ATexte.find(u'"', debut);
    resultat += u"\"" + ATexte.substr(debut, guillemet - debut) + u"\"";
    if (guillemet == Chaine::npos) break;
    resultat += u", '\"', ";
    debut = guillemet + 1;
  }
  return resultat + u")";
}


// The head of every page: XHTML 1.0 (Transitional or Frameset), the two
// http-equiv metas, the viewport when asked, the title.
Chaine EnTetePage(bool AFrameset, bool AViewport, const Chaine& ATitre) {
  Chaine page = AFrameset ? Chaine(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                                   u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">\r\n")
                          : Chaine(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                   u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n");
  page += u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n";
  page += u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  page += u"<meta http-equiv=\"content-type\" content=\"application/xhtml+xml; charset=UTF-8\" />\r\n";
  if (AViewport)
    page += u"<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\" />\r\n";
  page += u"<title>" + Html(ATitre) + u"</title>\r\n";
  return page;
}

Chaine Script(const Chaine& ALignes) {
  return u"<script type=\"text/javascript\">\r\n//<![CDATA[\r\n" + ALignes + u"//]]>\r\n</script>\r\n";
}

// A page whose title and h1 are the same text, followed by ACorps (markup).
Chaine PageGenerique(const Chaine& ATitre, const Chaine& ACorps) {
  return EnTetePage(false, false, ATitre) + u"</head>\r\n<body>\r\n<h1>" + Html(ATitre) + u"</h1>\r\n" + ACorps +
         u"</body>\r\n</html>\r\n";
}

// A page moving the browser with a script.
Chaine PageScript(const Chaine& ATitre, const Chaine& ALignesScript) {
  return EnTetePage(false, false, ATitre) + Script(ALignesScript) + u"</head>\r\n<body>\r\n</body>\r\n</html>\r\n";
}

// The local time with milliseconds and its offset from UTC ("Z" when none).
Chaine InstantXml(TDateTime ALocale) {
  const TDateTime utc = FuseauHoraire::LocaleVersUTC(ALocale, FuseauHoraire::FuseauSysteme());
  const int64_t minutes = std::llround((ALocale - utc) * 1440.0);
  Chaine texte = FormatDateTime(u"yyyy-mm-dd\"T\"hh:nn:ss.zzz", ALocale);
  if (minutes == 0) return texte + u"Z";
  const int64_t absolues = minutes < 0 ? -minutes : minutes;
  return texte + (minutes < 0 ? u"-" : u"+") + Format(u"%.2d:%.2d", {absolues / 60, absolues % 60});
}

int32_t Nombre(ChaineVue ATexte, bool& AValide) {
  if (ATexte.empty() || ATexte.size() > 4) AValide = false;
  int32_t valeur = 0;
  for (const Char c : ATexte) {
    if (c < u'0' || c > u'9') {
      AValide = false;
      return 0;
    }
    valeur = valeur * 10 + (c - u'0');
  }
  return valeur;
}

// An XML Schema dateTime as a UTC date-time; a time without offset is UTC.
bool LireInstantXml(const Chaine& ATexte, TDateTime& AUtc) {
  const Chaine t = Trim(ATexte);
  if (t.size() < 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u'T' || t[13] != u':' || t[16] != u':') return false;
  bool valide = true;
  const int32_t annee = Nombre(ChaineVue(t).substr(0, 4), valide);
  const int32_t mois = Nombre(ChaineVue(t).substr(5, 2), valide);
  const int32_t jour = Nombre(ChaineVue(t).substr(8, 2), valide);
  const int32_t heure = Nombre(ChaineVue(t).substr(11, 2), valide);
  const int32_t minute = Nombre(ChaineVue(t).substr(14, 2), valide);
  const int32_t seconde = Nombre(ChaineVue(t).substr(17, 2), valide);
  size_t p = 19;
  if (p < t.size() && t[p] == u'.') {
    ++p;
    while (p < t.size() && t[p] >= u'0' && t[p] <= u'9') ++p;
  }
  int32_t decalage = 0;
  if (p < t.size()) {
    if (t[p] == u'Z' && p + 1 == t.size()) {
      p = t.size();
    } else if ((t[p] == u'+' || t[p] == u'-') && p + 6 == t.size() && t[p + 3] == u':') {
      decalage = Nombre(ChaineVue(t).substr(p + 1, 2), valide) * 60 + Nombre(ChaineVue(t).substr(p + 4, 2), valide);
      if (t[p] == u'-') decalage = -decalage;
    } else {
      return false;
    }
  }
  TDateTime date;
  TDateTime heures;
  if (!valide || !TryEncodeDate(annee, mois, jour, date) || !TryEncodeTime(heure, minute, seconde, 0, heures))
    return false;
  AUtc = date + heures - decalage / 1440.0;
  return true;
}

// "dd/mm/yyyy" or "yyyy-mm-dd" (day and month on one or two digits).
bool LireDate(const Chaine& ATexte, Char ASeparateur, bool AJourDabord, TDateTime& ADate) {
  const size_t premier = ATexte.find(ASeparateur);
  const size_t second = premier == Chaine::npos ? Chaine::npos : ATexte.find(ASeparateur, premier + 1);
  if (second == Chaine::npos || ATexte.find(ASeparateur, second + 1) != Chaine::npos) return false;
  bool valide = true;
  const int32_t a = Nombre(ChaineVue(ATexte).substr(0, premier), valide);
  const int32_t b = Nombre(ChaineVue(ATexte).substr(premier + 1, second - premier - 1), valide);
  const ChaineVue dernier = ChaineVue(ATexte).substr(second + 1);
  const int32_t c = Nombre(dernier, valide);
  if (!valide) return false;
  if (AJourDabord) return dernier.size() == 4 && TryEncodeDate(c, b, a, ADate);
  return premier == 4 && TryEncodeDate(a, b, c, ADate);
}

Chaine TexteNoeud(const TNoeudXml& ANoeud) { return ANoeud ? ANoeud.ValeurNoeud() : Chaine(); }

}  // namespace

// ---------------------------------------------------------------------------
// The validation of one ticket: a request of the asynchronous HTTP session,
// whose worker thread only stores what comes and posts the end to the main
// loop, where the answer is read and the suite called.

class TValidationTicketCas final : public IRecepteurHttp, public std::enable_shared_from_this<TValidationTicketCas> {
 public:
  TValidationTicketCas(TClientCas* AClient, Chaine AIdRequete, Chaine AService, TSuiteValidationCas ASuite)
      : FClient(AClient), FIdRequete(std::move(AIdRequete)), FService(std::move(AService)), FSuite(std::move(ASuite)) {}
  ~TValidationTicketCas() { Arreter(); }
  TValidationTicketCas(const TValidationTicketCas&) = delete;
  TValidationTicketCas& operator=(const TValidationTicketCas&) = delete;

  void Demarrer(const Chaine& AUrl, const std::string& ACorps, const std::string& AAutorites) {
    TComposantsUrlHttp url;
    if (!DecomposerUrlHttp(AUrl, url)) throw EExceptionWinhttp(DerniereErreurHttp());
    FConnexion = ConnecterHttp(TSingletonSessionWinHttp::GetSession(true), url.NomServeur, url.Port);
    if (FConnexion == nullptr) throw EExceptionWinhttp(DerniereErreurHttp());
    FRequete = OuvrirRequeteHttp(FConnexion, u"POST", url.Chemin + url.Extra, url.Https);
    if (FRequete == nullptr) throw EExceptionWinhttp(DerniereErreurHttp());
    if (!AAutorites.empty() && !DefinirAutoritesHttp(FRequete, AAutorites))
      throw EExceptionWinhttp(DerniereErreurHttp());
    if (!EnvoyerRequeteHttp(FRequete, reinterpret_cast<const uint8_t*>(ACorps.data()), ACorps.size(),
                            u"Content-Type: application/xml; charset=\"utf-8\"", this))
      throw EExceptionWinhttp(DerniereErreurHttp());
  }

  // Stops the exchange; its thread is gone when this returns.
  void Arreter() {
    if (FRequete != nullptr) FermerRequeteHttp(FRequete);
    FRequete = nullptr;
    if (FConnexion != nullptr) FermerConnexionHttp(FConnexion);
    FConnexion = nullptr;
  }

  // On the main loop, once the worker is done.
  void Terminer() {
    TDocumentXml reponse;
    std::exception_ptr erreur;
    try {
      reponse = LireReponse();
    } catch (...) {
      erreur = std::current_exception();
    }
    Arreter();
    TSuiteValidationCas suite = std::move(FSuite);
    // The client lets go of this validation: the caller's suite runs last.
    const std::shared_ptr<TValidationTicketCas> garde = shared_from_this();
    FClient->ValidationTerminee(this);
    if (suite) suite(reponse, erreur);
  }

  // IRecepteurHttp, from the worker thread.
  void DonneesRecues(const uint8_t* AOctets, size_t ATaille) override {
    if (FOctets.size() + ATaille > cTailleMaxReponse) throw std::length_error("réponse CAS trop volumineuse");
    FOctets.append(reinterpret_cast<const char*>(AOctets), ATaille);
  }
  void EchangeTermine() noexcept override { Signaler(false, TResultatAsynchroneHttp{}); }
  void EchangeEchoue(const TResultatAsynchroneHttp& AResultat) noexcept override { Signaler(true, AResultat); }

 private:
  void Signaler(bool AErreur, const TResultatAsynchroneHttp& AResultat) noexcept {
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FErreur = AErreur;
      FResultat = AResultat;
    }
    try {
      std::weak_ptr<TValidationTicketCas> faible = weak_from_this();
      PosterSurThreadPrincipal([faible]() {
        if (const std::shared_ptr<TValidationTicketCas> validation = faible.lock()) validation->Terminer();
      });
    } catch (...) {
      // Without memory to post, the validation is never answered; its
      // browser gives up. Nothing may leave the worker's callback.
    }
  }

  TDocumentXml LireReponse() {
    bool erreur;
    TResultatAsynchroneHttp resultat;
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      erreur = FErreur;
      resultat = FResultat;
    }
    if (erreur) throw EExceptionWinhttp(resultat.dwError);
    Chaine code;
    Chaine texte;
    LireEnteteHttp(FRequete, kNiveauEnteteCodeStatut, code, 32);
    LireEnteteHttp(FRequete, kNiveauEnteteTexteStatut, texte, 500);
    if (code != u"200") throw Exception(Format(LoadResString(rsClientCasErreurServeur), {code, texte}));
    TDocumentXml reponse = TClientCas::ChargerReponseSaml(FOctets);
    TClientCas::VerifierConditionsSaml(reponse, FIdRequete, FService, Now());
    return reponse;
  }

  TClientCas* FClient;
  Chaine FIdRequete;
  Chaine FService;
  TSuiteValidationCas FSuite;
  TConnexionHttp* FConnexion = nullptr;
  TRequeteSystemeHttp* FRequete = nullptr;
  // Written by the worker until it signals the end.
  std::string FOctets;
  std::mutex FVerrou;
  bool FErreur = false;
  TResultatAsynchroneHttp FResultat;
};

// ---------------------------------------------------------------------------
// TClientCas

void TClientCas::DefinirFabrique(TFabriqueClientCas AFabrique) { FabriqueProgramme() = std::move(AFabrique); }
const TFabriqueClientCas& TClientCas::Fabrique() { return FabriqueProgramme(); }

TClientCas::TClientCas(const TypeParamAuthCas& AParamAuthCas, TCustomJournal* AJournal) : FJournal(AJournal) {
  try {
    const TDocumentXml essai = ChargerReponseSaml(cReponseEssai);
    if (!essai.Noeud().SelectionnerNoeud(u"//samlp:StatusCode/@Value")) throw Exception(Chaine());
  } catch (const std::exception&) {
    throw Exception(LoadResString(rsClientCasBibliothequeXml) + u"\r\n" +
                    LoadResString(rsClientCasBibliothequeXmlMiseAJour));
  }
  if (AParamAuthCas.UrlServeurCas.empty()) throw Exception(LoadResString(rsClientCasUrlServeurAbsente));
  if (AParamAuthCas.UrlClientCas.empty()) throw Exception(LoadResString(rsClientCasUrlClientIncorrecte));
  VerifierSchemaServeur(AParamAuthCas.UrlServeurCas);
  FParamAuthCas = AParamAuthCas;
  for (int profil = 0; profil < cNombreProfilsCas; ++profil)
    for (const Chaine& valeur : FParamAuthCas.FiltresCategories[static_cast<size_t>(profil)])
      FProfilsParCategorie[valeur].Inclure(static_cast<TypeProfilUtilisateurCas>(profil));
}

TClientCas::~TClientCas() {
  // Their threads end here; the ends they may have posted find them gone.
  const std::vector<std::shared_ptr<TValidationTicketCas>> validations = std::move(FValidations);
  for (const auto& validation : validations) validation->Arreter();
}

void TClientCas::VerifierSchemaServeur(const Chaine& AUrl) {
  const Chaine debut = LowerCase(AUrl.substr(0, 8));
  if (debut == u"https://") return;
  if (debut.starts_with(u"http://") && GOptionsCommunProduitsServeurHttp.AutoriserServeurCasHttp) return;
  throw Exception(Format(LoadResString(rsClientCasUrlServeurNonHttps), {AUrl}));
}

Chaine TClientCas::ExtraireTicketCas(Chaine& AUrl) {
  size_t position = AUrl.find(u"?ticket=");
  if (position == Chaine::npos) position = AUrl.find(u"&ticket=");
  if (position == Chaine::npos) return Chaine();
  Chaine ticket = AUrl.substr(position + 8);
  AUrl.resize(position);
  return ticket;
}

std::string TClientCas::CorpsRequeteValidation(const Chaine& ATicket, const Chaine& AIdRequete,
                                               const Chaine& AInstant) {
  // The ticket comes from the browser's URL: escaped, it can only be a
  // ticket, never markup of the request.
  const Chaine corps = Format(
      u"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
      u"  <SOAP-ENV:Header/>\r\n"
      u"  <SOAP-ENV:Body>\r\n"
      u"    <samlp:Request xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\"\r\n"
      u"                   MajorVersion=\"1\"\r\n"
      u"                   MinorVersion=\"1\"\r\n"
      u"                   RequestID=\"%0:s\"\r\n"
      u"                   IssueInstant=\"%1:s\">\r\n"
      u"      <samlp:AssertionArtifact>%2:s</samlp:AssertionArtifact>\r\n"
      u"    </samlp:Request>\r\n"
      u"  </SOAP-ENV:Body>\r\n"
      u"</SOAP-ENV:Envelope>\r\n",
      {HtmlAttribut(AIdRequete), HtmlAttribut(AInstant), HtmlAttribut(ATicket)});
  return VersUtf8(corps);
}

void TClientCas::ValiderTicketCas(const Chaine& ATicket, const Chaine& ACheminService, TSuiteValidationCas ASuite) {
  const auto maintenant = std::chrono::steady_clock::now();
  for (auto it = FTicketsValides.begin(); it != FTicketsValides.end();)
    it = maintenant - it->second > cDureeMemoireTickets ? FTicketsValides.erase(it) : std::next(it);
  if (FTicketsValides.contains(ATicket)) throw Exception(LoadResString(rsClientCasTicketDejaValide));

  Chaine url = Type_ParamAuthCas::URLValidationCAS(FParamAuthCas, ACheminService);
  if (FParamAuthCas.ModePremiereConnexion == mpcChercherParIdProduit) {
    const Chaine uai = NumeroEtablissement();
    if (uai.empty()) throw Exception(LoadResString(rsClientCasNumeroUaiAbsent));
    url += u"&CODE_ETABLISSEMENT=" + Stockage::EncoderUrl(uai);
  }
  VerifierSchemaServeur(url);
  std::string autorites;
  const Chaine& fichierAutorites = GOptionsCommunProduitsServeurHttp.AutoritesServeurCas;
  if (!fichierAutorites.empty()) {
    std::ifstream fichier(VersUtf8(fichierAutorites), std::ios::binary);
    autorites.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    if (autorites.empty()) throw Exception(Format(LoadResString(rsClientCasAutoritesIllisibles), {fichierAutorites}));
  }

  const Chaine idRequete = GUIDToString(NouveauGUID());
  const std::string corps = CorpsRequeteValidation(ATicket, idRequete, InstantXml(Now()));
  auto validation = std::make_shared<TValidationTicketCas>(this, idRequete, FParamAuthCas.UrlClientCas + ACheminService,
                                                           std::move(ASuite));
  validation->Demarrer(url, corps, autorites);
  // Sent: the ticket is spent, whatever the CAS server answers.
  FTicketsValides[ATicket] = maintenant;
  FValidations.push_back(std::move(validation));
}

void TClientCas::ValidationTerminee(TValidationTicketCas* AValidation) {
  std::erase_if(FValidations, [AValidation](const auto& AElement) { return AElement.get() == AValidation; });
}

TDocumentXml TClientCas::ChargerReponseSaml(std::string_view AOctets) {
  const TDocumentXml document = TDocumentXml::Creer();
  try {
    document.ChargerOctets(AOctets);
  } catch (const EXMLDocError&) {
    throw Exception(LoadResString(rsClientCasFormatSaml));
  }
  const Chaine premiere = u"(//*[name()=\"Response\"])[1]";
  if (!document.Noeud().SelectionnerNoeud(premiere)) throw Exception(LoadResString(rsClientCasFormatSaml));
  auto dansEspace = [&](const char16_t* AEspace) {
    return static_cast<bool>(
        document.Noeud().SelectionnerNoeud(premiere + u"[namespace-uri()=\"" + Chaine(AEspace) + u"\"]"));
  };
  if (dansEspace(cEspaceProtocole10))
    document.DefinirEspacesSelection({{u"saml", cEspaceAssertion10}, {u"samlp", cEspaceProtocole10}});
  else if (dansEspace(cEspaceProtocole20))
    document.DefinirEspacesSelection({{u"saml", cEspaceAssertion20}, {u"samlp", cEspaceProtocole20}});
  else
    throw Exception(LoadResString(rsClientCasFormatSaml));
  return document;
}

void TClientCas::VerifierConditionsSaml(const TDocumentXml& AReponse, const Chaine& AIdRequete,
                                        const Chaine& AService, TDateTime AMaintenant) {
  const TNoeudXml racine = AReponse.Noeud();
  const TNoeudXml reponse = racine.SelectionnerNoeud(u"(//*[name()=\"Response\"])[1]");
  Chaine valeur;
  if (reponse.LireAttribut(u"InResponseTo", valeur) && valeur != AIdRequete)
    throw Exception(Format(LoadResString(rsClientCasInResponseTo), {valeur}));
  if (reponse.LireAttribut(u"Recipient", valeur) && valeur != AService)
    throw Exception(Format(LoadResString(rsClientCasRecipient), {valeur}));
  // Each restriction names the services the assertion is for: ours must be
  // among them.
  for (const TNoeudXml& restriction : racine.SelectionnerNoeuds(u"//saml:AudienceRestrictionCondition")) {
    const std::vector<TNoeudXml> audiences = restriction.SelectionnerNoeuds(u"saml:Audience");
    if (audiences.empty()) continue;
    bool trouvee = false;
    for (const TNoeudXml& audience : audiences) trouvee = trouvee || Trim(audience.Texte()) == AService;
    if (!trouvee) throw Exception(Format(LoadResString(rsClientCasAudience), {Trim(audiences.front().Texte())}));
  }
  const TDateTime maintenantUtc = FuseauHoraire::LocaleVersUTC(AMaintenant, FuseauHoraire::FuseauSysteme());
  for (const TNoeudXml& limite : racine.SelectionnerNoeuds(u"//saml:Conditions/@NotOnOrAfter")) {
    TDateTime utc;
    if (!LireInstantXml(limite.ValeurNoeud(), utc))
      throw Exception(Format(LoadResString(rsClientCasDateIllisible), {limite.ValeurNoeud()}));
    if (maintenantUtc >= utc + cToleranceHorloge)
      throw Exception(Format(LoadResString(rsClientCasExpiree), {limite.ValeurNoeud()}));
  }
}

Chaine TClientCas::VerifierSuccesEtIdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService) {
  try {
    const TNoeudXml racine = AReponse.Noeud();
    const TNoeudXml statut = racine.SelectionnerNoeud(u"//samlp:StatusCode/@Value");
    // An answer that says nothing of its status is no success.
    if (!statut) throw Exception(LoadResString(rsClientCasStatutAbsent));
    const Chaine code = statut.ValeurNoeud();
    const bool succes = code.size() >= 7 && SameText(ChaineVue(code).substr(code.size() - 7), u"Success");
    if (!succes) {
      const TNoeudXml message = racine.SelectionnerNoeud(u"//samlp:StatusMessage/text()");
      if (message) {
        const Chaine texte = message.ValeurNoeud();
        throw Exception(Format(LoadResString(rsClientCasRejetMotif), {texte.empty() ? code : texte}));
      }
      throw Exception(Format(LoadResString(rsClientCasRejetCode), {code}));
    }
    return IdentifierUtilisateur(AReponse, ACheminService);
  } catch (const std::exception&) {
    Journaliser(LoadResString(rsClientCasEchecAuthentification) + AReponse.Xml());
    throw;
  }
}

bool TClientCas::RedirigerVersServeurCasSiNecessaire(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                                     const Chaine& ATitre) {
  const Chaine service = AConnexion.Params.empty() ? AConnexion.Chemin : AConnexion.Chemin + u"?" + AConnexion.Params;
  if (!FParamAuthCas.ActiverAuth) return false;
  Chaine valeur;
  AConnexion.LireChampFormulaire(u"doubleauth", false, valeur);
  if (!valeur.empty()) return false;
  if (FParamAuthCas.LoginDirect) {
    AConnexion.LireChampFormulaire(u"login", false, valeur);
    if (valeur == u"true") return false;
  }
  AReponse.Ok();
  const bool xhtml = AConnexion.Accept.find(u"application/xhtml+xml") != Chaine::npos;
  AReponse.TypeMime = xhtml ? Chaine(u"application/xhtml+xml") : Chaine(u"text/html");
  AReponse.Charset = u"utf-8";
  if (!FErreurServeur.empty())
    AReponse.Corps = PageGenerique(LoadResString(rsClientCasServeurArrete), u"<p>" + Html(FErreurServeur) + u"</p>\r\n");
  else
    AReponse.Corps = PageFrameset(service, ATitre);
  return true;
}

// ---- Attributes

Chaine TClientCas::LireAttribut(const TDocumentXml& AReponse, TypeAttributUtilisateurCas AAttribut, bool ARequis) {
  const Chaine& nom = FParamAuthCas.NomsAttributs[AAttribut];
  const TNoeudXml valeur = AReponse.Noeud().SelectionnerNoeud(u"//saml:Attribute[@AttributeName=" + LitteralXPath(nom) +
                                                              u"]/saml:AttributeValue/text()");
  if (!valeur && ARequis) ErreurAttributManquant(AReponse, nom);
  return TexteNoeud(valeur);
}

std::vector<Chaine> TClientCas::NomsAttributs(const TDocumentXml& AReponse) {
  std::vector<Chaine> noms;
  for (const TNoeudXml& nom : AReponse.Noeud().SelectionnerNoeuds(u"//saml:Attribute/@AttributeName"))
    noms.push_back(nom.ValeurNoeud());
  return noms;
}

void TClientCas::ErreurAttributManquant(const TDocumentXml& AReponse, const Chaine& ANomAttribut) {
  const std::vector<Chaine> noms = NomsAttributs(AReponse);
  Chaine description;
  if (noms.empty()) {
    description = LoadResString(rsClientCasAucunAttribut);
  } else {
    TypeChaineComposee composee;
    composee.Initialiser(LoadResString(rsClientCasUnAttribut), LoadResString(rsClientCasDeuxAttributs),
                         LoadResString(rsClientCasNAttributs));
    for (const Chaine& nom : noms) composee.Ajouter(nom);
    description = composee.Resultat();
  }
  throw Exception(Format(LoadResString(rsClientCasAttributManquant), {ANomAttribut}) + u" " + description);
}

Chaine TClientCas::IdentifiantCas(const TDocumentXml& AReponse) {
  if (FParamAuthCas.UtiliserAttributLogin) return LireAttribut(AReponse, aucLogin, true);
  const TNoeudXml identifiant = AReponse.Noeud().SelectionnerNoeud(u"//saml:Subject/saml:NameIdentifier/text()");
  if (!identifiant || identifiant.ValeurNoeud().empty())
    throw Exception(LoadResString(rsClientCasIdentifiantIntrouvable));
  return identifiant.ValeurNoeud();
}

TypeProfilsUtilisateurCas TClientCas::ProfilsDesCategories(const TDocumentXml& AReponse) {
  const Chaine& nom = FParamAuthCas.NomsAttributs[aucCategories];
  const Chaine attribut = u"//saml:Attribute[@AttributeName=" + LitteralXPath(nom) + u"]";
  if (!AReponse.Noeud().SelectionnerNoeud(attribut)) ErreurAttributManquant(AReponse, nom);
  TypeProfilsUtilisateurCas profils;
  Chaine valeurs;
  // A CAS server may also repeat the attribute, one value each: all count.
  for (const TNoeudXml& valeur : AReponse.Noeud().SelectionnerNoeuds(attribut + u"/saml:AttributeValue/text()")) {
    const Chaine texte = valeur.ValeurNoeud();
    if (!valeurs.empty()) valeurs += u", ";
    valeurs += u"\"" + texte + u"\"";
    const auto trouve = FProfilsParCategorie.find(texte);
    if (trouve != FProfilsParCategorie.end()) profils = profils + trouve->second;
  }
  if (profils.EstVide()) throw Exception(Format(LoadResString(rsClientCasAucunEspace), {nom, valeurs}));
  return profils;
}

Chaine TClientCas::AttributNom(const TDocumentXml& AReponse) { return LireAttribut(AReponse, aucNom, true); }
Chaine TClientCas::AttributPrenom(const TDocumentXml& AReponse) { return LireAttribut(AReponse, aucPrenom, true); }
Chaine TClientCas::AttributCodePostal(const TDocumentXml& AReponse) {
  return LireAttribut(AReponse, aucCodePostal, false);
}
Chaine TClientCas::AttributIdProduit(const TDocumentXml& AReponse) { return LireAttribut(AReponse, aucIdProduit, true); }

TDateTime TClientCas::AttributDateNaissance(const TDocumentXml& AReponse) {
  const Chaine valeur = LireAttribut(AReponse, aucDateNaissance, false);
  if (valeur.empty()) return 0;
  const Chaine texte = valeur.substr(0, 10);
  TDateTime date;
  if (LireDate(texte, u'/', true, date) || LireDate(texte, u'-', false, date)) return date;
  bool chiffres = texte.size() == 8;
  for (const Char c : texte) chiffres = chiffres && c >= u'0' && c <= u'9';
  if (chiffres && LireDate(texte.substr(0, 4) + u"-" + texte.substr(4, 2) + u"-" + texte.substr(6, 2), u'-', false, date))
    return date;
  throw Exception(LoadResString(rsClientCasFormatDateNaissance));
}

TypeIdentiteCas TClientCas::LireIdentite(const TDocumentXml& AReponse) {
  TypeIdentiteCas identite;
  identite.Identifiant = IdentifiantCas(AReponse);
  identite.Profils = ProfilsDesCategories(AReponse);
  identite.Nom = AttributNom(AReponse);
  identite.Prenom = AttributPrenom(AReponse);
  identite.DateNaissance = AttributDateNaissance(AReponse);
  identite.CodePostal = AttributCodePostal(AReponse);
  return identite;
}

// ---- Pages

Chaine TClientCas::PageFrameset(const Chaine& ACheminService, const Chaine& ATitre) {
  const Chaine attendue = FParamAuthCas.UrlPublique + ACheminService;
  Chaine page = EnTetePage(true, ACheminService.find(u"mobile") != Chaine::npos, ATitre);
  page += Script(u"var lAttendue=\"" + ChaineScript(attendue) + u"\";\r\nif (location.href != lAttendue) {\r\n" +
                 u"  location.href = lAttendue;\r\n}\r\n");
  page += u"</head>\r\n";
  page += u"<frameset id=\"Cadres\" rows=\"0,0,*\" framespacing=\"0\" frameborder=\"0\">\r\n";
  const Chaine blank = HtmlAttribut(FParamAuthCas.UrlClientCas + u"/blank");
  auto cadre = [](const Chaine& ANom, const Chaine& ADefilement, const Chaine& ASource) {
    return u"<frame name=\"" + ANom + u"\" src=\"" + ASource + u"\" scrolling=\"" + ADefilement +
           u"\" noresize=\"noresize\" marginwidth=\"0\" marginheight=\"0\" frameborder=\"0\" />\r\n";
  };
  page += cadre(u"init", u"no", blank);
  page += cadre(u"ajax", u"yes", blank);
  page += cadre(u"authcas", u"yes",
                HtmlAttribut(Type_ParamAuthCas::URLAuthentificationCAS(FParamAuthCas, ACheminService)));
  page += u"</frameset>\r\n</html>\r\n";
  return page;
}

Chaine TClientCas::PageAuthentificationReussie(const Chaine& AJeton, const Chaine& ANomEspace, bool AMobile) {
  const Chaine publique = ChaineScript(FParamAuthCas.UrlPublique);
  return PageScript(LoadResString(rsClientCasTitreReussite),
                    u"parent.frames[0].name = \"" + ChaineScript(AJeton) + u"\";\r\n" +
                        u"parent.frames[0].location = \"" + publique + u"/espaceent\";\r\n" +
                        u"parent.frames[1].location = \"" + publique + u"/connexionent?espace=" +
                        ChaineScript(ANomEspace) + u"&redimcadres=true&mobile=" +
                        (AMobile ? u"true" : u"false") + u"\";\r\n");
}

Chaine TClientCas::PageDoubleAuthentification(const Chaine& ACheminPage, const Chaine& AIdentiteCas) {
  return PageScript(LoadResString(rsClientCasTitreDoubleAuthentification),
                    u"parent.frames[1].location = \"" + ChaineScript(FParamAuthCas.UrlPublique) + u"/" +
                        ChaineScript(ACheminPage) + u"?doubleauth=" + ChaineScript(Stockage::EchapperUrlFormulaire(AIdentiteCas)) +
                        u"&redimcadres=true\";\r\n");
}

Chaine TClientCas::PageErreur(const Chaine& AMessage) {
  Journaliser(u"[" + ClassName() + u"] " + AMessage);
  return PageGenerique(Format(LoadResString(rsClientCasTitreErreur), {FParamAuthCas.UrlServeurCas}),
                       u"<p>" + Html(AMessage) + u"</p>\r\n");
}

Chaine TClientCas::PageAccueil(const Chaine& ACheminService) {
  return PageGenerique(
      Format(LoadResString(rsClientCasTitreAccueil), {FParamAuthCas.UrlServeurCas}),
      u"<p><a href=\"" + HtmlAttribut(Type_ParamAuthCas::URLAuthentificationCAS(FParamAuthCas, ACheminService)) +
          u"\">" + Html(LoadResString(rsClientCasLienAuthentification)) + u"</a></p>\r\n<p><a href=\"" +
          HtmlAttribut(Type_ParamAuthCas::URLDeconnexionCAS(FParamAuthCas)) + u"\">" +
          Html(LoadResString(rsClientCasLienDeconnexion)) + u"</a> " +
          Html(LoadResString(rsClientCasExplicationDeconnexion)) + u"</p>\r\n");
}

Chaine TClientCas::PageEcho(const Chaine& AChemin) {
  return PageGenerique(LoadResString(rsClientCasTitreEcho), u"<p>" + Html(AChemin) + u"</p>\r\n");
}

Chaine TClientCas::PageDebogage(const Chaine& ATicket, const TDocumentXml& AReponse) {
  auto cellule = [](const Chaine& AValeur) { return AValeur.empty() ? Chaine(u" ") : AValeur; };
  auto ligne = [&](const Chaine& AEntete, const Chaine& AValeur) {
    return u"<tr><th align=\"left\">" + Html(AEntete) + u"</th><td>" + cellule(AValeur) + u"</td></tr>\r\n";
  };
  // An error replaces the value it prevented.
  auto valeur = [](const std::function<Chaine()>& ALire) {
    try {
      return ALire();
    } catch (const std::exception& e) {
      return Html(MessageException(e));
    }
  };
  Chaine table = u"<table>\r\n";
  table += ligne(LoadResString(rsClientCasDebogageTicket), Html(ATicket));
  table += ligne(LoadResString(rsClientCasDebogageIdentifiant), valeur([&] { return Html(IdentifiantCas(AReponse)); }));
  Chaine attributs;
  for (const Chaine& nom : NomsAttributs(AReponse)) attributs += (attributs.empty() ? u"" : u"<br />") + Html(nom);
  table += ligne(LoadResString(rsClientCasDebogageAttributs), attributs);
  switch (FParamAuthCas.ModePremiereConnexion) {
    case mpcChercherParIdentite:
      table += ligne(LoadResString(rsClientCasDebogageEspaces), valeur([&] {
                       Chaine espaces;
                       const TypeProfilsUtilisateurCas profils = ProfilsDesCategories(AReponse);
                       for (int profil = 0; profil < cNombreProfilsCas; ++profil)
                         if (profils.Contient(static_cast<TypeProfilUtilisateurCas>(profil)))
                           espaces += (espaces.empty() ? u"" : u"<br />") +
                                      Html(Type_ParamAuthCas::LibelleProfil(static_cast<TypeProfilUtilisateurCas>(profil)));
                       return espaces;
                     }));
      break;
    case mpcChercherParIdProduit:
      table += ligne(Format(u"%s :", {FParamAuthCas.NomsAttributs[aucIdProduit]}),
                     valeur([&] { return Html(AttributIdProduit(AReponse)); }));
      break;
    default:
      table += ligne(u" ", u" ");
      break;
  }
  table += u"</table>\r\n";
  return PageGenerique(LoadResString(rsClientCasTitreDebogage),
                       table + u"<hr />\r\n<h2>" + Html(LoadResString(rsClientCasDebogageReponse)) + u"</h2>\r\n<p>" +
                           Html(AReponse.Xml()) + u"</p>\r\n");
}

void TClientCas::SetErreurServeur(const Chaine& ATexte) {
  Journaliser(u"[" + ClassName() + u"] " + ATexte);
  FErreurServeur = ATexte;
}

void TClientCas::Journaliser(const Chaine& ATexte) {
  if (FJournal) FJournal->EcrireSiActif(ATexte);
}
