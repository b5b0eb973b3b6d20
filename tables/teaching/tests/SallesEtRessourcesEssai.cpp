#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TSallesEtRessourcesEssai::TSallesEtRessourcesEssai()
    : SallesGEP(new TXiSalleGEP()),
      Salles(new TXiSalle(SallesGEP.get(), Cours.Sites)),
      RelationsSalles(new TXiRelationSalles(Salles.get())),
      RelationsParties(new TXiRelationPartiesDeClasse(GroupesEtParties.Parties.get())),
      Liens(new TXiRelationCoursRessource(Cours.Alternances, GroupesEtParties.Classes.get(), Cours.Cours,
                                          GroupesEtParties.Groupes.get(), Cours.Matieres,
                                          GroupesEtParties.Parties.get(), Cours.Ponderations,
                                          Professeurs.Professeurs.get(), Salles.get())) {
  Cours.CreerLignesInitiales();
  GroupesEtParties.CreerArticlesInitiaux();
  Professeurs.CreerArticlesInitiaux();
  ClasseDesParties = GroupesEtParties.CreerClasse(u"Classe des parties");
  Partition = GroupesEtParties.CreerPartition(u"Langues", ClasseDesParties);
  const auto genre = [this](TypeGenreRessource AGenre, TXiClientServeur_* ATable) {
    Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(AGenre), ATable);
  };
  genre(TypeGenreRessource::Professeur, Professeurs.Professeurs.get());
  genre(TypeGenreRessource::Groupe, GroupesEtParties.Groupes.get());
  genre(TypeGenreRessource::Classe, GroupesEtParties.Classes.get());
  genre(TypeGenreRessource::PartieDivision, GroupesEtParties.Parties.get());
  genre(TypeGenreRessource::Salle, Salles.get());
  BrancherTables(Assoc, {SallesGEP.get(), Salles.get(), RelationsSalles.get(), RelationsParties.get(), Liens.get()});
}

TSallesEtRessourcesEssai::~TSallesEtRessourcesEssai() = default;

uint32_t TSallesEtRessourcesEssai::CreerSalleVide() {
  uint32_t numero = Salles->NumeroSalleDeNom(u"");
  if (numero == 0) numero = CreerSalle(u"");
  Salles->SetNumeroSalleVide(numero);
  RelationsSalles->DeclarerValeursInterdites();
  RelationsParties->DeclarerValeursInterdites();
  return numero;
}

uint32_t TSallesEtRessourcesEssai::CreerSalle(const char16_t* ANom, int32_t ANombreDOccurences) {
  TypeSalle salle;
  Salles->InitialiserArticle(salle);
  salle.Nom = ANom;
  salle.NombreDOccurences = ANombreDOccurences;
  return Salles->Creer(salle);
}

uint32_t TSallesEtRessourcesEssai::CreerRelationSalles(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
  TypeRelationSalles relation;
  RelationsSalles->InitialiserArticle(relation);
  relation.NumeroGroupe = AGroupe;
  relation.NumeroSalle = ASalle;
  relation.PrioriteSalle = APriorite;
  return RelationsSalles->Creer(relation);
}

uint32_t TSallesEtRessourcesEssai::CreerPartie(const char16_t* ANom) {
  return GroupesEtParties.CreerPartie(ANom, ClasseDesParties, Partition);
}

uint32_t TSallesEtRessourcesEssai::CreerRelationParties(uint32_t APartie1, uint32_t APartie2) {
  TypeRelationPartiesDeClasse relation;
  RelationsParties->InitialiserArticle(relation);
  relation.NumeroPartie1 = APartie1;
  relation.NumeroPartie2 = APartie2;
  return RelationsParties->Creer(relation);
}

uint32_t TSallesEtRessourcesEssai::CreerProfesseur(const char16_t* ANom) {
  return Professeurs.CreerProfesseur(ANom, u"");
}

uint32_t TSallesEtRessourcesEssai::CreerClasse(const char16_t* ANom) { return GroupesEtParties.CreerClasse(ANom); }

uint32_t TSallesEtRessourcesEssai::CreerGroupe(const char16_t* ANom) { return GroupesEtParties.CreerGroupe(ANom, ANom); }

uint32_t TSallesEtRessourcesEssai::CreerCours(const std::function<void(TypeCours&)>& AModifier) {
  return Cours.CreerCours(AModifier);
}

uint32_t TSallesEtRessourcesEssai::CreerLien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                             const TypeDomaine& ADomaine, const char16_t* ANomGroupe,
                                             uint32_t AMatiere) {
  TypeRelationCoursRessource lien;
  Liens->InitialiserArticle(lien);
  lien.NumeroCours = ACours;
  lien.GenreRessource = AGenre;
  lien.NumeroRessource = ARessource;
  lien.DomaineRelation = ADomaine;
  lien.NomGroupe = ANomGroupe;
  if (AMatiere != 0) lien.NumeroMatiere = AMatiere;
  return Liens->Creer(lien);
}
