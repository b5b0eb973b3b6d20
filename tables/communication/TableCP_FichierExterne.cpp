#include "tables/communication/TableCP_FichierExterne.h"

#include "foundation/CheminFichier.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/Hachage.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/FluxFichierSousRacine.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/ResultatFichierExterne.h"

MK_DEFINIR_CLASSE(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>, nullptr)
MK_DEFINIR_CLASSE(TXiFichierExterne, TXiFichierExterne_Base, nullptr)

namespace {

// The stored size and digest are those of the content (digests compared
// ignoring case).
bool EstContenuDuFichier(const TypeFichierExterne& AFichier, TStream& AContenu) {
  if (AContenu.GetSize() != AFichier.Taille) return false;
  return SameText(Hachage::MD5EnHexa(Hachage::MD5Flux(AContenu)), AFichier.Checksum);
}

void ChargerFichier(const Chaine& AChemin, TMemoryStream& AContenu) {
  TFileStream fichier(AChemin, TFileStream::fmOpenRead);
  AContenu.LoadFromStream(fichier);
  AContenu.SetPosition(0);
}

}  // namespace

TXiFichierExterne_Base::TXiFichierExterne_Base() {
  FIndexGenreCheminRelatif = DeclarerIndex(true, {u"Genre", u"CheminRelatif"});
}

TXiFichierExterne::TXiFichierExterne() = default;

TXiFichierExterne::~TXiFichierExterne() = default;

void TXiFichierExterne::SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur) {
  FInstanciateurConfiguration = AInstanciateur;
  FConfiguration = nullptr;
}

IConfigurationFichierExterne* TXiFichierExterne::GetConfiguration() {
  if (!FConfiguration && FInstanciateurConfiguration)
    FConfiguration = FInstanciateurConfiguration->CreerConfiguration();
  return FConfiguration.get();
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre) {
  IConfigurationFichierExterne* configuration = GetConfiguration();
  return configuration != nullptr ? configuration->GetInfosGenre(AGenre) : nullptr;
}

Chaine TXiFichierExterne::GetRepertoireRacine(uint32_t AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos != nullptr ? infos->GetRepertoireRacine() : Chaine();
}

Chaine TXiFichierExterne::GetSousRepertoireGenre(uint32_t AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos != nullptr ? infos->FSousRepertoireGenre : Chaine();
}

Chaine TXiFichierExterne::GetRepertoireRacinePrincipal(uint32_t AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos != nullptr ? infos->FRepertoireRacinePrincipal : Chaine();
}

Chaine TXiFichierExterne::GetSousRepertoireOriginaux(uint32_t AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos != nullptr ? infos->FSousRepertoireOriginaux : Chaine();
}

Chaine TXiFichierExterne::GetRepertoireOriginaux(uint32_t AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  if (infos == nullptr) return Chaine();
  return TPath::Make(infos->FRepertoireRacinePrincipal, infos->FSousRepertoireOriginaux);
}

Chaine TXiFichierExterne::GetCheminComplet(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return Chaine();
  const auto* fichier = static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero));
  const Chaine racine = GetRepertoireRacine(fichier->Genre);
  if (racine.empty()) return Chaine();
  Chaine chemin;
  // The relative path comes from the main server: it never leads out of the
  // folder of its kind.
  if (!TPath::MakeConfine(racine, fichier->CheminRelatif, chemin)) return Chaine();
  return chemin;
}

Chaine TXiFichierExterne::GetChemin(uint32_t ANumero, bool AAvecGenre) {
  if (!ArticleExiste(ANumero)) return Chaine();
  const auto* fichier = static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero));
  if (!AAvecGenre) return fichier->CheminRelatif;
  return TPath::Make(GetSousRepertoireGenre(fichier->Genre), fichier->CheminRelatif);
}

Chaine TXiFichierExterne::GetNomFichier(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return Chaine();
  const Chaine& chemin = static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero))->CheminRelatif;
  size_t debut = chemin.size();
  while (debut > 0 && !EstSeparateur(chemin[debut - 1]) && chemin[debut - 1] != u':') --debut;
  return chemin.substr(debut);
}

Chaine TXiFichierExterne::CheminRelatifDepuisRacine(const Chaine& AChemin, const Chaine& ARacine) {
  size_t longueurRacine = ARacine.size();
  while (longueurRacine > 0 && EstSeparateur(ARacine[longueurRacine - 1])) --longueurRacine;
  if (longueurRacine == 0 || AChemin.size() <= longueurRacine || !EstSeparateur(AChemin[longueurRacine]))
    return AChemin;
  if (AvecBarresObliques(AChemin.substr(0, longueurRacine)) != AvecBarresObliques(ARacine.substr(0, longueurRacine)))
    return AChemin;
  return AChemin.substr(longueurRacine + 1);
}

void TXiFichierExterne::GetFichiersDeGenre(uint32_t AGenre, TypeListeCardinal& AListe) {
  AListe.Vider();
  AjouterNumerosDeCle(FIndexGenreCheminRelatif, {AGenre}, AListe);
}

void TXiFichierExterne::GetGenresAvecOption(TypeOptionGenreFichierExterne AOption, TypeListeCardinal& AListe) {
  AListe.Vider();
  for (const auto& [genre, infos] : GetGenres())
    if (infos != nullptr && infos->FOptions.Contient(AOption)) AListe.Ajouter(genre);
}

bool TXiFichierExterne::AvecGenresASynchroniser() {
  for (const auto& [genre, infos] : GetGenres())
    if (infos != nullptr && infos->FOptions.Contient(OGFEX_ASynchroniser)) return true;
  return false;
}

bool TXiFichierExterne::EstASynchroniser(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const TInfosGenreFichierExterne* infos =
      InfosGenre(static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero))->Genre);
  return infos != nullptr && infos->FOptions.Contient(OGFEX_ASynchroniser);
}

const TypeAssocInfosGenresFichierExterne& TXiFichierExterne::GetGenres() {
  static const TypeAssocInfosGenresFichierExterne kAucun;
  IConfigurationFichierExterne* configuration = GetConfiguration();
  return configuration != nullptr ? configuration->GetInfosGenres() : kAucun;
}

void TXiFichierExterne::ReinitialiserConfiguration(const Chaine& ANomFichierBase) {
  FConfiguration = nullptr;
  IConfigurationFichierExterne* configuration = GetConfiguration();
  if (configuration != nullptr) configuration->Configurer(ANomFichierBase);
}

bool TXiFichierExterne::EstModifie(uint32_t ANumero, const TypeFichierExterne& ADescription) {
  if (!ArticleExiste(ANumero)) return true;
  const auto* fichier = static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero));
  if (fichier->Taille == ADescription.Taille && SameText(fichier->Checksum, ADescription.Checksum)) return false;
  return ADescription.Taille > 0 && !ADescription.Checksum.empty();
}

bool TXiFichierExterne::EstRenomme(uint32_t ANumero, const TypeFichierExterne& ADescription) {
  if (!ArticleExiste(ANumero)) return false;
  return !AnsiSameText(static_cast<const TypeFichierExterne*>(RecordDeNumero(ANumero))->CheminRelatif,
                       ADescription.CheminRelatif);
}

bool TXiFichierExterne::EstPresentEtSynchronise(uint32_t ANumero, bool& APresent) {
  const Chaine chemin = GetCheminComplet(ANumero);
  APresent = !chemin.empty() && TPath::Exists(chemin);
  if (!APresent) return true;
  TypeFichierExterne fichier;
  LireArticle(ANumero, fichier);
  try {
    TMemoryStream contenu;
    ChargerFichier(chemin, contenu);
    APresent = EstContenuDuFichier(fichier, contenu);
  } catch (const Exception&) {
    // The caller records the failure of the file; it stays present.
    return false;
  }
  return true;
}

void TXiFichierExterne::GetStreamFichier(uint32_t ANumero, std::unique_ptr<TFluxSerialisable>& AStream) {
  AStream.reset();
  try {
    TypeFichierExterne fichier;
    if (!TryLireArticle(ANumero, fichier)) TResultatFichierExterne::Lever(CRFEX_ArticleInexistant);
    const Chaine chemin = GetCheminComplet(ANumero);
    if (chemin.empty()) TResultatFichierExterne::Lever(CRFEX_FichierInexistant);
    // Opened beneath the kind's folder: a link there that leads out of it is
    // never read (its content could go out through the remote reading).
    std::unique_ptr<TFluxFichierSousRacine> source;
    try {
      source = TFluxFichierSousRacine::Ouvrir(GetRepertoireRacine(fichier.Genre), chemin);
    } catch (const EFOpenError&) {
      source.reset();
    }
    if (!source)
      TResultatFichierExterne::Lever(TPath::Exists(chemin) ? CRFEX_FichierVerrouille : CRFEX_FichierInexistant);
    auto flux = std::make_unique<TFluxSerialisable>();
    try {
      flux->LoadFromStream(*source);
      flux->SetPosition(0);
    } catch (const Exception&) {
      TResultatFichierExterne::Lever(CRFEX_ErreurCopieFlux);
    }
    if (!EstContenuDuFichier(fichier, *flux)) TResultatFichierExterne::Lever(CRFEX_FichierDesynchroniseBase);
    AStream = std::move(flux);
  } catch (const Exception& e) {
    TypeCompteRenduActionFichierExterne compteRendu;
    if (CompteRenduDeException(e, compteRendu)) throw;
    TResultatFichierExterne::Lever(CRFEX_ErreurIndetermine);
  }
}
