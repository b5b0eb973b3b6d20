#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/reference/tests/LignesEssai.h"

TPrevisionnelStructuresEssai::TPrevisionnelStructuresEssai()
    : Disciplines(new TXiDiscipline(nullptr)),
      Ponderations(new TXiPonderation()),
      MEFGEP(new TXiMEFGEP(nullptr)),
      MEFs(new TXiMEF(SP.Previsionnel.get(), MEFGEP.get(), SP.Niveaux.get())),
      Alignements(new TXiAlignementPrevisionnel(SP.Matieres.get())),
      AlignementsMatieres(new TXiAlignementMatierePrevisionnel(Alignements.get(), SP.Matieres.get())),
      ClassesPrev(new TXiClassePrev(SP.Niveaux.get())),
      ServicesPrev(new TXiServicePrevisionnel(AlignementsMatieres.get(), ClassesPrev.get(), Disciplines.get(),
                                              SP.Matieres.get(), Ponderations.get())),
      RelationsMatiereMEF(new TXiRelationMatiereMEF(SP.Previsionnel.get(), Disciplines.get(), SP.Matieres.get(),
                                                    MEFs.get(), Ponderations.get())),
      Entrees(new TXiProfesseurPrevisionnel(AlignementsMatieres.get(), Disciplines.get(), SP.Professeurs.get())),
      Groupements(new TXiRelationProfesseurPrevisionnel(Entrees.get())),
      Structures(new TXiStructurePRV(Disciplines.get(), SP.Matieres.get(), SP.Niveaux.get(), Ponderations.get())),
      LiensMEF(new TXiRelationStructureMatiereMEF(RelationsMatiereMEF.get(), Structures.get())),
      StructuresClasses(new TXiStructureClassePrev(Disciplines.get())),
      LiensServices(new TXiRelationStructureServiceClassePrev(ServicesPrev.get(), StructuresClasses.get())) {
  TXiClientServeur_* const tables[] = {Entrees.get(),  Groupements.get(),       Structures.get(),
                                       LiensMEF.get(), StructuresClasses.get(), LiensServices.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
}

TPrevisionnelStructuresEssai::~TPrevisionnelStructuresEssai() = default;

uint32_t TPrevisionnelStructuresEssai::CreerDiscipline(const char16_t* ANom) {
  TypeDiscipline discipline{};
  discipline.Nom = ANom;
  discipline.Libelle = ANom;
  return CreerLigne(*Disciplines, discipline);
}

uint32_t TPrevisionnelStructuresEssai::CreerPonderation(double ANumerateur) {
  TypePonderation ponderation{};
  ponderation.Numerateur = ANumerateur;
  ponderation.Denominateur = 1;
  return CreerLigne(*Ponderations, ponderation);
}

uint32_t TPrevisionnelStructuresEssai::CreerMEF(const char16_t* ACode) {
  return CreerLigneAvec(*MEFs, &TypeMEF::Code, ACode);
}

uint32_t TPrevisionnelStructuresEssai::CreerAlignementMatiere(uint32_t AMatiere) {
  return CreerLigneAvec(*AlignementsMatieres, &TypeAlignementMatierePrevisionnel::NumeroMatiere, AMatiere);
}

uint32_t TPrevisionnelStructuresEssai::CreerServicePrev() {
  TypeServicePrevisionnel service{};
  return CreerLigne(*ServicesPrev, service);
}

uint32_t TPrevisionnelStructuresEssai::CreerRelationMatiereMEF(uint32_t AMatiere, uint32_t AMEF,
                                                              uint32_t ADiscipline) {
  TypeRelationMatiereMEF relation{};
  relation.NumeroMatiere = AMatiere;
  relation.NumeroMEF = AMEF;
  relation.NumeroDiscipline = ADiscipline;
  return CreerLigne(*RelationsMatiereMEF, relation);
}

uint32_t TPrevisionnelStructuresEssai::CreerEntree(uint32_t AAlignementMatiere, uint32_t ASouhaite,
                                                   uint32_t APropose, uint32_t ADiscipline,
                                                   bool AProfDeLaDiscipline) {
  TypeProfesseurPrevisionnel entree;
  Entrees->InitialiserArticle(entree);
  entree.NumeroAlignementMatiere = AAlignementMatiere;
  entree.NumeroProfSouhaite = ASouhaite;
  entree.NumeroProfPropose = APropose;
  entree.NumeroDiscipline = ADiscipline;
  entree.ProfDeLaDiscipline = AProfDeLaDiscipline;
  return Entrees->Creer(entree);
}

uint32_t TPrevisionnelStructuresEssai::CreerGroupement(uint32_t APere, uint32_t AFils) {
  TypeRelationProfesseurPrevisionnel lien;
  Groupements->InitialiserArticle(lien);
  lien.NumeroPere = APere;
  lien.NumeroFils = AFils;
  return Groupements->Creer(lien);
}

uint32_t TPrevisionnelStructuresEssai::CreerStructure(uint32_t ANiveau, uint32_t AMatiere, uint32_t ASousMatiere,
                                                      uint32_t APonderation, double ADureeMEF,
                                                      uint32_t ADiscipline) {
  TypeStructurePRV structure;
  Structures->InitialiserArticle(structure);
  structure.NumeroNiveau = ANiveau;
  structure.NumeroMatiere = AMatiere;
  structure.NumeroSousMatiere = ASousMatiere;
  structure.NumeroPonderation = APonderation;
  structure.DureeMEF = TypeDuree::DepuisReel(ADureeMEF);
  structure.NumeroDiscipline = ADiscipline;
  return Structures->Creer(structure);
}

uint32_t TPrevisionnelStructuresEssai::CreerLienMEF(uint32_t AStructure, uint32_t ARelationMatiereMEF) {
  TypeRelationStructureMatiereMEF lien;
  LiensMEF->InitialiserArticle(lien);
  lien.NumeroStructure = AStructure;
  lien.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  return LiensMEF->Creer(lien);
}

uint32_t TPrevisionnelStructuresEssai::CreerStructureClasse(uint32_t ADiscipline, TypeGenreDureePrev AGenre) {
  TypeStructureClassePrev structure;
  StructuresClasses->InitialiserArticle(structure);
  structure.NumeroDiscipline = ADiscipline;
  structure.GenreDuree = AGenre;
  return StructuresClasses->Creer(structure);
}

uint32_t TPrevisionnelStructuresEssai::CreerLienService(uint32_t AStructure, uint32_t AService) {
  TypeRelationStructureServiceClassePrev lien;
  LiensServices->InitialiserArticle(lien);
  lien.NumeroStructure = AStructure;
  lien.NumeroService = AService;
  return LiensServices->Creer(lien);
}
