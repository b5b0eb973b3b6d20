#include "tables/teaching/tests/BaseCompetencesEssai.h"

#include "datacore/ExceptionsXi.h"

MK_DEFINIR_CLASSE(TBaseXiCompetencesEssai, TBaseXi, nullptr)

void TBaseXiCompetencesEssai::CreerTables() {
  Piliers = new TXiPilierDeCompetence();
  AjouterTable(Piliers);
  Paliers = new TXiPalier();
  AjouterTable(Paliers);
  Relations = new TXiRelationPalierPilierDeCompetence(Paliers, Piliers);
  AjouterTable(Relations);
  Elements = new TXiElementPilierDeCompetence(Paliers, Piliers);
  AjouterTable(Elements);
  Competences = new TXiCompetence(Elements);
  AjouterTable(Competences);
  SousItems = new TXiSousItem(Competences);
  AjouterTable(SousItems);
  Niveaux = new TXiNiveauDAcquisition();
  AjouterTable(Niveaux);
  Avis = new TXiAvisChefDEtablissement();
  AjouterTable(Avis);
}

void TGestionnaireNiveauxDAcquisitionEssai::CreerArticlesInitiaux(bool) {
  for (const TypeDefinitionNiveauDAcquisition& definition : NiveauxDAcquisitionPredefinis) {
    if (FNiveaux->NumeroNiveauDOrigine(definition.Origine) != 0) continue;
    TypeNiveauDAcquisition niveau;
    FNiveaux->InitialiserArticle(niveau);
    niveau.OrigineCreation = definition.Origine;
    niveau.Ordre = definition.Origine;
    niveau.Libelle = LoadResString(*definition.Libelle);
    niveau.Abreviation = LoadResString(*definition.Abreviation);
    niveau.Couleur = definition.Couleur;
    niveau.ActifPour = definition.ActifPour;
    niveau.Modifiable = definition.Modifiable;
    try {
      FNiveaux->Creer(niveau);
    } catch (const EExceptionCreationImpossible&) {
      // A level whose label or order is already taken is not built in.
    }
  }
}

void TGestionnaireAvisEssai::CreerArticlesInitiaux(bool) {
  for (int32_t i = OCACDE_TresFavorable; i <= OCACDE_Defavorable; ++i) {
    const auto origine = static_cast<TypeOrigineCreationAvisChefDEtablissement>(i);
    const Chaine libelle = LoadResString(*LibellesAvisChefDEtablissement[origine]);
    uint32_t numero = FAvis->NumeroAvisDOrigine(origine);
    if (numero == 0) numero = FAvis->NumeroAvisDeLibelle(libelle);
    if (numero == 0) {
      TypeAvisChefDEtablissement avis;
      FAvis->InitialiserArticle(avis);
      avis.Libelle = libelle;
      avis.OrigineCreation = origine;
      avis.Ordre = static_cast<int32_t>(FAvis->NbArticles()) + 1;
      avis.Actif = true;
      try {
        numero = FAvis->Creer(avis);
      } catch (const EExceptionCreationImpossible&) {
        continue;
      }
    }
    FAvis->ProtegerAvis(numero);
  }
}

TBaseCompetencesEssai::TBaseCompetencesEssai() : Base(TBaseXi::Creer<TBaseXiCompetencesEssai>(0)) {
  Piliers = Base->Piliers;
  Paliers = Base->Paliers;
  Relations = Base->Relations;
  Elements = Base->Elements;
  Competences = Base->Competences;
  SousItems = Base->SousItems;
  Niveaux = Base->Niveaux;
  Avis = Base->Avis;
  Base->DeclarerGestionnaireArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(),
                                             new TGestionnaireNiveauxDAcquisitionEssai(Niveaux));
  Base->DeclarerGestionnaireArticlesInitiaux(TXiAvisChefDEtablissement::StaticClass(),
                                             new TGestionnaireAvisEssai(Avis));
}

void TBaseCompetencesEssai::CreerArticlesInitiaux() { Base->InitialiserArticlesInitiaux(nullptr, false); }

uint32_t TBaseCompetencesEssai::CreerPilier(const char16_t* ACode, int32_t AOrdre) {
  TypePilierDeCompetence pilier;
  Piliers->InitialiserArticle(pilier);
  pilier.Code = ACode;
  pilier.Libelle = ACode;
  pilier.Ordre = AOrdre;
  pilier.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
  return Piliers->Creer(pilier);
}

void TBaseCompetencesEssai::CreerPiliersSocle() {
  const char16_t* const codes[] = {cCodePilierLANGFRANC, cCodePilierLVE,   cCodePilierMATH,   cCodePilierINFCOM,
                                   cCodePilierHUMAN,     cCodePilierCIVIQ, cCodePilierAUTOINI};
  int32_t ordre = 1;
  for (const char16_t* code : codes) CreerPilier(code, ordre++);
}

uint32_t TBaseCompetencesEssai::CreerPalier(const char16_t* ACode, int32_t AOrdre, const char16_t* AIdLPC) {
  TypePalier palier;
  Paliers->InitialiserArticle(palier);
  palier.Code = ACode;
  palier.Libelle = Chaine(u"Palier ") + ACode;
  palier.Ordre = AOrdre;
  palier.IdLPC = AIdLPC;
  return Paliers->Creer(palier);
}

uint32_t TBaseCompetencesEssai::CreerRelation(uint32_t ANumeroPalier, uint32_t ANumeroPilier, int32_t AOrdreDansPalier,
                                              bool AAvecSousItems) {
  TypeRelationPalierPilierDeCompetence relation;
  Relations->InitialiserArticle(relation);
  relation.NumeroPalier = ANumeroPalier;
  relation.NumeroPilierDeCompetence = ANumeroPilier;
  relation.OrdreDansPalier = AOrdreDansPalier;
  relation.AvecSousItems = AAvecSousItems;
  return Relations->Creer(relation);
}

uint32_t TBaseCompetencesEssai::CreerElement(uint32_t ANumeroPilier, uint32_t ANumeroPalier, int32_t AOrdre,
                                             const char16_t* ALibelle) {
  TypeElementPilierDeCompetence element;
  Elements->InitialiserArticle(element);
  element.NumeroPilierDeCompetence = ANumeroPilier;
  element.NumeroPalier = ANumeroPalier;
  element.Ordre = AOrdre;
  element.Libelle = ALibelle;
  return Elements->Creer(element);
}

uint32_t TBaseCompetencesEssai::CreerCompetence(uint32_t ANumeroElement, int32_t AOrdre, const char16_t* AIdCompetence,
                                                const char16_t* ACodeReference, const char16_t* AIdLPC) {
  TypeCompetence competence;
  Competences->InitialiserArticle(competence);
  competence.NumeroElementPilierDeCompetence = ANumeroElement;
  competence.Ordre = AOrdre;
  competence.IdCompetence = AIdCompetence;
  competence.CodeReference = ACodeReference;
  competence.IdLPC = AIdLPC;
  return Competences->Creer(competence);
}

uint32_t TBaseCompetencesEssai::CreerSousItem(uint32_t ANumeroCompetence, int32_t AOrdre, const char16_t* ALibelle,
                                              const char16_t* AIdSousItem, const char16_t* ACode) {
  TypeSousItem sousItem;
  SousItems->InitialiserArticle(sousItem);
  sousItem.NumeroCompetence = ANumeroCompetence;
  sousItem.Ordre = AOrdre;
  sousItem.Libelle = ALibelle;
  sousItem.IdSousItem = AIdSousItem;
  sousItem.Code = ACode;
  return SousItems->Creer(sousItem);
}

uint32_t TBaseCompetencesEssai::CreerNiveau(const char16_t* ALibelle, int32_t AOrdre) {
  TypeNiveauDAcquisition niveau;
  Niveaux->InitialiserArticle(niveau);
  niveau.Libelle = ALibelle;
  niveau.Ordre = AOrdre;
  return Niveaux->Creer(niveau);
}

uint32_t TBaseCompetencesEssai::CreerAvis(const char16_t* ALibelle, int32_t AOrdre,
                                          TypeOrigineCreationAvisChefDEtablissement AOrigine) {
  TypeAvisChefDEtablissement avis;
  Avis->InitialiserArticle(avis);
  avis.Libelle = ALibelle;
  avis.Ordre = AOrdre;
  avis.OrigineCreation = AOrigine;
  avis.Actif = true;
  return Avis->Creer(avis);
}

std::string NumerosCompetences(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (int32_t i = 0; i < ANumeros.Length(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(ANumeros[i]);
  }
  return texte + "]";
}
