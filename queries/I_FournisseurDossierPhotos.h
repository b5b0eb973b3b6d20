#pragma once
// IFournisseurDossierPhotos: the photo-folder provider. The product that stores
// photos registers it in the program-wide registry
// (TSingletonDictionnaireExtensions) under its GUID; the photo queries and the
// photos service ask it where the photos of a kind of people are kept. This
// program registers none of its own. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/people/Type_GenreRessourcePhoto.h"

class IFournisseurDossierPhotos : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2332FD34-A156-4292-87B6-1034BEA0A450}"_guid;
  // The folder of the photos of AGenre for the base numbered ANumeroBase, the
  // server's copy when ASurServeur (the queries always ask for it).
  virtual Chaine DossierPhotos(bool ASurServeur, int32_t ANumeroBase, TypeGenreRessourcePhoto AGenre) = 0;

 protected:
  ~IFournisseurDossierPhotos() = default;
};
