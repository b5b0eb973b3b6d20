#include "tables/teaching/tests/DisponibilitesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TDisponibilitesEssai::TDisponibilitesEssai()
    : Disponibilites(new TXiDisponibilite(Ressources.GroupesEtParties.Classes.get(), Ressources.Cours.Cours,
                                          Ressources.Professeurs.Professeurs.get(), Ressources.Salles.get())),
      Etiquettes(new TXiEtiquetteCours()),
      Modifications(new TXiModificationRessource(Ressources.GroupesEtParties.Classes.get(), nullptr,
                                                 Ressources.GroupesEtParties.Groupes.get(),
                                                 Ressources.GroupesEtParties.Parties.get(), nullptr,
                                                 Ressources.Professeurs.Professeurs.get(), nullptr,
                                                 Ressources.Salles.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreArticleDispo, GA_Professeur, Ressources.Professeurs.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreArticleDispo, GA_Classe, Ressources.GroupesEtParties.Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreArticleDispo, GA_Salle, Ressources.Salles.get());
  Assoc.Declarer(&TypeInfo_TypeGenreArticleDispo, GA_Cours, Ressources.Cours.Cours);
  // Pupils, guardians and staff are not part of this base.
  Assoc.Declarer(&TypeInfo_TypeGenreRessourceEx, ProfesseurEx, Ressources.Professeurs.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessourceEx, GroupeEx, Ressources.GroupesEtParties.Groupes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessourceEx, ClasseEx, Ressources.GroupesEtParties.Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessourceEx, PartieEx, Ressources.GroupesEtParties.Parties.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessourceEx, SalleEx, Ressources.Salles.get());
  BrancherTables(Assoc, {Disponibilites.get(), Etiquettes.get(), Modifications.get()});
}

TDisponibilitesEssai::~TDisponibilitesEssai() = default;

uint32_t TDisponibilitesEssai::CreerDisponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                                                  TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                  uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeDisponibilite dispo;
  Disponibilites->InitialiserArticle(dispo);
  dispo.GenreArticle = AGenre;
  dispo.NumeroArticle = AArticle;
  dispo.GenreDisponibilite = AGenreDispo;
  dispo.DomaineDisponibilite = ADomaine;
  dispo.PlaceDebut = APlaceDebut;
  dispo.PlaceFin = APlaceFin;
  return Disponibilites->Creer(dispo);
}

uint32_t TDisponibilitesEssai::CreerEtiquette(const char16_t* ARaison, TypeOrigineCreationEtiquetteCours AOrigine,
                                              const char16_t* ALibelleProfesseur) {
  TypeEtiquetteCours etiquette;
  Etiquettes->InitialiserArticle(etiquette);
  if (AOrigine != OCEC_Utilisateur) etiquette.OrigineCreation = AOrigine;
  etiquette.Raison = ARaison;
  etiquette.Libelles[static_cast<size_t>(TypeGenreRessource::Professeur)] = ALibelleProfesseur;
  return Etiquettes->Creer(etiquette);
}

uint32_t TDisponibilitesEssai::CreerModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                                 TypeGenreModificationRessource AGenreModification,
                                                 TDateTime ADateSemaine1) {
  TypeModificationRessource modification;
  Modifications->InitialiserArticle(modification);
  modification.GenreRessourceEx = AGenre;
  modification.NumeroRessource = ARessource;
  modification.GenreModification = AGenreModification;
  modification.DatesModification[0] = ADateSemaine1;
  return Modifications->Creer(modification);
}

TypeDomaine DomaineDeSemaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}
