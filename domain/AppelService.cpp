#include "domain/AppelService.h"

#include <exception>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/TraceSimple.h"
#include "platform/Exceptions.h"

namespace AppelService {

TListeProxiesServicesInvocables* ListeServicesCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->Services() : nullptr;
}

TListeProxiesServicesInvocables* ListeServicesBaseOuverte() {
  TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
  return base != nullptr ? base->Services() : nullptr;
}

bool Executer(const Chaine& ANomAppel, const std::function<IPtr<IResultat>()>& AAppel) {
  try {
    const IPtr<IResultat> resultat = AAppel();
    if (!resultat || !resultat->EstErreur()) return true;
    // An array operation that went on past its failures answers them as
    // sub-results: each one's text is kept.
    Chaine texte = resultat->GetMessage();
    for (const IPtr<IResultat>& sousResultat : resultat->GetTousLesResultats())
      if (!sousResultat->GetMessage().empty()) texte += (texte.empty() ? u"" : u" ; ") + sousResultat->GetMessage();
    TTraceSimple::Tracer(cNomTraceAppelsServices, ANomAppel + u" : " + texte, 1);
    return false;
  } catch (const Exception& E) {
    TTraceSimple::Tracer(cNomTraceAppelsServices, ANomAppel + u" : " + E.Message(), 1);
  } catch (const std::exception& E) {
    TTraceSimple::Tracer(cNomTraceAppelsServices, ANomAppel + u" : " + DepuisUtf8(E.what()), 1);
  } catch (...) {
    // Whatever the proxy raised, the wrapper answers False: callers test the
    // answer, never the exception.
    TTraceSimple::Tracer(cNomTraceAppelsServices, ANomAppel, 1);
  }
  return false;
}

}  // namespace AppelService
