#include "verification/import/ServiceImportTessarin.h"

#include <exception>
#include <memory>

#include "datacore/I_BaseTrans.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/Erreur.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/DescriptionService.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "verification/import/ImportTessarin.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/VlmInfosFusionClient.h"

MK_DEFINIR_CLASSE(TServiceImportTessarin, TServiceVlm, nullptr)

namespace {

void CreerServiceImportTessarin(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  CreerService<TServiceImportTessarin>(AListe, ABase, ANetBase);
}

}  // namespace

TServiceImportTessarin::TServiceImportTessarin(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                               TNetBase* ANetBase)
    : TServiceVlm(AListe, ABase, ANetBase) {}

void TServiceImportTessarin::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceImportTessarin, cMasqueClientsVlm);
}

bool TServiceImportTessarin::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceImportTessarin, IServiceImportTessarin>(this, AIID, AObj) ||
         TServiceVlm::ChercherInterface(AIID, AObj);
}

IPtr<IResultat> TServiceImportTessarin::Importer(TFluxSerialisable* AStreamBaseTessarin, bool& AReussi,
                                                 TObject*& AInfosFusionClient) {
  AReussi = false;
  AInfosFusionClient = nullptr;
  IPtr<IResultat> resultat;
  // The driver merges into the current base: the one this service serves.
  std::unique_ptr<Stockage::TGardeBaseCourante> garde;
  if (NetBaseVlm() != nullptr)
    garde = std::make_unique<Stockage::TGardeBaseCourante>(static_cast<int32_t>(NetBaseVlm()->GetNumeroBase()));
  IPtr<ITransactionBase> transaction;
  Chaine echec;
  try {
    transaction = CommencerTransaction(false);
    TImportTessarin import;
    import.Importer(AStreamBaseTessarin);
    resultat = import.Resultat();
    const bool reussi = !resultat || !resultat->EstErreur();
    std::unique_ptr<TVlmInfosFusionClient> infos(TVlmInfosFusionClient::CreateCopie(import.InfosFusion()));
    const IPtr<ITransactionBase> fin = transaction;
    transaction.reset();
    TerminerTransaction(fin.get(), resultat.get());
    AReussi = reussi;
    AInfosFusionClient = infos.release();
    return resultat;
  } catch (const Exception& exception) {
    echec = exception.Message();
  } catch (const std::exception& exception) {
    echec = DepuisUtf8(exception.what());
  }
  if (transaction) {
    try {
      transaction->Annuler();
    } catch (...) {
      // The failure already reported is the one the caller must see.
    }
  }
  JournaliserAvertissement(LoadResString(rsImportErreurImporter), echec);
  return IPtr<IResultat>(new TErreur(echec));
}

void DeclarerServiceImportTessarin() {
  ServicesLocauxRegistre::DeclarerCreateurImportTessarin(&CreerServiceImportTessarin);
}
