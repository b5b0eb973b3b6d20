#include "http/TraitementRequeteSoap.h"

#include <exception>
#include <string>

#include "foundation/Soap.h"
#include "http/InvocateurSoap.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"

namespace {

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
    AReponse.Corps = DepuisUtf8(EnveloppeFauteSoap(u"SOAP-ENV:Server", MessageException(e)));
  } catch (...) {
    // Whatever the call throws, the client gets its answer as a fault.
    AReponse.Corps = DepuisUtf8(EnveloppeFauteSoap(u"SOAP-ENV:Server", LoadResString(rsHttpExceptionInconnue)));
  }
  AReponse.Charset = u"UTF-8";
  AFlag = hgWillSendMySelf;
  AReponse.TypeMime = soap12 ? u"application/soap+xml" : u"text/xml";
  AReponse.Connexion = u"close";
  AReponse.ConnexionProxy = u"close";
}
