#include "tables/reference/tests/GroupesEtPartiesEssai.h"

#include <string>

#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

TGroupesEtPartiesEssai::TGroupesEtPartiesEssai()
    : ParametresNotation(new TParametresNotation()),
      ParametresPrevisionnel(new TParametresPrevisionnel()),
      Contrats(new TXiContrat()),
      Entetes(new TXiEntete()),
      EtablissementsBase(new TXiEtablissementBase(Entetes.get(), nullptr)),
      Niveaux(new TXiNiveau()),
      GroupesGEP(new TXiGroupeGEP(Contrats.get(), EtablissementsBase.get())),
      DivisionsGEP(new TXiDivisionGEP(Contrats.get(), nullptr, EtablissementsBase.get())),
      Matieres(new TXiMatiere(ParametresPrevisionnel.get(), nullptr, nullptr)),
      Classes(new TXiClasse(nullptr, nullptr, ParametresNotation.get(), nullptr, nullptr, DivisionsGEP.get(),
                            EtablissementsBase.get(), nullptr, nullptr, nullptr, Niveaux.get(), nullptr)),
      Partitions(new TXiPartition(Classes.get())),
      Parties(new TXiPartieDeClasse(Classes.get(), DivisionsGEP.get(), Matieres.get(), Partitions.get())),
      Groupes(new TXiGroupe(ParametresNotation.get(), Contrats.get(), GroupesGEP.get(), Niveaux.get())),
      Relations(new TXiRelationGroupeComposante(Classes.get(), Groupes.get(), Parties.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreGenerationAutomatiquePartie, GAPMatiere, Matieres.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Groupe), Groupes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Classe), Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::PartieDivision), Parties.get());
  BrancherTables(Assoc, {Partitions.get(), Parties.get(), Groupes.get(), Relations.get()});
}

TGroupesEtPartiesEssai::~TGroupesEtPartiesEssai() = default;

void TGroupesEtPartiesEssai::CreerArticlesInitiaux() {
  uint32_t classeVide = Classes->NumeroClasseDeNom(u"");
  if (classeVide == 0) {
    TypeClasse classe{};
    classe.OrigineCreation = OCCL_Vide;
    classeVide = CreerLigne(*Classes, classe);
  }
  Classes->SetNumeroClasseVide(classeVide);

  uint32_t contratVide = Contrats->NumeroContratDeCode(u"");
  if (contratVide == 0) contratVide = CreerContrat(u"");
  Contrats->SetNumeroContratVide(contratVide);

  uint32_t partieVide = NumeroDeCle(Parties->FIndexPartitionNom, {0u, u""});
  if (partieVide == 0) {
    TypePartieDeClasse partie;
    Parties->InitialiserArticle(partie);
    partie.NumeroClasse = classeVide;
    partieVide = Parties->Creer(partie);
  }
  Parties->SetNumeroPartieDeClasseVide(partieVide);

  uint32_t groupeVide = Groupes->GetNumeroGroupeDOrigine(OCGr_Vide);
  if (groupeVide == 0) {
    TypeGroupe groupe;
    Groupes->InitialiserArticle(groupe);
    groupe.OrigineCreation = OCGr_Vide;
    groupeVide = Groupes->Creer(groupe);
  }
  Groupes->SetNumeroGroupeVide(groupeVide);

  TXiClientServeur_* const tables[] = {Partitions.get(), Parties.get(), Groupes.get(), Relations.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TGroupesEtPartiesEssai::CreerClasse(const char16_t* ANom) {
  return CreerLigneAvec(*Classes, &TypeClasse::Nom, ANom);
}

uint32_t TGroupesEtPartiesEssai::CreerMatiere(const char16_t* ACode) {
  TypeMatiere matiere{};
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  matiere.LibelleLong = ACode;
  return CreerLigne(*Matieres, matiere);
}

uint32_t TGroupesEtPartiesEssai::CreerNiveau(const char16_t* ALibelle) {
  return CreerLigneAvec(*Niveaux, &TypeNiveau::Libelle, ALibelle);
}

uint32_t TGroupesEtPartiesEssai::CreerContrat(const char16_t* ACode) {
  return CreerLigneAvec(*Contrats, &TypeContrat::Code, ACode);
}

uint32_t TGroupesEtPartiesEssai::CreerGroupeGEP(const char16_t* ANom) {
  return CreerLigneAvec(*GroupesGEP, &TypeGroupeGEP::Nom, ANom);
}

uint32_t TGroupesEtPartiesEssai::CreerDivisionGEP(const char16_t* ANom) {
  return CreerLigneAvec(*DivisionsGEP, &TypeDivisionGEP::Nom, ANom);
}

uint32_t TGroupesEtPartiesEssai::CreerPartition(const char16_t* ANom, uint32_t AClasse, bool AGaev) {
  TypePartition partition;
  Partitions->InitialiserArticle(partition);
  partition.Nom = ANom;
  partition.NumeroClasse = AClasse;
  partition.Gaev = AGaev;
  return Partitions->Creer(partition);
}

uint32_t TGroupesEtPartiesEssai::CreerPartie(const char16_t* ANom, uint32_t AClasse, uint32_t APartition,
                                             TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur) {
  TypePartieDeClasse partie;
  Parties->InitialiserArticle(partie);
  partie.Nom = ANom;
  partie.NumeroClasse = AClasse;
  partie.NumeroPartition = APartition;
  partie.GenerationAutomatique = AGeneration;
  partie.ValeurGeneration = AValeur;
  return Parties->Creer(partie);
}

uint32_t TGroupesEtPartiesEssai::CreerGroupe(const char16_t* ANomQEL, const char16_t* ANomVIRAMEL) {
  TypeGroupe groupe;
  Groupes->InitialiserArticle(groupe);
  groupe.NomQEL = ANomQEL;
  groupe.NomVIRAMEL = ANomVIRAMEL;
  return Groupes->Creer(groupe);
}

uint32_t TGroupesEtPartiesEssai::CreerRelation(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
  TypeRelationGroupeComposante relation;
  Relations->InitialiserArticle(relation);
  relation.NumeroGroupe = AGroupe;
  relation.GenreComposante = AGenre;
  relation.NumeroComposante = AComposante;
  return Relations->Creer(relation);
}

std::string TexteNumeros(const TypeListeCardinal& AListe) { return TexteNumerosEssai(AListe); }

std::string TexteNumeros(const TypeEnsembleCardinal& AEnsemble) { return TexteNumerosEssai(AEnsemble); }
