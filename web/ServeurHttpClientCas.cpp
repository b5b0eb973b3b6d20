#include "web/ServeurHttpClientCas.h"

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "web/ClientCas.h"
#include "web/RessourcesClientCas.h"
#include "web/RessourcesPublication.h"

MK_DEFINIR_CLASSE(TServeurHttpClientCas, TServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TServeurHttpTestCas, TServeurHttp, nullptr)

namespace {

Chaine MessageExceptionPtr(std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    return MessageException(e);
  } catch (...) {
    return Chaine();
  }
}

Chaine TypeReponse(const TEchangeServeurHttp& AEchange) {
  return AEchange.GetAccepteTypeMimeXhtml() ? Chaine(u"application/xhtml+xml; charset=utf-8")
                                            : Chaine(u"text/html; charset=utf-8");
}

// The request's absolute path with its query.
Chaine UrlRequete(const TEchangeServeurHttp& AEchange) {
  const TypeRequeteHttpV1& requete = *AEchange.GetPtrHttpRequestV1();
  return requete.CheminAbsolu + requete.ChaineRequete;
}

void Repondre(TEchangeServeurHttp& AEchange, uint16_t AStatut, const Chaine& ACorps, const Chaine& AType) {
  AEchange.SetStatutReponse(AStatut, AStatut == 200 ? Chaine(u"OK") : Chaine(u"Forbidden"));
  AEchange.SetCorpsReponse(VersUtf8(ACorps), AType);
}

// The callback's answers close the connection: the hidden frame loads one
// page and the browser has nothing more to ask here.
void RepondreRappel(TEchangeServeurHttp& AEchange, uint16_t AStatut, const Chaine& ACorps, const Chaine& AType) {
  Repondre(AEchange, AStatut, ACorps, AType);
  AEchange.SetEnteteReponse(HttpHeaderConnection, u"Close");
  AEchange.SetEnteteReponseProxyConnection(u"Close");
  AEchange.FDemanderDeconnexion = true;
}

}  // namespace

// ---------------------------------------------------------------------------
// TServeurHttpClientCas

TServeurHttpClientCas::TServeurHttpClientCas(TClientCas* AClientCas, TCustomTraceur* ATraceur)
    : TServeurHttp(Type_ParamAuthCas::PrefixeReservation(AClientCas->ParamAuthCas()), ATraceur),
      FClientCas(AClientCas),
      FVie(std::make_shared<bool>(true)) {}

TServeurHttpClientCas::~TServeurHttpClientCas() { SetServiceActif(false); }

void TServeurHttpClientCas::TraiterRequete(TEchangeServeurHttp& AEchange) {
  const Chaine type = TypeReponse(AEchange);
  Chaine url = UrlRequete(AEchange);
  url.erase(0, std::min(url.size(), FClientCas->ParamAuthCas().ParamUrlBase.size()));
  if (url == u"/blank") {
    RepondreRappel(AEchange, 200, FClientCas->PageEcho(url), type);
    return;
  }
  try {
    const Chaine ticket = TClientCas::ExtraireTicketCas(url);
    if (ticket.empty()) throw Exception(Format(LoadResString(rsClientCasTicketNonTrouve), {url}));
    TClientCas* client = FClientCas;
    // Filled once the validation has started: its suite never runs before.
    auto reponse = std::make_shared<TypeReponseDiffereeServeurHttp>();
    const std::weak_ptr<bool> vie = FVie;
    // The exchange waits while the CAS server answers; the loop goes on.
    client->ValiderTicketCas(ticket, url,
                             [client, reponse, vie, url, type](const TDocumentXml& AReponse, std::exception_ptr AErreur) {
                               if (vie.expired()) return;
                               uint16_t statut = 200;
                               Chaine corps;
                               try {
                                 if (AErreur) std::rethrow_exception(AErreur);
                                 corps = client->VerifierSuccesEtIdentifierUtilisateur(AReponse, url);
                               } catch (const std::exception& e) {
                                 statut = 403;
                                 corps = client->PageErreur(MessageException(e));
                               }
                               TerminerReponseDifferee(*reponse, [&](TEchangeServeurHttp& AEchange) {
                                 RepondreRappel(AEchange, statut, corps, type);
                               });
                             });
    *reponse = DifererReponse();
  } catch (const std::exception& e) {
    // Answered now: the exchange is not deferred when the validation could
    // not start.
    RepondreRappel(AEchange, 403, FClientCas->PageErreur(MessageException(e)), type);
  }
}

void TServeurHttpClientCas::RedeclencherException(std::exception_ptr AException) {
  const Chaine message = MessageExceptionPtr(AException);
  FClientCas->SetErreurServeur(message);
  // No screen here: what a box would show goes to the event journal.
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(rsPublicationCategorieAnalyse),
                               LoadResString(rsPublicationPrioriteAnomalie), LoadResString(rsClientCasServeurArrete),
                               message, 1);
}

// ---------------------------------------------------------------------------
// TServeurHttpTestCas

TServeurHttpTestCas::TServeurHttpTestCas(TClientCas* AClientCas, TCustomTraceur* ATraceur)
    : TServeurHttp(Type_ParamAuthCas::PrefixeReservation(AClientCas->ParamAuthCas()), ATraceur),
      FClientCas(AClientCas),
      FVie(std::make_shared<bool>(true)) {}

TServeurHttpTestCas::~TServeurHttpTestCas() { SetServiceActif(false); }

void TServeurHttpTestCas::RedeclencherException(std::exception_ptr AException) {
  if (!SurErreurEcoute) {
    TServeurHttp::RedeclencherException(AException);
    return;
  }
  SurErreurEcoute(MessageExceptionPtr(AException));
}

void TServeurHttpTestCas::TraiterRequete(TEchangeServeurHttp& AEchange) {
  const Chaine type = TypeReponse(AEchange);
  const Chaine& base = FClientCas->ParamAuthCas().ParamUrlBase;
  const Chaine url = UrlRequete(AEchange);
  const Chaine validation = base + u"/validationcas/";
  if (url == base + u"/accueil/") {
    Repondre(AEchange, 200, FClientCas->PageAccueil(u"/validationcas/"), type);
    return;
  }
  if (url.size() < validation.size() || !SameText(ChaineVue(url).substr(0, validation.size()), validation)) {
    Repondre(AEchange, 200, FClientCas->PageErreur(Format(LoadResString(rsClientCasUrlInconnue), {url})), type);
    return;
  }
  try {
    Chaine reste = url;
    const Chaine ticket = TClientCas::ExtraireTicketCas(reste);
    if (ticket.empty()) throw Exception(Format(LoadResString(rsClientCasTicketNonTrouve), {url}));
    TClientCas* client = FClientCas;
    auto reponse = std::make_shared<TypeReponseDiffereeServeurHttp>();
    const std::weak_ptr<bool> vie = FVie;
    client->ValiderTicketCas(ticket, u"/validationcas/",
                             [client, reponse, vie, ticket, type](const TDocumentXml& AReponse,
                                                                  std::exception_ptr AErreur) {
                               if (vie.expired()) return;
                               Chaine corps;
                               try {
                                 if (AErreur) std::rethrow_exception(AErreur);
                                 corps = client->PageDebogage(ticket, AReponse);
                               } catch (const std::exception& e) {
                                 corps = client->PageErreur(MessageException(e));
                               }
                               TerminerReponseDifferee(*reponse, [&](TEchangeServeurHttp& AEchange) {
                                 Repondre(AEchange, 200, corps, type);
                               });
                             });
    *reponse = DifererReponse();
  } catch (const std::exception& e) {
    Repondre(AEchange, 200, FClientCas->PageErreur(MessageException(e)), type);
  }
}
