#include "verification/import/BaseAuxiliaire.h"

#include <memory>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/ConfigurationFichierExterneVlm.h"
#include "platform/ErreursClasses.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "shell/EvenementsProgramme.h"
#include "shell/Interlocuteur.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "verification/ImplCompactageNetBase.h"
#include "verification/import/GestionnaireResultatVerrouillageFichier.h"

MK_DEFINIR_CLASSE(TVlmNetBaseAuxiliaire, TNetBaseClientServeurVLM, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurBaseAuxiliaire, TCustomInstanciateurBase, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurClientServeurBaseTessarin, TInstanciateurBaseAuxiliaire, nullptr)

// ---- TVlmNetBaseAuxiliaire ---------------------------------------------------

TVlmNetBaseAuxiliaire::TVlmNetBaseAuxiliaire(uint32_t ANumeroBase, TNetFichierParametresClass AClasseFichierParametres,
                                             TMulticastEventsManager* AEvenementsProgramme,
                                             IInterface* AInstanciateurBase, TBaseXi* ABaseXi)
    : TNetBaseClientServeurVLM(ANumeroBase, nullptr, AClasseFichierParametres, AEvenementsProgramme, AInstanciateurBase,
                               0, ABaseXi) {}

void TVlmNetBaseAuxiliaire::GetModesOuvertureParDefaut(TypeModesOuverture& AModes) { AModes = {GOF_LectureSeule}; }

void TVlmNetBaseAuxiliaire::MemoriserBase() {}

// ---- TInstanciateurBaseAuxiliaire ------------------------------------------

TInstanciateurBaseAuxiliaire::TInstanciateurBaseAuxiliaire() : TCustomInstanciateurBase(false) {}

void TInstanciateurBaseAuxiliaire::InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  TBaseXiVlm* baseXi = nullptr;
  TNetBase* netBase = nullptr;
  CreerCouple(ANumeroBase, baseXi, netBase);
  // The net base goes before its base object, as the list of open bases
  // frees them.
  std::unique_ptr<TBaseXiVlm> gardeBaseXi(baseXi);
  std::unique_ptr<TNetBase> gardeNetBase(netBase);
  ApresCreation(netBase);
  ANetBase = gardeNetBase.release();
  ABaseXi = gardeBaseXi.release();
}

void TInstanciateurBaseAuxiliaire::GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur.reset();
}

void TInstanciateurBaseAuxiliaire::CreerCouple(int32_t ANumeroBase, TBaseXiVlm*& ABaseXi, TNetBase*& ANetBase) {
  std::unique_ptr<TBaseXiVlm> baseXi(TBaseXi::Creer<TBaseXiVlm>(ANumeroBase));
  auto netBase = std::make_unique<TVlmNetBaseAuxiliaire>(
      static_cast<uint32_t>(ANumeroBase), ClasseFichierParametres<TNetFichierParametresVLM>(),
      &GestionnaireEvenementsProgramme(), static_cast<IInstanciateurBase*>(this), baseXi.get());
  netBase->SetCompactage(IPtr<ICompactageNetBase>(new TCompactageNetBase()));
  netBase->SetGestionResultatVerrouillage(
      IPtr<IGestionResultatVerrouillageFichier>(new TGestionnaireResultatVerrouillageFichierAuxiliaire()));
  if (auto* fichiers = dynamic_cast<TXiFichierExterne*>(baseXi->GetTable(TXiFichierExterne::StaticClass())))
    fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichierExterneVlm(baseXi.get()));
  ANetBase = netBase.release();
  ABaseXi = baseXi.release();
}

void TInstanciateurBaseAuxiliaire::ApresCreation(TNetBase* ANetBase) {
  TBaseXiVlm* baseXi = TranstyperObjet<TBaseXiVlm>(ANetBase->GetBaseXi());
  std::unique_ptr<TProxiesServicesLocauxVlm> registre(new TProxiesServicesLocauxVlm(baseXi, ANetBase));
  // The grade-book base's own external files, served here: the registry
  // leaves them to whoever serves the base.
  CreerService<TServiceFichierExterne>(registre.get(), baseXi, ANetBase);
  ANetBase->SetProxiesLocaux(registre.release());
}

// ---- TInstanciateurClientServeurBaseTessarin -------------------------------

void TInstanciateurClientServeurBaseTessarin::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassTessarin());
}
