#include "tables/reference/tests/BaseTrvEssai.h"

#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

MK_DEFINIR_CLASSE(TBaseXiTrvEssai, TBaseXi, nullptr)

void TBaseXiTrvEssai::CreerTables() {
  Qualites = new TXiQualiteEssai();
  AjouterTable(Qualites);
  Personnes = new TXiPersonneEssai(Qualites);
  AjouterTable(Personnes);
}

void TGestionnaireQualitesEssai::CreerArticlesInitiaux(bool) {
  const struct {
    TypeOrigineCreationQualiteEssai Origine;
    const char16_t* Libelle;
  } kIntegrees[] = {{OCQE_Pre_Monsieur, u"M."}, {OCQE_Pre_Madame, u"Mme"}, {OCQE_Pre_Docteur, u"Dr"}};
  for (const auto& integree : kIntegrees) {
    uint32_t numero = FQualites->GetQualite(integree.Origine);
    if (numero == 0) {
      TypeQualiteEssai qualite;
      FQualites->InitialiserArticle(qualite);
      qualite.OrigineCreation = integree.Origine;
      qualite.Libelle = integree.Libelle;
      numero = FQualites->Creer(qualite);
    }
    FQualites->AjouterArticleProtege(numero);
  }
}

void TGestionnairePersonnesEssai::CreerArticlesInitiaux(bool) {
  uint32_t numero = NumeroDeCle(FPersonnes->FIndexNomPrenomNaissance, {u"", u"", 0.0});
  if (numero == 0) {
    TypePersonneEssai personne;
    FPersonnes->InitialiserArticle(personne);
    numero = FPersonnes->Creer(personne);
  }
  FPersonnes->SetPersonneVide(numero);
}

TBaseTrvEssai::TBaseTrvEssai() : Base(TBaseXi::Creer<TBaseXiTrvEssai>(0)) {
  Qualites = Base->Qualites;
  Personnes = Base->Personnes;
  Base->DeclarerGestionnaireArticlesInitiaux(TXiQualiteEssai::StaticClass(),
                                             new TGestionnaireQualitesEssai(Qualites));
}

void TBaseTrvEssai::CreerArticlesInitiaux() {
  Base->InitialiserArticlesInitiaux(nullptr, false);
  Base->DeclarerValeursInterditesTables();
}

uint32_t TBaseTrvEssai::CreerPersonne(const char16_t* ANom, const char16_t* APrenom, TDateTime ADate,
                                      const char16_t* AIdentifiant) {
  TypePersonneEssai personne;
  Personnes->InitialiserArticle(personne);
  personne.Nom = ANom;
  personne.Prenom = APrenom;
  personne.InfoNaissance.Date = ADate;
  personne.IdentifiantNational = AIdentifiant;
  return Personnes->Creer(personne);
}

uint32_t TBaseTrvEssai::CreerQualite(const char16_t* ALibelle) {
  return CreerArticleAvec(*Qualites, &TypeQualiteEssai::Libelle, ALibelle);
}

std::string Utf8Trv(const Chaine& ATexte) { return VersUtf8(ATexte); }

std::string NumerosIndexTrv(TIndexXi* AIndex) {
  TDynArray<uint32_t> numeros;
  AIndex->GetNumeros(numeros);
  std::string texte = "[";
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(numeros[i]);
  }
  return texte + "]";
}
