#include "http/InvocateurSoapHttp.h"

#include <string>

#include "foundation/Soap.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"

namespace {

// The action as the SOAPAction header carries it: blanks and one pair of
// surrounding double quotes removed.
Chaine ActionSoapNette(const Chaine& AAction) {
  Chaine action = Trim(AAction);
  if (action.size() >= 2 && action.front() == u'"' && action.back() == u'"')
    action = Trim(ChaineVue(action).substr(1, action.size() - 2));
  return action;
}

}  // namespace

TInvocateurSoapHttp::TInvocateurSoapHttp(const TRegistreSoap& ARegistre) : FRegistre(ARegistre) {}

void TInvocateurSoapHttp::DispatchSOAP(const Chaine& /*AChemin*/, const Chaine& AAction, TStream& ARequete,
                                       TStream& AReponse, bool ASoap12) {
  std::string reponse;
  if (ASoap12) {
    reponse = EnveloppeFauteSoap(u"SOAP-ENV:Client",
                                 u"SOAP 1.2 n'est pas pris en charge : envoyez une requête SOAP 1.1 avec "
                                 u"l'en-tête SOAPAction");
  } else {
    const int64_t reste = ARequete.GetSize() - ARequete.GetPosition();
    std::string requete(static_cast<size_t>(reste > 0 ? reste : 0), '\0');
    if (!requete.empty()) ARequete.ReadBuffer(requete.data(), static_cast<int32_t>(requete.size()));
    reponse = FRegistre.Executer(ActionSoapNette(AAction), requete);
  }
  if (!reponse.empty()) AReponse.WriteBuffer(reponse.data(), static_cast<int32_t>(reponse.size()));
}
