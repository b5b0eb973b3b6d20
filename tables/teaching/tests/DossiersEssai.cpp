#include "tables/teaching/tests/DossiersEssai.h"

namespace {

template <class T>
uint32_t CreerLigne(TXiClientServeur<T>& ATable, T& ARecord) {
  ARecord.Ident = ATable.NouvelIdent();
  return ATable.CreerArticle(ARecord);
}

}  // namespace

TDossiersEssai::TDossiersEssai()
    : Eleves(new TXiEleve(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
      Personnels(new TXiPersonnel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
      Professeurs(new TXiProfesseur(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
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
  TypeEleve eleve{};
  eleve.Nom = ANom;
  return CreerLigne(*Eleves, eleve);
}

uint32_t TDossiersEssai::CreerPersonnel(const char16_t* ANom) {
  TypePersonnel personnel{};
  personnel.Nom = ANom;
  return CreerLigne(*Personnels, personnel);
}

uint32_t TDossiersEssai::CreerProfesseur(const char16_t* ANom) {
  TypeProfesseur professeur{};
  professeur.Nom = ANom;
  return CreerLigne(*Professeurs, professeur);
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

std::vector<uint32_t> VecteurDossiers(const TCardinalDynArray& ANumeros) {
  return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}
