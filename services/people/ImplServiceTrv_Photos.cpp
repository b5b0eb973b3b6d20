#include "services/people/ImplServiceTrv_Photos.h"

#include <memory>
#include <string_view>

#include "base/BaseXiTrv.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/Fichier.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/Repertoire.h"
#include "link/ResultatsServices.h"
#include "platform/ImageJpeg.h"
#include "platform/InfosFichiers.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/Ressources.h"
#include "queries/I_FournisseurDossierPhotos.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Photo.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TServicePhotos, TServiceLocal, nullptr)

namespace {

const TResourceString rsPhotosHorsDuFlux{
    "services.PhotosHorsDuFlux",
    u"%0:d photos d'élèves laissées hors du flux de %1:d élèves : elles l'auraient porté au-delà de %2:d octets"};

[[noreturn]] void LeverErreurFichierPhoto() {
  throw EResultat(IPtr<IResultat>(new TResultatErreurFichierPhoto()));
}

// The folder part of a photo's path (the path always names a file in it).
Chaine DossierDe(const Chaine& AChemin) {
  const size_t separateur = AChemin.find_last_of(u"/\\");
  return separateur == Chaine::npos ? Chaine() : AChemin.substr(0, separateur);
}

// The bytes of the file when it holds one whole JPEG image within the
// bounds; nothing otherwise (no file, unreadable, too long, not such an
// image). The size is checked before anything is read.
bool LireImageJpeg(const Chaine& AChemin, TMemoryStream& AOctets) {
  try {
    TFileStream fichier(AChemin, TFileStream::fmOpenRead);
    const int64_t taille = fichier.GetSize();
    if (taille <= 0 || taille > static_cast<int64_t>(cTailleMaxImageJpeg)) return false;
    AOctets.CopyFrom(fichier, taille);
    VerifierImageJpeg(AOctets.Memory(), static_cast<size_t>(taille));
    return true;
  } catch (const Exception&) {
    // An unreadable photo reads as no photo: the reader gets an empty
    // stream, and the pupils' stream skips him.
    AOctets.Clear();
    return false;
  }
}

}  // namespace

TServicePhotos::TServicePhotos(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServicePhotos::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServicePhotos, cMasqueClientsVlm);
  EnregistrerAuto(DescriptionServicePhotosServeur, cMasqueClientsVlm);
}

Chaine TServicePhotos::CheminPhoto(TypeGenreRessourcePhoto AGenre, uint32_t ANumero) const {
  Chaine chemin;
  BaseTrv().RequetesPhoto()->CheminPhoto(AGenre, ANumero, chemin);
  return chemin;
}

void TServicePhotos::EcrirePhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle,
                                 TFluxSerialisable* AStream) {
  const Chaine chemin = CheminPhoto(AGenreArticle, ANumeroArticle);
  const Chaine dossier = DossierDe(chemin);
  if (!dossier.empty() && !TDirectory::Exists(dossier) && !TDirectory::CreateDirectory(dossier))
    LeverErreurFichierPhoto();
  const uint8_t* octets = AStream != nullptr ? AStream->Memory() : nullptr;
  const auto taille = static_cast<size_t>(AStream != nullptr ? AStream->GetSize() : 0);
  VerifierImageJpeg(octets, taille);
  if (!EcrireFichierAtomique(chemin, std::string_view(reinterpret_cast<const char*>(octets), taille), false))
    LeverErreurFichierPhoto();
}

void TServicePhotos::SupprimerPhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle) {
  if (!GetExtensionTypee<IFournisseurDossierPhotos>()) return;
  const Chaine chemin = CheminPhoto(AGenreArticle, ANumeroArticle);
  // The entry itself, a link not followed: a file or a link is removed (the
  // link alone, wherever it leads); a folder in its place stays.
  TInfosEntree infos;
  if (!LireInfosEntree(chemin, infos, false) || infos.EstRepertoire) return;
  // A photo that cannot be removed (read-only, gone meanwhile) is left as
  // it is, unreported: the caller's deletion of the person goes on.
  SupprimerFichier(chemin);
}

void TServicePhotos::SupprimerPhotosTableauRessourcePhoto(TypeGenreRessourcePhoto AGenreArticles,
                                                          TOpenArray<uint32_t> ANumerosArticles) {
  for (const uint32_t numero : ANumerosArticles) {
    try {
      SupprimerPhoto(AGenreArticles, numero);
    } catch (const Exception&) {
      // Each photo is deleted as far as it can be; a person that does not
      // exist any more has none to lose.
    }
  }
}

void TServicePhotos::LirePhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle,
                               TFluxSerialisable*& AStream) {
  auto flux = std::make_unique<TFluxSerialisable>();
  const Chaine chemin = CheminPhoto(AGenreArticle, ANumeroArticle);
  if (TFile::Exists(chemin) && LireImageJpeg(chemin, *flux)) flux->SetPosition(0);
  AStream = flux.release();
}

void TServicePhotos::LireToutesPhotosEleveDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TFluxSerialisable*& AStream) {
  auto flux = std::make_unique<TFluxSerialisable>();
  TypeEnsembleCardinal eleves;
  BaseTrv().RequetesEleve()->ElevesDeRessourceSurAnnee(AGenre, ANumero, 0, eleves);
  if (eleves.Count() > 0) EcrirePhotosDEleves(eleves, flux.get());
  AStream = flux.release();
}

void TServicePhotos::LireToutesPhotosEleveDeGroupe(uint32_t ANumeroGroupe, TFluxSerialisable*& AStream) {
  LireToutesPhotosEleveDeRessource(TypeGenreRessource::Groupe, ANumeroGroupe, AStream);
}

void TServicePhotos::LireToutesPhotosEleveDeClasse(uint32_t ANumeroClasse, TFluxSerialisable*& AStream) {
  LireToutesPhotosEleveDeRessource(TypeGenreRessource::Classe, ANumeroClasse, AStream);
}

TBooleanDynArray TServicePhotos::FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenreArticles,
                                                                  TOpenArray<uint32_t> ANumerosArticles) {
  TBooleanDynArray avecPhoto;
  avecPhoto.reserve(static_cast<size_t>(ANumerosArticles.Length()));
  for (const uint32_t numero : ANumerosArticles) avecPhoto.push_back(TFile::Exists(CheminPhoto(AGenreArticles, numero)));
  return avecPhoto;
}

void TServicePhotos::EcrirePhotosDEleves(const TypeEnsembleCardinal& AEleves, TStream* AStream) {
  TBinaryFormatter formatter(nullptr, true, AStream, false, nullptr);
  const int64_t position = AStream->GetPosition();
  formatter.WriteLongInt(0);
  int32_t nombre = 0;
  int64_t laissees = 0;
  TXiEleve& eleves = *BaseTrv().XiEleve();
  for (int32_t i = 0; i < AEleves.Count(); ++i) {
    const uint32_t eleve = AEleves.Element(i);
    eleves.VerifierArticleExiste(eleve, false);
    const uint32_t ident = eleves.GetIdentDeNumero(eleve);
    std::unique_ptr<TFluxSerialisable> photo;
    try {
      TFluxSerialisable* lue = nullptr;
      LirePhoto(PHOTO_Eleve, eleve, lue);
      photo.reset(lue);
    } catch (const Exception&) {
      // A pupil whose photo cannot be read is left out of the stream.
      continue;
    }
    if (photo->GetSize() == 0) continue;
    // The pupil's ident and the photo's size before its bytes.
    const int64_t entree = 2 * static_cast<int64_t>(sizeof(uint32_t)) + photo->GetSize();
    if (AStream->GetPosition() - position + entree > cTailleMaxFluxPhotosEleves) {
      ++laissees;
      continue;
    }
    formatter.WriteLongWord(ident);
    formatter.WriteStream(photo.get());
    ++nombre;
  }
  if (nombre > 0) {
    AStream->SetPosition(position);
    formatter.WriteLongInt(nombre);
    AStream->Seek(0, TSeekOrigin::soEnd);
  }
  if (laissees == 0) return;
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                               LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                               Format(LoadResString(rsPhotosHorsDuFlux),
                                      {laissees, static_cast<int64_t>(AEleves.Count()), cTailleMaxFluxPhotosEleves}),
                               Chaine(), 1);
}

bool TServicePhotos::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServicePhotos, IServicePhotos, IServicePhotosServeur>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}
