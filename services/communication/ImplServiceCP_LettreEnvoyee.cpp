#include "services/communication/ImplServiceCP_LettreEnvoyee.h"

#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"

MK_DEFINIR_CLASSE(TServiceLettreEnvoyeeCP, TServiceCP, nullptr)

TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*,
                                                 bool AModeSuppressionFichierExterne)
    : TServiceCP(AListe, ABase), FModeSuppressionFichierExterne(AModeSuppressionFichierExterne) {}

void TServiceLettreEnvoyeeCP::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceLettreEnvoyeeCP, cMasqueTousClients);
}

bool TServiceLettreEnvoyeeCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLettreEnvoyeeCP, IServiceLettreEnvoyeeCP, IServiceLettreEnvoyeeServeur>(this, AIID,
                                                                                                            AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiLettreEnvoyee& TServiceLettreEnvoyeeCP::Table() const { return *BaseTrv().XiLettreEnvoyee(); }

void TServiceLettreEnvoyeeCP::AvantSupprimer(uint32_t) {}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) {
  ModificationChamp(Table(), ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::NumeroLettreType, ANumeroLettreType);
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
  ModificationChamp(Table(), ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::DateEnvoi, ADateEnvoi);
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) {
  ModificationChamp(Table(), ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::Media, AMedia);
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees,
                                                                   uint32_t ANumeroLettreType,
                                                                   TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, Table(), ATableauLettresEnvoyees, AOption,
      [&](uint32_t ANumero) { return ModifierLettreType(ANumero, ANumeroLettreType); }, Comptage::SansSucces,
      Capture::EResultatSeul);
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees,
                                                              TypeMediaLettreEnvoyee AMedia,
                                                              TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, Table(), ATableauLettresEnvoyees, AOption,
      [&](uint32_t ANumero) { return ModifierMedia(ANumero, AMedia); }, Comptage::SansSucces, Capture::Exceptions);
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::Supprimer(uint32_t ANumeroLettreEnvoyee) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&Table(), ANumeroLettreEnvoyee);
    AvantSupprimer(ANumeroLettreEnvoyee);
    TypeLettreEnvoyeeCP lettre;
    Table().LireArticle(ANumeroLettreEnvoyee, lettre);
    TServiceLocal::Suppression(Table(), ANumeroLettreEnvoyee, Controle::Aucun);
    const uint32_t fichier = lettre.NumeroFichierExterne;
    if (fichier == 0 || !BaseTrv().XiFichierExterne()->ArticleExiste(fichier)) return;
    if (FModeSuppressionFichierExterne)
      Service<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    else
      Service<IServiceFichierExterne>()->SupprimerArticle(fichier);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(TOpenArray<uint32_t> ATableauLettresEnvoyees,
                                                          TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Suppression, Table(), ATableauLettresEnvoyees, AOption,
      [&](uint32_t ANumero) { return Supprimer(ANumero); }, Comptage::SansSucces, Capture::EResultatSeul);
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  const TDynArray<uint32_t> lettres = NumerosArticles(Table());
  return SupprimerTableau(lettres, AOption);
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(TDateTime ADateLimite,
                                                              TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> anciennes;
  for (const uint32_t numero : NumerosArticles(Table())) {
    TypeLettreEnvoyeeCP lettre;
    Table().LireArticle(numero, lettre);
    if (lettre.DateEnvoi < ADateLimite) anciennes.push_back(numero);
  }
  return SupprimerTableau(anciennes, AOption);
}

IPtr<IResultat> TServiceLettreEnvoyeeCP::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                                TFluxSerialisable*& AStreamFichier) {
  AStreamFichier = nullptr;
  TypeLettreEnvoyeeCP lettre;
  Table().LireArticle(ANumeroLettreEnvoyee, lettre);
  std::unique_ptr<TFluxSerialisable> flux;
  BaseTrv().XiFichierExterne()->GetStreamFichier(lettre.NumeroFichierExterne, flux);
  AStreamFichier = flux.release();
  return nullptr;
}
