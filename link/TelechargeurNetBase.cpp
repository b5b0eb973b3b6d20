#include "link/TelechargeurNetBase.h"

#include <utility>

#include "datacore/SqueletteNetFichier.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FluxEnPlace.h"
#include "link/I_GestionCacheNetBase.h"
#include "link/RessourcesTransfertFlux.h"
#include "link/TransfertFlux.h"
#include "platform/Encodage.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace {

IPtr<IGestionnaireTransfertFluxClient> GestionnaireExige() {
  IPtr<IGestionnaireTransfertFluxClient> gestionnaire = TransfertFlux::GestionnaireTransfertFluxClient();
  if (!gestionnaire) throw Exception(LoadResString(rsLienPasDeGestionnaireTransfertFlux));
  return gestionnaire;
}

}  // namespace

// ------------------------------------------------ TTelechargeurNetBaseServeurPublie

MK_DEFINIR_CLASSE(TTelechargeurNetBaseServeurPublie, TObjetInterfacable, nullptr)

TTelechargeurNetBaseServeurPublie::TTelechargeurNetBaseServeurPublie(const IPtr<IGestionCacheNetBase>& ACache,
                                                                     const Chaine& AIdentifiantBase,
                                                                     const std::vector<Chaine>& ANoms)
    : TObjetInterfacable(true), FCache(ACache), FIdentifiantBase(AIdentifiantBase), FNoms(ANoms) {}

TTelechargeurNetBaseServeurPublie::~TTelechargeurNetBaseServeurPublie() = default;

bool TTelechargeurNetBaseServeurPublie::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTelechargeurNetBaseServeurPublie, ITelechargeurNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TTelechargeurNetBaseServeurPublie::Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                                    uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                                    std::unique_ptr<TStream>& AFluxBase,
                                                    std::unique_ptr<TStream>& AFluxParametres, Chaine& AMessage) {
  AMessage.clear();
  TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(AProgression, FCache.get(), FIdentifiantBase, FNoms,
                                                                  AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu,
                                                                  AFluxBase, AFluxParametres);
}

// ------------------------------------------------------- TUtilitairesTransfertBase

void TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
    IProgression* AProgression, IGestionCacheNetBase* ACache, const Chaine& AIdentifiantBase,
    const std::vector<Chaine>& ANoms, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
    std::unique_ptr<TStream>& AFluxBase, std::unique_ptr<TStream>& AFluxParametres) {
  AFluxBase.reset();
  AFluxParametres.reset();
  std::unique_ptr<TStream> base, parametres;
  RecupererBase(AProgression, ACache, AIdentifiantBase, ANoms, base);
  RecupererParametresUtilisateur(AProgression, AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu, GBD_BasePubliee,
                                 Chaine(), parametres);
  base->SetPosition(0);
  parametres->SetPosition(0);
  AFluxBase = std::move(base);
  AFluxParametres = std::move(parametres);
}

void TUtilitairesTransfertBase::RecupererBase(IProgression* AProgression, IGestionCacheNetBase* ACache,
                                              const Chaine& AIdentifiantBase, const std::vector<Chaine>& ANoms,
                                              std::unique_ptr<TStream>& AFlux) {
  AFlux.reset();
  std::vector<uint8_t> empreintes;
  std::unique_ptr<TSqueletteNetFichier> squelette;
  std::unique_ptr<TBinaryFormatter> lecteur;
  const bool avecCache =
      ACache != nullptr && ACache->RecupererEmpreintes(AIdentifiantBase, empreintes, squelette, lecteur);
  if (!avecCache) empreintes.clear();
  IPtr<TInfosProductionFluxNetBase> infos(new TInfosProductionFluxNetBase(empreintes, ANoms));
  IPtr<IInterface> reponse;
  std::vector<uint8_t> octets;
  GestionnaireExige()->RecupererFlux(infos.get(), cInterlocuteurServeur, 0, AProgression, reponse, octets);
  auto* produit = dynamic_cast<TInfosFluxNetBaseProduit*>(reponse.get());
  if (produit == nullptr) LeverTranstypageIncorrect();
  if (avecCache && produit->FluxPartiel) {
    std::vector<uint8_t> complet;
    ACache->ReconstituerFlux(octets, lecteur.get(), *squelette, complet);
    if (complet.empty()) {
      // The copy did not fit the parts received: the whole stream, once.
      RecupererBase(AProgression, nullptr, AIdentifiantBase, ANoms, AFlux);
      return;
    }
    auto flux = std::make_unique<TMemoryStream>();
    TBinaryFormatter formatter(TEncoding::UTF8(), true, flux.get(), false, nullptr);
    formatter.WriteString(produit->NomBase);
    formatter.WriteInteger(static_cast<int32_t>(complet.size()));
    formatter.WriteBuffer(complet.data(), static_cast<int32_t>(complet.size()));
    AFlux = std::move(flux);
    return;
  }
  AFlux = std::make_unique<TFluxMemoireEnPlace>(std::move(octets));
}

void TUtilitairesTransfertBase::RecupererParametresUtilisateur(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                                               uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                                               TypeGenreBaseDemandee AGenreBaseDemandee,
                                                               const Chaine& AIdentifiantBase,
                                                               std::unique_ptr<TStream>& AFlux) {
  AFlux.reset();
  IPtr<TInfosFluxParametresUtilisateur> infos(new TInfosFluxParametresUtilisateur(
      AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu, AGenreBaseDemandee, AIdentifiantBase));
  IPtr<IInterface> reponse;
  std::vector<uint8_t> octets;
  GestionnaireExige()->RecupererFlux(infos.get(), cInterlocuteurServeur, 0, AProgression, reponse, octets);
  AFlux = std::make_unique<TFluxMemoireEnPlace>(std::move(octets));
}
