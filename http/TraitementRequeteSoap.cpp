#include "http/TraitementRequeteSoap.h"

#include <exception>
#include <string>

#include "http/InvocateurSoap.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace {

constexpr ChaineVue kFormatFauteSoap =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    u"<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
    u"  <soapenv:Body>\r\n"
    u"    <soapenv:Fault>\r\n"
    u"      <faultcode>soapenv:Server</faultcode>\r\n"
    u"      <faultstring>%s</faultstring>\r\n"
    u"    </soapenv:Fault>\r\n"
    u"  </soapenv:Body>\r\n"
    u"</soapenv:Envelope>";

// The characters XML 1.0 admits: tab, line feed, carriage return, and the
// rest from U+0020 on, except lone surrogates, U+FFFE and U+FFFF.
Chaine TexteFauteSoap(const Chaine& AMessage) {
  Chaine texte;
  texte.reserve(AMessage.size());
  for (size_t i = 0; i < AMessage.size(); ++i) {
    const Char c = AMessage[i];
    if (c == u'&') {
      texte += u"&amp;";
    } else if (c == u'<') {
      texte += u"&lt;";
    } else if (c == u'>') {
      texte += u"&gt;";
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < AMessage.size() && AMessage[i + 1] >= 0xDC00 &&
               AMessage[i + 1] <= 0xDFFF) {
      texte += c;
      texte += AMessage[++i];
    } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
               c == 0xFFFF) {
      texte += u'\xFFFD';
    } else {
      texte += c;
    }
  }
  return texte;
}

Chaine EnveloppeFauteSoap(const Chaine& AMessage) { return Format(kFormatFauteSoap, {TexteFauteSoap(AMessage)}); }

// The action of a SOAP 1.2 request: what follows action=" in its
// Content-Type, up to the next double quote.
Chaine ActionDuTypeContenuSoap(const Chaine& ATypeContenu) {
  const ChaineVue marque = u"action=\"";
  const size_t position = ATypeContenu.find(marque);
  if (position == Chaine::npos) return Chaine();
  const size_t debut = position + marque.size();
  const size_t fin = ATypeContenu.find(u'"', debut);
  return ATypeContenu.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
}

// The value of the SOAPAction header line; false when the request has none
// (an empty value is still an action).
bool EnteteActionSoap(const TMkConnexionHttp& AConnexion, Chaine& AAction) {
  const ChaineVue nom = u"SOAPAction";
  for (const Chaine& ligne : AConnexion.LignesEntete) {
    if (ligne.size() <= nom.size() || ligne[nom.size()] != u':' || !SameText(ChaineVue(ligne).substr(0, nom.size()), nom))
      continue;
    AAction = ligne.substr(nom.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

MK_DEFINIR_CLASSE(TTraitementRequeteSoap, TTraitementRequeteHttp, nullptr)

TTraitementRequeteSoap::TTraitementRequeteSoap(IInvocateurSoap* AInvocateurSoap) : FInvocateurSoap(AInvocateurSoap) {
  MK_ASSERT(FInvocateurSoap != nullptr, u"Le traitement SOAP exige un invocateur");
}

void TTraitementRequeteSoap::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                             TReponseHttp& AReponse) {
  Chaine action;
  const bool soap12 = !EnteteActionSoap(AConnexion, action);
  if (soap12) action = ActionDuTypeContenuSoap(AConnexion.TypeContenuEntete);
  action = TrimLeft(action);
  TMemoryStream& requete = *AConnexion.DonneesPostees();
  requete.SetPosition(0);
  TMemoryStream reponse;
  try {
    FInvocateurSoap->DispatchSOAP(u"/soap", action, requete, reponse, soap12);
    AReponse.Corps = DepuisUtf8(std::string(reinterpret_cast<const char*>(reponse.Memory()),
                                            static_cast<size_t>(reponse.GetSize())));
  } catch (const std::exception& e) {
    AReponse.Corps = EnveloppeFauteSoap(MessageException(e));
  } catch (...) {
    // Whatever the call throws, the client gets its answer as a fault.
    AReponse.Corps = EnveloppeFauteSoap(LoadResString(rsHttpExceptionInconnue));
  }
  AReponse.Charset = u"UTF-8";
  AFlag = hgWillSendMySelf;
  AReponse.TypeMime = soap12 ? u"application/soap+xml" : u"text/xml";
  AReponse.Connexion = u"close";
  AReponse.ConnexionProxy = u"close";
}
