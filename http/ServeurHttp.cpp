#include "http/ServeurHttp.h"

#include "foundation/I_InformationApplication.h"
#include "foundation/Trace.h"
#include "http/EcouteServeurHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Format.h"
#include "shell/OptionsLibrairies.h"

MK_DEFINIR_CLASSE(EExceptionServeurHttp, Exception, nullptr)
MK_DEFINIR_CLASSE(TServeurHttp, TObjetInterfacable, nullptr)

namespace {

Chaine TexteVersionProgramme() {
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  if (!information) return Chaine();
  TypeVersion version;
  information->GetVersion(version);
  Chaine texte;
  information->GetTexteVersion(version, 4, Chaine(), texte);
  return texte;
}

Chaine MessageDeException(const std::exception& AException) {
  if (const auto* exception = dynamic_cast<const Exception*>(&AException)) return exception->Message();
  return DepuisUtf8(AException.what());
}

}  // namespace

EExceptionServeurHttp::EExceptionServeurHttp(int32_t ACode, const Chaine& ATexteSysteme, const Chaine& AComplement)
    : Exception(Format(LoadResString(rsServeurHttpEchecHttpApi), {ACode, ATexteSysteme}) +
                (AComplement.empty() ? Chaine() : u"\r\n" + AComplement)),
      FCode(ACode) {}

TypeLimitesServeurHttp LimitesEcouteServeurHttp() {
  TypeLimitesServeurHttp limites;
  limites.TailleMaxEntete = 64 * 1024;
  return limites;
}

TServeurHttp::TServeurHttp(const Chaine& APrefixeUrl, TCustomTraceur* ATraceur, bool AActiver,
                           TServicesApplication::TypePriorite APriorite, TServicesApplication::TypeGenreService AGenre,
                           const Chaine& ATexteServeur)
    : TObjetInterfacable(nullptr, false, ConstructionDifferee{}),
      Limites(LimitesEcouteServeurHttp()),
      FPrefixeUrl(APrefixeUrl),
      FTraceur(ATraceur),
      FTexteServeur(ATexteServeur) {
  MarquerConstruit();
  TServicesApplication::Ajouter(IPtr<IServiceMorvane>(this), AGenre, APriorite, AActiver);
}

TServeurHttp::TServeurHttp(const Chaine& APrefixeUrl, TCustomTraceur* ATraceur)
    : TServeurHttp(APrefixeUrl, GOptionsLibrairies.serveurhttp.TracesThreadEcoute ? ATraceur : nullptr, true,
                   TServicesApplication::PS_1, TServicesApplication::S_OnIdle, TexteVersionProgramme()) {}

TServeurHttp::~TServeurHttp() {
  SetServiceActif(false);
  TServicesApplication::Enlever(IPtr<IServiceMorvane>(this));
}

bool TServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServeurHttp, IFabriqueEchangesServeurHttp, IServiceMorvane>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TEchangeServeurHttp* TServeurHttp::CreerEchange() {
  auto* echange = new TEchangeServeurHttp();
  echange->SetEnteteReponse(HttpHeaderServer, FTexteServeur);
  return echange;
}

void TServeurHttp::LibererEchange(TEchangeServeurHttp* AEchange) { delete AEchange; }

void TServeurHttp::VerifierEntetes(TEchangeServeurHttp&) {}

void TServeurHttp::RedeclencherException(std::exception_ptr AException) {
  if (AException) std::rethrow_exception(AException);
}

void TServeurHttp::GetNom(Chaine& ANom) { ANom = ClassName(); }

bool TServeurHttp::GetServiceActif() { return FEcoute != nullptr; }

uint16_t TServeurHttp::PortEcoute() const { return FEcoute ? FEcoute->PortEcoute() : 0; }

void TServeurHttp::SetServiceActif(bool AServiceActif) {
  if (AServiceActif) {
    if (FEcoute) return;
    FEcoute = std::make_shared<TEcouteServeurHttp>(this, FTraceur != nullptr, FPrefixeUrl);
    // It starts on the main loop, as a thread would start beside the
    // caller: a subclass's factory and limits are in place by then. A
    // listener not stopped yet means a server still alive: the destructor
    // stops it.
    std::weak_ptr<TEcouteServeurHttp> faible = FEcoute;
    PosterSurThreadPrincipal([this, faible]() {
      const std::shared_ptr<TEcouteServeurHttp> ecoute = faible.lock();
      if (ecoute && !ecoute->ArretDemande()) ecoute->Demarrer(Limites);
    });
    return;
  }
  if (!FEcoute) return;
  const std::shared_ptr<TEcouteServeurHttp> ecoute = std::move(FEcoute);
  ecoute->DemanderArret();
  TransmettreTraces(*ecoute);
}

void TServeurHttp::TransmettreTraces(TEcouteServeurHttp& AEcoute) {
  const std::vector<Chaine> traces = AEcoute.RecupererTracesEnAttente();
  if (FTraceur == nullptr) return;
  for (const Chaine& ligne : traces) FTraceur->TracerChaine(ligne);
}

TypeReponseDiffereeServeurHttp TServeurHttp::DifererReponse() {
  if (FAppelEnCours == nullptr || FAppelEnCours->Genre != atpTraiterRequete)
    throw EInvalidOperation(u"TServeurHttp.DifererReponse hors de TraiterRequete");
  FReponseDifferee = true;
  return TypeReponseDiffereeServeurHttp{FEcoute, *FAppelEnCours};
}

void TServeurHttp::TerminerReponseDifferee(const TypeReponseDiffereeServeurHttp& AReponse,
                                           const std::function<void(TEchangeServeurHttp&)>& ARepondre) {
  const std::shared_ptr<TEcouteServeurHttp> ecoute = AReponse.Ecoute.lock();
  if (!ecoute || !ecoute->AppelEnCours(AReponse.Appel)) return;
  if (TEchangeServeurHttp* echange = ecoute->EchangeAServir(AReponse.Appel)) {
    try {
      ARepondre(*echange);
      echange->VerifierReponse();
    } catch (const std::exception& e) {
      echange->RepondreErreur500(MessageDeException(e));
    } catch (...) {
      // As for a call: the client gets an answer and the listening goes on.
      echange->RepondreErreur500(LoadResString(rsHttpExceptionInconnue));
    }
  }
  ecoute->SignalerAppelThreadPrincTermine(AReponse.Appel);
}

void TServeurHttp::Invoquer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Held for the whole pass: a call that stops the server leaves the
  // listener alive until the calls in hand have returned.
  const std::shared_ptr<TEcouteServeurHttp> ecoute = FEcoute;
  if (!ecoute) return;
  if (ecoute->Termine()) {
    FEcoute.reset();
    TransmettreTraces(*ecoute);
    RedeclencherException(ecoute->ExceptionARedeclencher());
    return;
  }
  TransmettreTraces(*ecoute);
  for (const TypeParamAppelThreadPrincServeurHttp& appel : ecoute->RecupererAppelsThreadPrincEnAttente()) {
    if (!ecoute->DebutAppel(appel)) continue;
    TEchangeServeurHttp& echange = *appel.Echange;
    FAppelEnCours = &appel;
    FReponseDifferee = false;
    try {
      if (appel.Genre == atpVerifierEntetes)
        VerifierEntetes(echange);
      else
        TraiterRequete(echange);
      if (!FReponseDifferee) echange.VerifierReponse();
    } catch (const std::exception& e) {
      FReponseDifferee = false;
      echange.RepondreErreur500(MessageDeException(e));
    } catch (...) {
      // Whatever a step throws becomes the 500 page of its exchange: the
      // client gets an answer and the listening goes on.
      FReponseDifferee = false;
      echange.RepondreErreur500(LoadResString(rsHttpExceptionInconnue));
    }
    FAppelEnCours = nullptr;
    // A deferred exchange stays inside its call until its response is ready.
    if (FReponseDifferee) continue;
    ecoute->SignalerAppelThreadPrincTermine(appel);
  }
  TransmettreTraces(*ecoute);
}
