#include "services/framework/ServiceLocal.h"

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/Xi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DescriptionService.h"

TDynArray<uint32_t> NumerosArticles(const TXi& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return numeros;
}

MK_DEFINIR_CLASSE(TServiceLocal, TServiceTarvik, nullptr)

namespace {

// Set by the sweeps of the array operations only.
const TScenarioElementsTableau* GScenarioElements = nullptr;

// Main thread only, as the services.
int32_t GNombreServicesVivants = 0;

// A new partial result of the kind, over the table.
IPtr<IEditionResultatOperationTableau> ResultatPartiel(GenreTableau AGenre, TXiClientServeur_& ATable) {
  IPtr<IResultat> resultat;
  switch (AGenre) {
    case GenreTableau::Suppression: ResultatBase::CreerResultatSuppressionTableauPartielle(false, resultat); break;
    case GenreTableau::Modification: ResultatBase::CreerResultatModificationTableauPartielle(false, resultat); break;
    case GenreTableau::Creation: ResultatBase::CreerResultatCreationTableauPartielle(false, resultat); break;
  }
  IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(resultat);
  // Its numbers travel as the idents of the table's rows.
  edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&ATable)));
  return edition;
}

// Each number's operation in turn, through the element step; under
// OOT_AnnulerSiErreur the recording of a failure raises the partial result.
IPtr<IResultat> BoucleTableau(GenreTableau AGenre, TXiClientServeur_& ATable, TOpenArray<uint32_t> ANumeros,
                              TypeOptionOperationTableau AOption, Comptage AComptage, Capture ACapture,
                              const std::function<IPtr<IResultat>(uint32_t)>& AOperation) {
  const IPtr<IEditionResultatOperationTableau> edition = ResultatPartiel(AGenre, ATable);
  for (const uint32_t numero : ANumeros)
    ElementTableau(*edition, numero, AOption, AComptage, ACapture, [&] { return AOperation(numero); });
  IPtr<IResultat> final;
  edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
  return final;
}

}  // namespace

bool ElementTableau(IEditionResultatOperationTableau& AEdition, uint32_t ANumero, TypeOptionOperationTableau AOption,
                    Comptage AComptage, Capture ACapture, const std::function<IPtr<IResultat>()>& AOperation) {
  const bool continuer = AOption != OOT_AnnulerSiErreur;
  IPtr<IResultat> resultat;
  try {
    resultat = GScenarioElements != nullptr ? (*GScenarioElements)(ANumero) : AOperation();
  } catch (EResultat& e) {
    AEdition.AjouterException(e, ANumero, continuer);
    return false;
  } catch (Exception& e) {
    if (ACapture == Capture::EResultatSeul) throw;
    AEdition.AjouterException(e, ANumero, continuer);
    return false;
  }
  if (!resultat && AComptage == Comptage::SansSucces) return true;
  return AEdition.AjouterResultatElement(resultat, ANumero, continuer);
}

void FixerScenarioElementsTableau(const TScenarioElementsTableau* AScenario) { GScenarioElements = AScenario; }

TServiceLocal::TServiceLocal(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceTarvik(AListe, ABase, ANetBase) {
  ++GNombreServicesVivants;
}

TServiceLocal::~TServiceLocal() { --GNombreServicesVivants; }

int32_t TServiceLocal::NombreServicesVivants() { return GNombreServicesVivants; }

TBaseXiTrv& TServiceLocal::BaseTrv() const { return *static_cast<TBaseXiTrv*>(Base()); }

TListeProxiesServicesInvocables* TServiceLocal::ListeBase() const { return Base()->Services(); }

TProxyAutoServiceInvocable* TServiceLocal::EnregistrerAuto(const TDescriptionService& ADescription, int32_t AMasque) {
  return EnregistrerProxyAuto(ADescription, AMasque, Base());
}

TProxyAutoServiceInvocable* TServiceLocal::EnregistrerSiAbsent(const TDescriptionService& ADescription,
                                                               int32_t AMasque) {
  return EnregistrerProxyAutoSiAbsent(ADescription, AMasque, Base());
}

void TServiceLocal::EnregistrerLocal(const TGUID& AService) { EnregistrerProxyLocal(AService, cMasqueServiceLocal); }

MK_DEFINIR_CLASSE(TServiceCP, TServicesBaseTransactionnel, nullptr)

TServiceCP::TServiceCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListe, ABase) {
  ++GNombreServicesVivants;
}

TServiceCP::~TServiceCP() { --GNombreServicesVivants; }

TBaseXiTrv& TServiceCP::BaseTrv() const { return *static_cast<TBaseXiTrv*>(Base()); }

TProxyAutoServiceInvocable* TServiceCP::EnregistrerAuto(const TDescriptionService& ADescription, int32_t AMasque) {
  return EnregistrerProxyAuto(ADescription, AMasque, Base());
}

TProxyAutoServiceInvocable* TServiceCP::EnregistrerSiAbsent(const TDescriptionService& ADescription, int32_t AMasque) {
  return EnregistrerProxyAutoSiAbsent(ADescription, AMasque, Base());
}

void TServiceCP::EnregistrerLocal(const TGUID& AService) { EnregistrerProxyLocal(AService, cMasqueServiceLocal); }

void TServiceLocal::Verifier(TXi* ATable, uint32_t ANumero, Controle AControle) {
  switch (AControle) {
    case Controle::Aucun: return;
    case Controle::Existence: ATable->VerifierArticleExiste(ANumero, false); return;
    case Controle::Modifiable: VerifierArticleModifiable(ATable, ANumero); return;
    case Controle::Supprimable: VerifierArticleSupprimable(ATable, ANumero); return;
  }
}

void TServiceLocal::Suppression(TXiClientServeur_& ATable, uint32_t ANumero, Controle AControle) {
  Verifier(&ATable, ANumero, AControle);
  if (!ATable.Supprimer(ANumero)) LeverResultatArticleParDefaut(&ATable);
}

void TServiceLocal::SuppressionEnCascade(TXiClientServeur_& ATable, uint32_t ANumero, Controle AControle,
                                         const std::function<void()>& ACascade) {
  Verifier(&ATable, ANumero, AControle);
  DansTransaction([&] {
    ACascade();
    if (!ATable.Supprimer(ANumero)) LeverResultatArticleParDefaut(&ATable);
  });
}

IPtr<IResultat> TServiceLocal::OperationTableau(GenreTableau AGenre, Comptage AComptage, TXiClientServeur_& ATable,
                                                TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& AOperation, Capture ACapture) {
  return BoucleTableau(AGenre, ATable, ANumeros, AOption, AComptage, ACapture, [&](uint32_t ANumero) {
    AOperation(ANumero);
    return IPtr<IResultat>();
  });
}

IPtr<IResultat> TServiceLocal::OperationTableau(GenreTableau AGenre, TXiClientServeur_& ATable,
                                                TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                                const std::function<IPtr<IResultat>(uint32_t)>& AOperation,
                                                Comptage AComptage, Capture ACapture) {
  return BoucleTableau(AGenre, ATable, ANumeros, AOption, AComptage, ACapture, AOperation);
}

IPtr<IResultat> OperationTableauEnTransaction(TServicesBaseTransactionnel& AService, GenreTableau AGenre,
                                              Comptage AComptage, TXiClientServeur_& ATable,
                                              TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AOperation, Capture ACapture) {
  if (AOption != OOT_AnnulerSiErreur)
    return TServiceLocal::OperationTableau(AGenre, AComptage, ATable, ANumeros, AOption, AOperation, ACapture);
  IPtr<ITransactionBase> transaction = AService.CommencerTransaction(false);
  IPtr<IResultat> resultat;
  try {
    resultat = TServiceLocal::OperationTableau(AGenre, AComptage, ATable, ANumeros, AOption, AOperation, ACapture);
  } catch (...) {
    // Whatever leaves the loop (the partial result raised, or a throw it
    // does not record) undoes the whole array.
    transaction->Annuler();
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(transaction.get(), resultat.get());
  return resultat;
}
