#include "tables/reference/tests/CorrespondancesGEPEssai.h"

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesSeulesEssai.h"

TCorrespondancesGEPEssai::TCorrespondancesGEPEssai()
    : Previsionnel(new TParametresPrevisionnel()),
      Matieres(new TXiMatiere(Previsionnel.get(), nullptr, nullptr)),
      Classes(NouvelleTableClassesSeule()),
      Groupes(NouvelleTableGroupesSeule()),
      Professeurs(NouvelleTableProfesseursSeule()),
      LiensMatieres(new TXiRelationMatiereMatiereGEP(Matieres.get(), GEP.MatieresGEP.get())),
      LiensProfesseurs(new TXiRelationProfesseurProfesseurGEP(Professeurs.get(), GEP.Etablissements.ProfesseursGEP)),
      Correspondances(new TXiCorrespondance(Classes.get(), Groupes.get(), Matieres.get(), Professeurs.get())) {
  Previsionnel->Initialiser();
  Assoc.Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, MatiereQeL, Matieres.get());
  Assoc.Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, ProfQeL, Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, ClasseQeL, Classes.get());
  Assoc.Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, GroupeQeL, Groupes.get());
  BrancherTables(Assoc, {LiensMatieres.get(), LiensProfesseurs.get(), Correspondances.get()});
}

TCorrespondancesGEPEssai::~TCorrespondancesGEPEssai() = default;

uint32_t TCorrespondancesGEPEssai::CreerMatiere(const char16_t* ACode) {
  TypeMatiere matiere{};
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  matiere.LibelleLong = ACode;
  return CreerLigne(*Matieres, matiere);
}

uint32_t TCorrespondancesGEPEssai::CreerProfesseur(const char16_t* ANom) {
  return CreerLigneAvec(*Professeurs, &TypeProfesseur::Nom, ANom);
}

uint32_t TCorrespondancesGEPEssai::CreerClasse(const char16_t* ANom) {
  return CreerLigneAvec(*Classes, &TypeClasse::Nom, ANom);
}

uint32_t TCorrespondancesGEPEssai::CreerGroupe(const char16_t* ANom) {
  TypeGroupe groupe{};
  groupe.NomVIRAMEL = ANom;
  groupe.NomQEL = ANom;
  return CreerLigne(*Groupes, groupe);
}

uint32_t TCorrespondancesGEPEssai::CreerLienMatiere(uint32_t AMatiere, uint32_t AMatiereGEP, const char16_t* ACode) {
  TypeRelationMatiereMatiereGEP lien;
  LiensMatieres->InitialiserArticle(lien);
  lien.NumeroMatiere = AMatiere;
  lien.NumeroMatiereGEP = AMatiereGEP;
  lien.CodeMatiereGEP = ACode;
  return LiensMatieres->Creer(lien);
}

uint32_t TCorrespondancesGEPEssai::CreerLienProfesseur(uint32_t AProfesseur, uint32_t AProfesseurGEP,
                                                      const char16_t* ANumeroIndividu) {
  TypeRelationProfesseurProfesseurGEP lien;
  LiensProfesseurs->InitialiserArticle(lien);
  lien.NumeroProfesseur = AProfesseur;
  lien.NumeroProfesseurGEP = AProfesseurGEP;
  lien.NumeroIndividuGEP = ANumeroIndividu;
  return LiensProfesseurs->Creer(lien);
}

uint32_t TCorrespondancesGEPEssai::CreerCorrespondance(const char16_t* ALibelle1, const char16_t* ALibelle2,
                                                      TypeCorrespondanceRessourceQeL AGenre, uint32_t AIdentVLM) {
  TypeCorrespondance correspondance;
  Correspondances->InitialiserArticle(correspondance);
  correspondance.Libelle1QeL = ALibelle1;
  correspondance.Libelle2QeL = ALibelle2;
  correspondance.Genre = AGenre;
  correspondance.IdentVLM = AIdentVLM;
  return Correspondances->Creer(correspondance);
}
