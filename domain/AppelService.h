#pragma once
// What the call wrappers of the service interfaces share: one call of one
// operation through a base's list of service proxies, answering True, or
// False when the call raised (the getter's "Service non recensé %s"
// included) or returned an error result. The exception goes no further: its
// text (or the texts of the error result and its sub-results) becomes one
// line of the "DebugME" trace, after the wrapper's name. An
// array operation given an empty array makes no call and answers True.
// Main thread only.
//   return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Eleve::ServiceEleve,
//                                u"ServiceTrv_Eleve.ModifierIdPrv",
//                                [&](IServiceEleve& S) { S.ModifierIdPrv(ANumeroEleve, AIdPrv); });
#include <cstdint>
#include <functional>
#include <type_traits>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

namespace AppelService {

// The trace that receives the texts of the failed calls.
inline constexpr char16_t cNomTraceAppelsServices[] = u"DebugME";

// The list of service proxies of the current base's object; nil without one.
TListeProxiesServicesInvocables* ListeServicesCourante();
// The list of the school base object of the current base number as the list
// of open bases holds it; nil when that number has no open base.
TListeProxiesServicesInvocables* ListeServicesBaseOuverte();

// Runs AAppel: True when it returned nil or a result that is no error.
bool Executer(const Chaine& ANomAppel, const std::function<IPtr<IResultat>()>& AAppel);

// Fetches the interface with its getter from AListe and runs AOperation on
// it; AOperation returns nothing or a result.
template <class I, class TOperation>
bool Appeler(TListeProxiesServicesInvocables* AListe, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&),
             const Chaine& ANomAppel, TOperation&& AOperation) {
  return Executer(ANomAppel, [&]() -> IPtr<IResultat> {
    IPtr<I> service;
    AGetter(AListe, service);
    if constexpr (std::is_void_v<std::invoke_result_t<TOperation&, I&>>) {
      AOperation(*service);
      return IPtr<IResultat>();
    } else {
      return AOperation(*service);
    }
  });
}

// The same for an operation over an array: nothing is called for an empty
// array.
template <class I, class TOperation>
bool AppelerTableau(TListeProxiesServicesInvocables* AListe,
                    void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&), const Chaine& ANomAppel,
                    TOpenArray<uint32_t> ATableau, TOperation&& AOperation) {
  if (ATableau.Length() == 0) return true;
  return Appeler(AListe, AGetter, ANomAppel, std::forward<TOperation>(AOperation));
}

}  // namespace AppelService
