#include "web/SvcWConnexion.h"

#include "foundation/InformationApplication.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "http/BlackListServeurHttp.h"
#include "http/TraitementRequeteWsdl.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "shell/CustomJournal.h"
#include "shell/I_GestionParametresENT.h"
#include "web/RessourcesServiceWeb.h"

namespace {

constexpr char16_t kJournalEvenementWebSvcW[] = u"EvenementWeb";
constexpr char16_t kJournalTracesWebSvcW[] = u"TracesWeb";

const Chaine& Page401SvcW() {
  static const Chaine page =
      u"<HTML><HEAD><TITLE>401 Unauthorized</TITLE></HEAD><BODY><H1>401 Unauthorized</H1><P>The requested URL  is "
      u"unauthorized on this server.</P></BODY></HTML>\r\n";
  return page;
}

const Chaine& IndicationFormatDigestSvcW() {
  static const Chaine indication =
      u"Format : Digest username=<Ident>,realm=\"Web Services Viramel\",qop=\"auth\",algorithm=\"MD5\","
      u"uri=\"/IJvSvcWPage\",nonce=<Challenge>,nc=00000001,cnonce=<ChallengeClient>,opaque=<Opaque>,"
      u"response=<ChallengeRésolu>";
  return indication;
}

Chaine LongueurSvcW(const std::string& ACorps) { return IntToStr(static_cast<int64_t>(ACorps.size())); }

TCustomJournal* JournalActifSvcW(const Chaine& ANom) {
  TCustomJournal* journal = TCustomJournal::GetJournalParNom(ANom);
  return journal != nullptr && journal->GetActif() ? journal : nullptr;
}

}  // namespace

Chaine MessageRequeteInvalide(uint8_t AMotif) {
  switch (AMotif) {
    case 2: return LoadResString(rsServiceWebAlgorithmeInconnu);
    case 6: return LoadResString(rsServiceWebOpaquesDifferentes);
    case 7: return LoadResString(rsServiceWebCompteurNonceFaux);
    case 8: return LoadResString(rsServiceWebContentLengthManquant);
    default: return LoadResString(rsServiceWebRequeteInvalide);
  }
}

TSvcWConnexion::TSvcWConnexion(TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket)
    : TMkHttpConnection(AServeur, std::move(ASocket)) {
  static int32_t sNumero = 0;
  Nom = u"Client" + IntToStr(++sNumero);
}

TSvcWConnexion::~TSvcWConnexion() = default;

Chaine TSvcWConnexion::GetRelease() { return Chaine(); }

bool TSvcWConnexion::TracesActives() { return false; }

void TSvcWConnexion::SetMessageSuivi(const Chaine& AMessage) {
  SuiviConnexion = u"\"\", \"\", \"\", " + TBlackListServeurHttp::ChaineScript(AMessage.substr(0, 254));
}

void TSvcWConnexion::JournaliserEvenement() {
  TCustomJournal* journal = JournalActifSvcW(kJournalEvenementWebSvcW);
  if (journal != nullptr)
    journal->EcrireSiActif(
        LigneJournalEvenement(FormatDateTime(u"hh:nn:ss", Now()), PeerAddr(), Method, Path, Statut, SuiviConnexion));
  SuiviConnexion.clear();
}

void TSvcWConnexion::Tracer(bool AEntree, const Chaine& ATexte) {
  if (!TracesActives()) return;
  TCustomJournal* journal = JournalActifSvcW(kJournalTracesWebSvcW);
  if (journal == nullptr) return;
  journal->EcrireSiActif(Chaine(AEntree ? u"--> Entree" : u"<-- Sortie") + u" Heure : " +
                         FormatDateTime(u"hh:nn:ss", Now()) + u" IP : " + PeerAddr() + u" Identifiant :" + Nom +
                         u" Release : " + GetRelease());
  journal->EcrireSiActif(ATexte);
}

void TSvcWConnexion::TracerEntete() {
  if (!TracesActives()) return;
  Chaine lignes;
  for (const Chaine& ligne : RequestHeader) {
    // The credentials are the caller's secret: their value never reaches
    // a trace.
    const size_t deuxPoints = ligne.find(u':');
    if (deuxPoints != Chaine::npos && SameText(Trim(ChaineVue(ligne).substr(0, deuxPoints)), u"Authorization"))
      lignes += u" " + ligne.substr(0, deuxPoints + 1);
    else
      lignes += u" " + ligne;
  }
  Tracer(true, lignes);
}

void TSvcWConnexion::TracerCorps() {
  if (TracesActives()) Tracer(true, DepuisUtf8(Corps));
}

void TSvcWConnexion::Envoyer(const Chaine& ATexte) {
  Tracer(false, ATexte);
  CloseDelayed();
  const std::string octets = VersUtf8(ATexte);
  TConnexionTcp::Envoyer(octets);
  AnswerSent();
}

void TSvcWConnexion::RepondreDocument(const Chaine& ATexte, const Chaine& ATypeContenu) {
  const Chaine hote = HoteDeLaRequeteHttp(RequestHost, AdresseLocale(), PortLocal());
  Chaine texte = StringReplace(ATexte, u"{RequestHost}", hote, true, false);
  texte = StringReplace(texte, u"{DateCopyright}", u"2005", true, false);
  const std::string corps = VersUtf8(texte);
  Statut = 200;
  Envoyer(Version + u" 200 OK\r\nContent-Type: " + ATypeContenu + u" \r\nConnection: Close\r\nContent-Length: " +
          LongueurSvcW(corps) + u"\r\n\r\n" + texte);
  JournaliserEvenement();
}

void TSvcWConnexion::RepondreRequeteInvalide(uint8_t AMotif) {
  const Chaine corps = u"<HTML><HEAD><TITLE>400 Bad Request</TITLE></HEAD><BODY><H1>400 Bad Request</H1><P>" +
                       IndicationFormatDigestSvcW() + u"</P></BODY></HTML>\r\n";
  Statut = 400;
  SetMessageSuivi(MessageRequeteInvalide(AMotif));
  Envoyer(u"HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain; encoding=UTF-8\r\nContent-Length: " +
          LongueurSvcW(VersUtf8(corps)) + u"\r\nConnection: Close\r\n\r\n" + corps);
  JournaliserEvenement();
}

void TSvcWConnexion::RepondreInterdit(const Chaine& AMessage) {
  const Chaine corps = u"<HTML><HEAD><TITLE>403 Forbidden</TITLE></HEAD><BODY><H1>403 Forbidden</H1><P>" + AMessage +
                       u"</P></BODY></HTML>\r\n";
  Statut = 403;
  SetMessageSuivi(AMessage);
  Envoyer(u"HTTP/1.0 403 Forbidden\r\nContent-Type: text/plain; encoding=UTF-8\r\nContent-Length: " +
          LongueurSvcW(VersUtf8(corps)) + u"\r\nConnection: Close\r\n\r\n" + corps);
  JournaliserEvenement();
}

void TSvcWConnexion::DemanderBasic(const Chaine& ARealm) {
  Statut = 401;
  SetMessageSuivi(LoadResString(rsServiceWebDemandeBasic));
  Envoyer(u"HTTP/1.0 401 Unauthorized\r\nContent-Type: text/html\r\nContent-Length: " + LongueurSvcW(VersUtf8(Page401SvcW())) +
          u"\r\nConnection: Close\r\nWWW-Authenticate: Basic realm=\"" + ARealm + u"\"\r\n\r\n" + Page401SvcW());
  JournaliserEvenement();
}

void TSvcWConnexion::DemanderDigest(const Chaine& AChallenge, uint8_t AMotif) {
  Statut = 401;
  if (AMotif == 0)
    SetMessageSuivi(LoadResString(rsServiceWebDemandeDigestPremiere));
  else if (AMotif == 4)
    SetMessageSuivi(LoadResString(rsServiceWebDemandeDigestRedemande));
  else
    SetMessageSuivi(Format(LoadResString(rsServiceWebDemandeDigestMotif), {static_cast<int>(AMotif)}));
  Envoyer(Version + u" 401 Unauthorized\r\nContent-Type: text/html\r\nContent-Length: " +
          LongueurSvcW(VersUtf8(Page401SvcW())) + u"\r\nConnection: Close\r\nWWW-Authenticate: " + AChallenge + u"\r\n\r\n" +
          Page401SvcW());
  JournaliserEvenement();
}

TMkHttpServer::TClasseClient TVlmSvcWConnexion::Classe() {
  return [](TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket) {
    return std::make_shared<TVlmSvcWConnexion>(AServeur, std::move(ASocket));
  };
}

// The program's own version, whatever the registered information says.
Chaine TVlmSvcWConnexion::GetRelease() {
  return Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(Type_ProduitMorvaneKelsa::TronquerVersion(VersionProgramme(), 4),
                                                          u".", 0);
}

bool TVlmSvcWConnexion::TracesActives() {
  IPtr<IGestionParametresENT> parametres = GestionParametresENT();
  return parametres && parametres->GetLogTotalWebService();
}
