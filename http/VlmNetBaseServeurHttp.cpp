#include "http/VlmNetBaseServeurHttp.h"

#include "base/BaseXiTrv.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Conversions.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TVlmNetBaseServeurHttp, TNetBaseClientServeurVLM, nullptr)

namespace {

TXiFichierExterne* VlmNetBaseServeurHttpTableFichiers(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiFichierExterne() : nullptr;
}

}  // namespace

TVlmNetBaseServeurHttp::TVlmNetBaseServeurHttp(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                               TNetFichierParametresClass AClasseFichierParametres,
                                               TMulticastEventsManager* AEvenementsProgramme,
                                               IInterface* AInstanciateurBase, uint32_t AOperationsInitiales,
                                               TBaseXi* ABaseXi)
    : TNetBaseClientServeurVLM(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                               AInstanciateurBase, AOperationsInitiales, ABaseXi),
      FGestionnaireCacheFichiersExternes(std::make_unique<TGestionnaireCacheFichiersExternes>(ABaseXi)) {}

TVlmNetBaseServeurHttp::~TVlmNetBaseServeurHttp() {
  // Freed still loaded (without LibererBase): the published files must not
  // keep following a table that is about to go.
  if (EstBasePubliee() && EstOperationEnCours(onb_Chargee)) StopperFichiersPublies();
  // The persistent base announces its destruction once this part of the
  // object is gone: the handler is withdrawn and told here instead.
  if (EvenementNetBase().Remove(TEvenementNetBase(this, &TVlmNetBaseServeurHttp::SurEvenementNetBase)) >= 0)
    SurEvenementNetBase(this, evt_DestructionBase);
  // The cache's handler leaves the publisher before the cache goes.
  TBaseXi* base = GetBaseXi();
  TXiFichierExterne* table = VlmNetBaseServeurHttpTableFichiers(base);
  if (base != nullptr && base->Publisher() != nullptr && table != nullptr)
    base->Publisher()->Desabonner(
        table, cNotifGenerique, 0,
        TypeCallbackNotification(FGestionnaireCacheFichiersExternes.get(),
                                 &TGestionnaireCacheFichiersExternes::SurModificationFichierExterne));
}

bool TVlmNetBaseServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IGestionnaireCacheFichiersExternes::IID)
    return FGestionnaireCacheFichiersExternes->QueryInterface(AIID, AObj) == S_OK;
  return TNetBaseClientServeurVLM::ChercherInterface(AIID, AObj);
}

void TVlmNetBaseServeurHttp::ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur) {
  TNetBaseClientServeurVLM::ApresLectureBase(AProgression, AErreur);
  FGestionnaireCacheFichiersExternes->Demarrer(GetNomBase());
  TBaseXi* base = GetBaseXi();
  TXiFichierExterne* table = VlmNetBaseServeurHttpTableFichiers(base);
  if (base != nullptr && base->Publisher() != nullptr && table != nullptr) {
    const TypeCallbackNotification rappel(FGestionnaireCacheFichiersExternes.get(),
                                          &TGestionnaireCacheFichiersExternes::SurModificationFichierExterne);
    // A second read must not hook the cache twice.
    base->Publisher()->Desabonner(table, cNotifGenerique, 0, rappel);
    base->Publisher()->Abonner(table, cNotifGenerique, 0, rappel);
  }
  // Only the published base's files are published: a copy read beside it
  // (the copies of the main server's save order) must not take them over.
  if (!EstBasePubliee()) return;
  if (const IPtr<IGestionnaireFichiersPubliesServeurHttp> fichiers =
          GetExtensionTypee<IGestionnaireFichiersPubliesServeurHttp>())
    fichiers->DemarrerSynchronisation(base, table);
}

void TVlmNetBaseServeurHttp::LibererBase() {
  if (EstBasePubliee()) StopperFichiersPublies();
  TNetBaseClientServeurVLM::LibererBase();
}

bool TVlmNetBaseServeurHttp::EstBasePubliee() { return GetNumeroBase() == 0; }

void TVlmNetBaseServeurHttp::StopperFichiersPublies() {
  if (const IPtr<IGestionnaireFichiersPubliesServeurHttp> fichiers =
          GetExtensionTypee<IGestionnaireFichiersPubliesServeurHttp>())
    fichiers->StopperSynchronisation();
}

void TVlmNetBaseServeurHttp::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  if (const IPtr<IApplicationServeurHttp> application = GetExtensionTypee<IApplicationServeurHttp>();
      application && application->AvecJournalApplication())
    application->AjouterLigneJournalApplication(u"TVlmNetBaseServeurHttp.SurEvenementNetBase (" +
                                                IntToStr(static_cast<int32_t>(AEvenement)) + u")");
  switch (AEvenement) {
    case evt_FinLectureDonnees:
      if (const IPtr<IFabriqueVerificateurBaseVlm> fabrique = GetExtensionTypee<IFabriqueVerificateurBaseVlm>())
        SetVerificateur(fabrique->CreerVerificateur(GetBaseXi(), 1U << OV_AvecMessage));
      break;
    // The publication serves the published base only: a copy read beside
    // it (the main server's save order reads one at a free rank and frees
    // it at once) must neither take its place nor, when freed, leave the
    // publication without a base.
    case evt_FinLectureBase:
      if (!EstBasePubliee()) break;
      if (const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>())
        publication->SetBaseXi(GetBaseXi());
      break;
    case evt_DestructionBase:
      if (!EstBasePubliee()) break;
      if (const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>())
        publication->SetBaseXi(nullptr);
      break;
    default:
      break;
  }
}
