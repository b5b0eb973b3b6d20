#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TRelationsMatieresElevesEssai::TRelationsMatieresElevesEssai()
    : MEF(new TXiMEF(Previsionnel.get(), nullptr, Niveaux.get())),
      MatieresEleves(new TXiRelationMatiereEleve(Eleves.get(), Matieres.get())),
      MetaMatieresEleves(new TXiRelationMetaMatiereEleve(Eleves.get(), Matieres.get(), MetaMatieres.get())),
      ElevesJeux(new TXiRelationEleveJeuCoefficient(Eleves.get(), Jeux.get(), Periodes.get())),
      ClassesMatieres(new TXiRelationClasseMatiere(Classes.get(), Matieres.get())),
      ClassesMEF(new TXiRelationClasseMEF(Classes.get(), MEF.get())) {
  ClasseVide = CreerClasse(u"");
  Classes->SetNumeroClasseVide(ClasseVide);
  MatiereVide = CreerMatiere(u"");
  Matieres->SetNumeroMatiereVide(MatiereVide);
  BrancherTables(Assoc, {MatieresEleves.get(), MetaMatieresEleves.get(), ElevesJeux.get(), ClassesMatieres.get(),
                         ClassesMEF.get()});
}

TRelationsMatieresElevesEssai::~TRelationsMatieresElevesEssai() = default;

void TRelationsMatieresElevesEssai::DeclarerValeursInterdites() {
  TXiClientServeur_* const tables[] = {MatieresEleves.get(), MetaMatieresEleves.get(), ElevesJeux.get(),
                                       ClassesMatieres.get(), ClassesMEF.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TRelationsMatieresElevesEssai::CreerMEF(const char16_t* ACode) {
  TypeMEF mef;
  MEF->InitialiserArticle(mef);
  mef.Ident = MEF->NouvelIdent();
  mef.Code = ACode;
  return MEF->CreerArticle(mef);
}

uint32_t TRelationsMatieresElevesEssai::CreerMatiereEleve(TypeGenreAnnee AGenreAnnee, uint32_t AEleve,
                                                          uint32_t AMatiere, uint32_t AOrdre,
                                                          TypeModaliteDElection AModalite) {
  TypeRelationMatiereEleve relation;
  MatieresEleves->InitialiserArticle(relation);
  relation.GenreAnnee = AGenreAnnee;
  relation.NumeroEleve = AEleve;
  relation.NumeroMatiere = AMatiere;
  relation.Ordre = AOrdre;
  relation.ModaliteDElection = AModalite;
  return MatieresEleves->Creer(relation);
}

uint32_t TRelationsMatieresElevesEssai::CreerMetaMatiereEleve(uint32_t AMetaMatiere, uint32_t AEleve,
                                                              uint32_t AMatiere) {
  TypeRelationMetaMatiereEleve relation;
  MetaMatieresEleves->InitialiserArticle(relation);
  relation.NumeroMetaMatiere = AMetaMatiere;
  relation.NumeroEleve = AEleve;
  relation.NumeroMatiere = AMatiere;
  return MetaMatieresEleves->Creer(relation);
}

uint32_t TRelationsMatieresElevesEssai::CreerEleveJeu(uint32_t AEleve, uint32_t AJeu, uint32_t APeriode) {
  TypeRelationEleveJeuCoefficient relation;
  ElevesJeux->InitialiserArticle(relation);
  relation.NumeroEleve = AEleve;
  relation.NumeroJeuCoefficient = AJeu;
  relation.NumeroPeriodeNotation = APeriode;
  return ElevesJeux->Creer(relation);
}

uint32_t TRelationsMatieresElevesEssai::CreerClasseMatiere(uint32_t AClasse, uint32_t AMatiere) {
  TypeRelationClasseMatiere relation;
  ClassesMatieres->InitialiserArticle(relation);
  relation.NumeroClasse = AClasse;
  relation.NumeroMatiere = AMatiere;
  return ClassesMatieres->Creer(relation);
}

uint32_t TRelationsMatieresElevesEssai::CreerClasseMEF(uint32_t AClasse, uint32_t AMEF) {
  TypeRelationClasseMEF relation;
  ClassesMEF->InitialiserArticle(relation);
  relation.NumeroClasse = AClasse;
  relation.NumeroMEF = AMEF;
  return ClassesMEF->Creer(relation);
}
