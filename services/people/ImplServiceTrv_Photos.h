#pragma once
// The photos of pupils, teachers and staff: one JPEG file per person, named
// after the person's ident ("<ident>.jpg"), in the folder that the
// photo-folder provider registered by the product that stores photos gives
// for the kind of person (queries/Requetes_Photo.h). Written and deleted
// through IServicePhotos, read through IServicePhotosServeur, both
// registered with mask 8 (client kind 8 only).
//
// The photos come from remote callers: a photo is kept or handed on only
// once it has decoded whole as a JPEG image within the bounds of
// platform/ImageJpeg.h, and its bytes are stored and sent as they came (not
// encoded again). A photo is replaced by a file renamed over the old one, so
// that a link in its place is replaced rather than followed; a deletion
// removes a file or a link, never a folder, never what a link points to.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "tables/common/Type_GenreRessource.h"

class TStream;

// The most a stream of several pupils' photos holds, counts, idents and
// sizes included: each photo is bounded (cTailleMaxImageJpeg), and so is
// what one call of a group or a class makes the server hold and send.
inline constexpr int64_t cTailleMaxFluxPhotosEleves = 64 * 1024 * 1024;

class TServicePhotos final : public TServiceLocal, public IServicePhotos, public IServicePhotosServeur {
  MK_CLASSE(TServicePhotos);

 public:
  TServicePhotos(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- IServicePhotos
  // The stream, from its start, replaces the person's photo. Raises the
  // provider's and the person's errors of the path, TResultatErreurFichierPhoto
  // when the folder cannot be made or the file written, and EImageJpeg when
  // the stream (nil counts as empty) is no whole JPEG image; nothing is
  // written then.
  void EcrirePhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle, TFluxSerialisable* AStream) override;
  // Nothing without a provider; otherwise the person must exist, and the
  // file (or a link in its place) goes. A folder in its place stays, and a
  // failure to remove is not reported.
  void SupprimerPhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle) override;
  // SupprimerPhoto for each number in order; their exceptions are ignored.
  void SupprimerPhotosTableauRessourcePhoto(TypeGenreRessourcePhoto AGenreArticles,
                                            TOpenArray<uint32_t> ANumerosArticles) override;

  // ---- IServicePhotosServeur (the caller owns the stream it receives)
  // The photo's bytes, positioned at 0; an empty stream when the person has
  // no photo file or it cannot be read as a whole JPEG image within the
  // bounds. Raises the provider's and the person's errors of the path.
  void LirePhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle, TFluxSerialisable*& AStream) override;
  // The photos of the group's (class's) pupils of the school year as
  // EcrirePhotosDEleves writes them; an empty stream when it has none.
  void LireToutesPhotosEleveDeGroupe(uint32_t ANumeroGroupe, TFluxSerialisable*& AStream) override;
  void LireToutesPhotosEleveDeClasse(uint32_t ANumeroClasse, TFluxSerialisable*& AStream) override;
  // For each number, whether the person's photo file exists.
  TBooleanDynArray FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenreArticles,
                                                    TOpenArray<uint32_t> ANumerosArticles) override;

  // Writes at the stream's position, with the binary formatter, the count
  // of photos (Integer), then for each pupil in order who has a readable
  // photo his ident (Cardinal) and the photo in the stream form (size, then
  // bytes). The count is written 0 and rewritten only when a photo was
  // written; the stream is left at its end. A pupil whose photo cannot be
  // read is skipped; a number that designates no pupil raises. A photo that
  // would take the stream past cTailleMaxFluxPhotosEleves is left out too
  // (its reader asks it alone with LirePhoto), and the event journal says
  // how many were.
  void EcrirePhotosDEleves(const TypeEnsembleCardinal& AEleves, TStream* AStream);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine CheminPhoto(TypeGenreRessourcePhoto AGenre, uint32_t ANumero) const;
  void LireToutesPhotosEleveDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TFluxSerialisable*& AStream);
};
