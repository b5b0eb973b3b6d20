#include "services/communication/ImplServiceCP_LettreType.h"

#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "link/ResultatsServices.h"
#include "platform/FichiersSousRacine.h"
#include "platform/InfosFichiers.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_LettreType.h"

MK_DEFINIR_CLASSE(TServiceLettreTypeCP, TServiceCP, nullptr)

namespace {

[[noreturn]] void Lever(IResultat* AResultat) { IPtr<IResultat>(AResultat)->Lever(); }

}  // namespace

TServiceLettreTypeCP::TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*)
    : TServiceCP(AListe, ABase) {}

void TServiceLettreTypeCP::EnregistrerProxies() {
  // A list already holding the main server's templates keeps them.
  EnregistrerSiAbsent(DescriptionServiceLettreTypeCP, cMasqueTousClients);
}

bool TServiceLettreTypeCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLettreTypeCP, IServiceLettreTypeCP, IServiceLettreTypeServeur>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiLettreType& TServiceLettreTypeCP::Table() const { return *BaseTrv().XiLettreType(); }

Chaine TServiceLettreTypeCP::NomSansExtension(const Chaine& ANomFichier) {
  const size_t separateur = ANomFichier.find_last_of(u"/\\");
  const size_t point = ANomFichier.rfind(u'.');
  if (point == Chaine::npos || (separateur != Chaine::npos && point < separateur)) return ANomFichier;
  return ANomFichier.substr(0, point);
}

void TServiceLettreTypeCP::AvantSupprimer(uint32_t ANumeroLettreType) {
  TypeLettreTypeCP lettre;
  Table().LireArticle(ANumeroLettreType, lettre);
  if (lettre.Ident == 0) return;
  for (const uint32_t suivante : Table().NumerosLettresTypesDeSuivante(lettre.Ident))
    ModifierIdentLettreTypeSuivante(suivante, 0);
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierNomFichier(uint32_t ANumeroLettreType, const Chaine& ANomFichier) {
  DansTransaction([&] {
    VerifierArticleModifiable(&Table(), ANumeroLettreType);
    TypeLettreTypeCP lettre;
    Table().LireArticle(ANumeroLettreType, lettre);
    Service<IServiceFichierExterne>()->ModifierNomFichier(lettre.NumeroFichierExterne, ANomFichier);
    ModifierLibelle(ANumeroLettreType, NomSansExtension(ANomFichier));
    if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(uint32_t ANumeroLettreType,
                                                            TFluxSerialisable* AStreamFichier,
                                                            bool AFichierPhysiqueSeulement) {
  if (AStreamFichier == nullptr) Lever(new TResultatBaseContexteIncorrect());
  DansTransaction([&] {
    TypeLettreTypeCP lettre;
    Table().LireArticle(ANumeroLettreType, lettre);
    Service<IServiceFichierExterne>()->ModifierFichier(lettre.NumeroFichierExterne, AStreamFichier,
                                                       AFichierPhysiqueSeulement);
    if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                          TFluxSerialisable* AStreamFichier) {
  if (AStreamFichier == nullptr) Lever(new TResultatBaseContexteIncorrect());
  DansTransaction([&] {
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    TypeLettreTypeCP lettre;
    Table().LireArticle(ANumeroLettreType, lettre);
    Service<IServiceFichierExterne>()->ModifierEnregistrement(lettre.NumeroFichierExterne, AStreamFichier);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierLibelle(uint32_t ANumeroLettreType, const Chaine& ALibelle) {
  ModificationChamp(Table(), ANumeroLettreType, &TypeLettreTypeCP::Libelle, ALibelle);
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                      uint32_t AIdentLettreTypeSuivante) {
  ModificationChampSansControle(Table(), ANumeroLettreType, &TypeLettreTypeCP::IdentLettreTypeSuivante,
                                AIdentLettreTypeSuivante);
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                      uint32_t ADelaiLettreTypeSuivante) {
  ModificationChampSansControle(Table(), ANumeroLettreType, &TypeLettreTypeCP::DelaiLettreTypeSuivante,
                                ADelaiLettreTypeSuivante);
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  ModificationChampSansControle(Table(), ANumeroLettreType, &TypeLettreTypeCP::ProposeeParDefaut,
                                Boolean(AProposeeParDefaut));
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(TOpenArray<uint32_t> ATableauLettresTypes,
                                                                       bool AProposeeParDefaut,
                                                                       TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, Table(), ATableauLettresTypes, AOption,
      [&](uint32_t ANumero) { return ModifierProposeeParDefaut(ANumero, AProposeeParDefaut); }, Comptage::SansSucces,
      Capture::EResultatSeul);
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) {
  ModificationChampSansControle(Table(), ANumeroLettreType, &TypeLettreTypeCP::FichierPresent,
                                Boolean(AFichierPresent));
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) {
  ModificationChamp(Table(), ANumeroLettreType, &TypeLettreTypeCP::NumeroEntete, ANumeroEntete);
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(uint32_t ANumeroLettreType) {
  DansTransaction([&] {
    TypeLettreTypeCP lettre;
    Table().LireArticle(ANumeroLettreType, lettre);
    TXiFichierExterne& fichiers = *BaseTrv().XiFichierExterne();
    const Chaine originaux = fichiers.GetRepertoireOriginaux(cGenreFichierLettreType);
    TInfosEntree infos;
    if (originaux.empty() || !LireInfosEntree(originaux, infos) || !infos.EstRepertoire)
      Lever(new TResultatRepertoireLettresOriginalesInexistant());
    // Only the file name counts: an original never lies outside its folder.
    const Chaine nom = fichiers.GetNomFichier(lettre.NumeroFichierExterne);
    std::vector<uint8_t> octets;
    if (!FichiersSousRacine::NomAdmis(nom) || !FichiersSousRacine::LireFichier(originaux, nom, octets))
      Lever(new TResultatLettreOriginaleInexistante());
    auto flux = std::make_unique<TFluxSerialisable>();
    if (!octets.empty()) flux->Write(octets.data(), static_cast<int32_t>(octets.size()));
    flux->SetPosition(0);
    ModifierStreamFichier(ANumeroLettreType, flux.get(), false);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::Supprimer(uint32_t ANumeroLettreType) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&Table(), ANumeroLettreType);
    AvantSupprimer(ANumeroLettreType);
    TypeLettreTypeCP lettre;
    Table().LireArticle(ANumeroLettreType, lettre);
    TServiceLocal::Suppression(Table(), ANumeroLettreType, Controle::Aucun);
    if (lettre.NumeroFichierExterne != 0 && BaseTrv().XiFichierExterne()->ArticleExiste(lettre.NumeroFichierExterne))
      Service<IServiceFichierExterne>()->SupprimerFichier(lettre.NumeroFichierExterne, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeCP::SupprimerTableau(TOpenArray<uint32_t> ATableauLettresTypes,
                                                       TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Suppression, Table(), ATableauLettresTypes, AOption,
      [&](uint32_t ANumero) { return Supprimer(ANumero); }, Comptage::SansSucces, Capture::EResultatSeul);
}

IPtr<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> supprimables;
  for (const uint32_t numero : NumerosArticles(Table()))
    if (Table().EstSupprimable(numero)) supprimables.push_back(numero);
  return SupprimerTableau(supprimables, AOption);
}

IPtr<IResultat> TServiceLettreTypeCP::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                             TFluxSerialisable*& AStreamFichier) {
  AStreamFichier = nullptr;
  TypeLettreTypeCP lettre;
  Table().LireArticle(ANumeroLettreType, lettre);
  std::unique_ptr<TFluxSerialisable> flux;
  try {
    BaseTrv().XiFichierExterne()->GetStreamFichier(lettre.NumeroFichierExterne, flux);
  } catch (...) {
    if (lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, false);
    throw;
  }
  if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
  AStreamFichier = flux.release();
  return nullptr;
}
