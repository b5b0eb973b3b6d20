#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "queries/Requetes_Photo.h"
#include "services/people/ImplServiceTrv_Eleve.h"

void TServiceEleve::RemplirTableauSansPhoto(TCardinalDynArray& ATableauEleves) {
  TypeListeCardinal sansPhoto;
  BaseTrv().RequetesPhoto()->NumerosSansPhoto(PHOTO_Eleve, sansPhoto);
  ATableauEleves.SetLength(sansPhoto.Count());
  for (int32_t i = 0; i < sansPhoto.Count(); ++i) ATableauEleves.Modifiable()[i] = sansPhoto.Element(i);
}
