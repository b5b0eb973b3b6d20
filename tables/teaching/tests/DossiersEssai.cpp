#include "tables/teaching/tests/DossiersEssai.h"

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesSeulesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

TDossiersEssai::TDossiersEssai()
    : Eleves(NouvelleTableElevesSeule()),
      Personnels(NouvelleTablePersonnelsSeule()),
      Professeurs(NouvelleTableProfesseursSeule()),
      Acteurs(new TXiActeurDossier()),
      Lieux(new TXiLieuDossier()),
      Objets(new TXiObjetDossier()),
      Dossiers(new TXiDossier(Acteurs.get(), Eleves.get(), Lieux.get(), Objets.get(), Personnels.get(),
                              Professeurs.get())) {
  TXiClientServeur_* const tables[] = {Acteurs.get(), Lieux.get(), Objets.get(), Dossiers.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
}

TDossiersEssai::~TDossiersEssai() {
  // The referring table goes first.
  Dossiers.reset();
}

uint32_t TDossiersEssai::CreerEleve(const char16_t* ANom) {
  return CreerLigneAvec(*Eleves, &TypeEleve::Nom, ANom);
}

uint32_t TDossiersEssai::CreerPersonnel(const char16_t* ANom) {
  return CreerLigneAvec(*Personnels, &TypePersonnel::Nom, ANom);
}

uint32_t TDossiersEssai::CreerProfesseur(const char16_t* ANom) {
  return CreerLigneAvec(*Professeurs, &TypeProfesseur::Nom, ANom);
}

uint32_t TDossiersEssai::CreerActeur(const char16_t* ANom, TypeOrigineCreationActeurDossier AOrigine) {
  TypeActeurDossier acteur;
  Acteurs->InitialiserArticle(acteur);
  acteur.Nom = ANom;
  acteur.OrigineCreation = AOrigine;
  return Acteurs->Creer(acteur);
}

uint32_t TDossiersEssai::CreerLieu(const char16_t* ANom, TypeGenreLieuDossier AGenre,
                                   TypeOrigineCreationLieuDossier AOrigine) {
  TypeLieuDossier lieu;
  Lieux->InitialiserArticle(lieu);
  lieu.Nom = ANom;
  lieu.GenreLieu = AGenre;
  lieu.OrigineCreation = AOrigine;
  return Lieux->Creer(lieu);
}

uint32_t TDossiersEssai::CreerObjet(const char16_t* ALibelle, TypeGenreCategorieDossier ACategorie,
                                    TypeOrigineCreationObjetDossier AOrigine, bool ADossierObligatoire) {
  TypeObjetDossier objet;
  Objets->InitialiserArticle(objet);
  objet.Libelle = ALibelle;
  objet.GenreCategorieDossier = ACategorie;
  objet.OrigineCreation = AOrigine;
  objet.DossierObligatoire = ADossierObligatoire;
  return Objets->Creer(objet);
}

TypeDossier TDossiersEssai::NouveauDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate,
                                           TypeGenreCategorieDossier ACategorie) {
  TypeDossier dossier;
  Dossiers->InitialiserArticle(dossier);
  dossier.NumeroEleve = AEleve;
  dossier.NumeroObjetDossier = AObjet;
  dossier.DateDossier = ADate;
  dossier.GenreCategorieDossier = ACategorie;
  return dossier;
}

uint32_t TDossiersEssai::CreerDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate,
                                      TypeGenreCategorieDossier ACategorie) {
  TypeDossier dossier = NouveauDossier(AEleve, AObjet, ADate, ACategorie);
  return Dossiers->Creer(dossier);
}

std::vector<uint32_t> VecteurDossiers(const TCardinalDynArray& ANumeros) { return Vecteur(ANumeros); }
