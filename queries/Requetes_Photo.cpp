#include "queries/Requetes_Photo.h"

#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/I_FournisseurDossierPhotos.h"
#include "queries/RessourcesRequetes.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TRequetesPhoto, TRequetesXi, nullptr)

TRequetesPhoto::TRequetesPhoto(TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels, TXiEleve* AEleves,
                               int32_t ANumeroBase)
    : FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FEleves(AEleves), FNumeroBase(ANumeroBase) {}

namespace {

// The table of the people of that kind; nil for another kind.
TXiClientServeur_* Photo_TableDeGenre(TypeGenreRessourcePhoto AGenre, TXiProfesseur* AProfesseurs,
                                      TXiPersonnel* APersonnels, TXiEleve* AEleves) {
  switch (AGenre) {
    case PHOTO_Eleve:
      return AEleves;
    case PHOTO_Professeur:
      return AProfesseurs;
    case PHOTO_Personnel:
      return APersonnels;
  }
  return nullptr;
}

}  // namespace

void TRequetesPhoto::CheminPhoto(TypeGenreRessourcePhoto AGenre, uint32_t ANumero, Chaine& ANomFichier) {
  IPtr<IFournisseurDossierPhotos> fournisseur = GetExtensionTypee<IFournisseurDossierPhotos>();
  if (!fournisseur) throw Exception(LoadResString(rsPhotoSansFournisseurDossier));
  const Chaine dossier = fournisseur->DossierPhotos(true, FNumeroBase, AGenre);
  uint32_t ident = 0;
  if (TXiClientServeur_* table = Photo_TableDeGenre(AGenre, FProfesseurs, FPersonnels, FEleves)) {
    table->VerifierArticleExiste(ANumero, false);
    ident = table->GetIdentDeNumero(ANumero);
  }
  ANomFichier = TPath::Make(dossier, Format(u"%d.jpg", {static_cast<int64_t>(ident)}));
}

void TRequetesPhoto::NumerosSansPhoto(TypeGenreRessourcePhoto AGenre, TypeListeCardinal& ANumeros) {
  ANumeros.Vider();
  TXiClientServeur_* table = Photo_TableDeGenre(AGenre, FProfesseurs, FPersonnels, FEleves);
  if (table == nullptr) return;
  for (uint32_t numero : *table) {
    Chaine nomFichier;
    CheminPhoto(AGenre, numero, nomFichier);
    if (!TFile::Exists(nomFichier)) ANumeros.Ajouter(numero);
  }
}
