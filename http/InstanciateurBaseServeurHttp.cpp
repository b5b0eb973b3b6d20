#include "http/InstanciateurBaseServeurHttp.h"

#include <memory>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/DictionnaireExtensions.h"
#include "domain/FabriquesBaseServeurHttp.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "link/I_GestionCacheNetBase.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "platform/ErreursClasses.h"
#include "shell/EvenementsProgramme.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/Interlocuteur.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TInstanciateurBaseServeurHttp, TCustomInstanciateurBase, nullptr);

TInstanciateurBaseServeurHttp::TInstanciateurBaseServeurHttp() : TCustomInstanciateurBase(false) {}

void TInstanciateurBaseServeurHttp::InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  std::unique_ptr<TBaseXiVlm> baseXi(TBaseXi::Creer<TBaseXiVlm>(ANumeroBase));
  auto netBase = std::make_unique<TVlmNetBaseServeurHttp>(
      static_cast<uint32_t>(ANumeroBase), nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
      &GestionnaireEvenementsProgramme(), static_cast<IInstanciateurBase*>(this), 0, baseXi.get());

  if (const IPtr<IFabriqueGestionnaireRequetesHttp> fabrique = GetExtensionTypee<IFabriqueGestionnaireRequetesHttp>()) {
    // The base object keeps the manager under its class and frees it with
    // itself.
    std::unique_ptr<TObject> gestionnaire(fabrique->CreerGestionnaireRequetesHttp(baseXi.get()));
    if (gestionnaire) {
      baseXi->AttacherObjet(gestionnaire->ClassType(), gestionnaire.get());
      baseXi->AjouterObjetPossede(gestionnaire.release());
    }
  }

  TVlmNetBaseServeurHttp* base = netBase.get();
  base->EvenementNetBase().Add(TEvenementNetBase(base, &TVlmNetBaseServeurHttp::SurEvenementNetBase));

  if (const IPtr<IGestionCacheNetBase> cache = GetExtensionTypee<IGestionCacheNetBase>()) cache->SurveillerBase(base);

  if (auto* fichiers = dynamic_cast<TXiFichierExterne*>(baseXi->GetTable(TXiFichierExterne::StaticClass())))
    fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichierExterneServeurHttp(baseXi.get()));

  ABaseXi = baseXi.release();
  ANetBase = netBase.release();
}

void TInstanciateurBaseServeurHttp::ApresLectureBase(TNetBase* ANetBase) {
  TCustomInstanciateurBase::ApresLectureBase(ANetBase);
  TBaseXiVlm* baseXi = TranstyperObjet<TBaseXiVlm>(ANetBase->GetBaseXi());
  IPtr<IInterlocuteur> interlocuteur;
  GetInterlocuteurBase(interlocuteur);

  std::unique_ptr<TListeProxiesServicesInvocables> distants;
  std::unique_ptr<TListeProxiesServicesInvocables> locaux;
  // The main server's services are reached only through its interlocutor.
  if (interlocuteur) {
    if (const IPtr<IFabriqueProxiesServeurHttp> fabrique = GetExtensionTypee<IFabriqueProxiesServeurHttp>())
      distants.reset(fabrique->CreerProxiesServicesDistants(interlocuteur.get(), ANetBase, baseXi));
  }
  if (const IPtr<IFabriqueServicesLocaux> fabrique = GetExtensionTypee<IFabriqueServicesLocaux>())
    locaux.reset(fabrique->CreerProxiesServicesLocaux(baseXi, ANetBase));

  // The integrity checks run in this process even when the main interfaces
  // go through the main server's proxies: whether an establishment or a
  // discipline may be deleted is a question about the whole local base.
  if (distants && locaux) {
    for (const TGUID& service : {IServiceIntegriteEtablissement::IID, IServiceIntegriteDiscipline::IID})
      if (locaux->ProxyRecense(service)) distants->RecenserProxy(service, locaux->GetProxy(service).get());
  }
  if (distants) ANetBase->SetProxiesClients(distants.release());
  if (locaux) ANetBase->SetProxiesLocaux(locaux.release());
}

void TInstanciateurBaseServeurHttp::SurDechargementBase(TNetBase* ANetBase) {
  // Only the published base's unloading is news for the main server: a
  // copy read beside it and freed (its save order's read-back copy) leaves
  // the published base loaded.
  if (ANetBase != nullptr && ANetBase->GetNumeroBase() != 0) return;
  // The main server's interlocutor of the published base (identifier 1),
  // when there is one, is told without waiting.
  CommandeSignalerDechargementBase::SignalerDechargementBase();
}

void TInstanciateurBaseServeurHttp::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel());
}

void TInstanciateurBaseServeurHttp::GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur.reset();
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(1, AInterlocuteur);
}
