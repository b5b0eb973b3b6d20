#include "tables/reference/tests/BaseMatieresEssai.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

MK_DEFINIR_CLASSE(TBaseXiMatieresEssai, TBaseXi, nullptr)

void TBaseXiMatieresEssai::CreerParametres() {
  Previsionnel = new TParametresPrevisionnel();
  AjouterParametres(Previsionnel);
}

void TBaseXiMatieresEssai::CreerTables() {
  Piliers = new TXiPilierDeCompetence();
  AjouterTable(Piliers);
  MetaMatieres = new TXiMetaMatiere(Piliers);
  AjouterTable(MetaMatieres);
  DisciplinesGEP = new TXiDisciplineGEP();
  AjouterTable(DisciplinesGEP);
  Disciplines = new TXiDiscipline(DisciplinesGEP);
  AjouterTable(Disciplines);
  Matieres = new TXiMatiere(Previsionnel, MetaMatieres, Disciplines);
  AjouterTable(Matieres);
  Examens = new TXiExamenScolaire();
  AjouterTable(Examens);
}

void TGestionnaireMatieresEssai::CreerArticlesInitiaux(bool) {
  TypeMatiere vide;
  FMatieres->InitialiserArticle(vide);
  uint32_t numero = FMatieres->NumeroMatiereDeLibelleEtCode(vide.Libelle, vide.Code);
  if (numero == 0) numero = FMatieres->Creer(vide);
  FMatieres->SetNumeroMatiereVide(numero);
}

void TGestionnaireExamensEssai::CreerArticlesInitiaux(bool) {
  for (int32_t i = 0; i < cNombreBrevets; ++i) {
    const auto brevet = static_cast<TypeBrevet>(i);
    uint32_t numero = FExamens->NumeroExamenDeOrigine(OriginesExamensBrevet[brevet]);
    if (numero == 0) {
      TypeExamenScolaire examen;
      FExamens->InitialiserArticle(examen);
      examen.OrigineCreation = OriginesExamensBrevet[brevet];
      examen.Abreviation = SeriesBrevet[brevet];
      examen.LibelleCourt = TUtilitaireDefinitionBrevet::LibelleCourt(brevet);
      examen.LibelleLong = TUtilitaireDefinitionBrevet::LibelleLong(brevet);
      examen.LibelleOption = TUtilitaireDefinitionBrevet::LibelleOption(brevet);
      numero = FExamens->Creer(examen);
    }
    FExamens->AjouterArticleProtege(numero);
  }
}

TBaseMatieresEssai::TBaseMatieresEssai() : Base(TBaseXi::Creer<TBaseXiMatieresEssai>(0)) {
  Previsionnel = Base->Previsionnel;
  Piliers = Base->Piliers;
  MetaMatieres = Base->MetaMatieres;
  Disciplines = Base->Disciplines;
  Matieres = Base->Matieres;
  Examens = Base->Examens;
  Previsionnel->Initialiser();
  Base->DeclarerGestionnaireArticlesInitiaux(TXiMatiere::StaticClass(), new TGestionnaireMatieresEssai(Matieres));
  Base->DeclarerGestionnaireArticlesInitiaux(TXiExamenScolaire::StaticClass(), new TGestionnaireExamensEssai(Examens));
}

void TBaseMatieresEssai::CreerArticlesInitiaux() { Base->InitialiserArticlesInitiaux(nullptr, false); }

uint32_t TBaseMatieresEssai::CreerPilier(const char16_t* ACode, int32_t AOrdre, TypeOrigineCreationPilier AOrigine) {
  TypePilierDeCompetence pilier;
  Piliers->InitialiserArticle(pilier);
  pilier.Code = ACode;
  pilier.Libelle = ACode;
  pilier.Ordre = AOrdre;
  pilier.OrigineCreation = AOrigine;
  return Piliers->Creer(pilier);
}

uint32_t TBaseMatieresEssai::CreerMetaMatiere(const char16_t* ALibelle, TypeOrigineCreationMetaMatiere AOrigine,
                                              uint32_t ANumeroPilier) {
  TypeMetaMatiere metaMatiere;
  MetaMatieres->InitialiserArticle(metaMatiere);
  metaMatiere.Libelle = ALibelle;
  metaMatiere.OrigineCreation = AOrigine;
  metaMatiere.NumeroPilierDeCompetence = ANumeroPilier;
  return MetaMatieres->Creer(metaMatiere);
}

uint32_t TBaseMatieresEssai::CreerDiscipline(const char16_t* ANom) {
  return CreerArticleAvec(*Disciplines, &TypeDiscipline::Nom, ANom);
}

uint32_t TBaseMatieresEssai::CreerMatiere(const char16_t* ALibelle, const char16_t* ACode, uint32_t ANumeroMetaMatiere,
                                          uint32_t ANumeroDiscipline) {
  TypeMatiere matiere;
  Matieres->InitialiserArticle(matiere);
  matiere.Libelle = ALibelle;
  matiere.Code = ACode;
  matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
  matiere.NumeroDiscipline = ANumeroDiscipline;
  return Matieres->Creer(matiere);
}

uint32_t TBaseMatieresEssai::CreerExamen(const char16_t* AAbreviation, const char16_t* ALibelleLong,
                                         TypeOrigineCreationExamenScolaire AOrigine) {
  TypeExamenScolaire examen;
  Examens->InitialiserArticle(examen);
  examen.Abreviation = AAbreviation;
  examen.LibelleLong = ALibelleLong;
  examen.OrigineCreation = AOrigine;
  return Examens->Creer(examen);
}

std::string Utf8Matieres(const Chaine& ATexte) { return VersUtf8(ATexte); }

std::string NumerosMatieres(const TypeListeCardinal& AListe) { return TexteNumerosEssai(AListe); }

std::string NumerosIndexMatieres(TIndexXi* AIndex) { return TexteNumerosIndexEssai(AIndex); }
