#include "tools/ServeurPrincipalSimule/PhotosSimulees.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "queries/I_FournisseurDossierPhotos.h"

namespace PhotosSimulees {

namespace {

class TFournisseurDossierPhotosSimule : public TObjetInterfacable, public IFournisseurDossierPhotos {
 public:
  explicit TFournisseurDossierPhotosSimule(const std::string& ADossier)
      : TObjetInterfacable(true), FDossier(DepuisUtf8(ADossier)) {}

  Chaine DossierPhotos(bool, int32_t, TypeGenreRessourcePhoto AGenre) override {
    switch (AGenre) {
      case PHOTO_Professeur:
        return FDossier + u"/professeurs";
      case PHOTO_Personnel:
        return FDossier + u"/personnels";
      case PHOTO_Eleve:
        break;
    }
    return FDossier;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFournisseurDossierPhotosSimule, IFournisseurDossierPhotos>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  Chaine FDossier;
};

}  // namespace

void Fournir(const std::string& ADossier) {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFournisseurDossierPhotos::IID,
      IPtr<IInterface>(static_cast<IFournisseurDossierPhotos*>(new TFournisseurDossierPhotosSimule(ADossier))));
}

void Retirer() { TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurDossierPhotos::IID); }

}  // namespace PhotosSimulees
