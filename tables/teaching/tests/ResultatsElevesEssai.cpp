#include "tables/teaching/tests/ResultatsElevesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TResultatsElevesEssai::TResultatsElevesEssai()
    : Civilites(new TXiCivilite()),
      Personnels(new TXiPersonnel(nullptr, nullptr, Civilites.get(), nullptr, nullptr, nullptr, nullptr)),
      ProfesseursHistoriques(new TXiProfesseurHistorique(Civilites.get())),
      ResultatsElements(new TXiRelationEleveElementPilier(CE.Competences.Elements, CE.Services.Eleves.get(),
                                                          CE.Competences.Niveaux, CE.Validations.get())),
      ResultatsCompetences(new TXiRelationEleveCompetence(
          CE.Competences.Competences, CE.Services.Eleves.get(), CE.Competences.Niveaux, Personnels.get(),
          CE.Services.Professeurs.get(), ProfesseursHistoriques.get(), CE.Validations.get())),
      ResultatsSousItems(new TXiRelationEleveSousItem(CE.Services.Eleves.get(), CE.Competences.Niveaux,
                                                      Personnels.get(), CE.Services.Professeurs.get(),
                                                      ProfesseursHistoriques.get(), CE.Validations.get(),
                                                      CE.Competences.SousItems)) {
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_Personnel, Personnels.get());
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_Professeur, CE.Services.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_ProfesseurHistorique, ProfesseursHistoriques.get());
  BrancherTables(Assoc, {ProfesseursHistoriques.get(), ResultatsElements.get(), ResultatsCompetences.get(),
                         ResultatsSousItems.get()});
  Eleve = CE.Services.CreerEleve(u"Durand");
  Element = CE.Competences.CreerElement(CE.PilierMaths, CE.P3, 1, u"Nombres");
  Competence = CE.Competences.CreerCompetence(Element, 1, u"C1");
  SousItem = CE.Competences.CreerSousItem(Competence, 1, u"Calcul", u"S1");
  Niveau = CE.Competences.CreerNiveau(u"Acquis", 1);
  Validation = CE.CreerValidation(Eleve, CE.PilierMaths, CE.P3);
}

TResultatsElevesEssai::~TResultatsElevesEssai() = default;

uint32_t TResultatsElevesEssai::CreerPersonnel(const char16_t* ANom) {
  return CreerLigneAvec(*Personnels, &TypePersonnel::Nom, ANom);
}

uint32_t TResultatsElevesEssai::CreerProfesseurHistorique(const char16_t* ANom) {
  return CreerArticleAvec(*ProfesseursHistoriques, &TypeProfesseurHistorique::Nom, ANom);
}

uint32_t TResultatsElevesEssai::CreerResultatElement(uint32_t AEleve, uint32_t AElement, uint32_t AValidation,
                                                     uint32_t ANiveau) {
  TypeRelationEleveElementPilier resultat;
  ResultatsElements->InitialiserArticle(resultat);
  resultat.NumeroEleve = AEleve;
  resultat.NumeroElementPilier = AElement;
  resultat.NumeroRelationElevePilier = AValidation;
  resultat.NumeroNiveauDAcquisition = ANiveau;
  return ResultatsElements->Creer(resultat);
}

uint32_t TResultatsElevesEssai::CreerResultatCompetence(uint32_t AEleve, uint32_t ACompetence, uint32_t AValidation,
                                                        uint32_t ANiveau, TypeGenreIndividu AGenre,
                                                        uint32_t AIndividu) {
  TypeRelationEleveCompetence resultat;
  ResultatsCompetences->InitialiserArticle(resultat);
  resultat.NumeroEleve = AEleve;
  resultat.NumeroCompetence = ACompetence;
  resultat.NumeroRelationElevePilier = AValidation;
  resultat.NumeroNiveauDAcquisition = ANiveau;
  resultat.GenreIndividu = AGenre;
  resultat.NumeroIndividu = AIndividu;
  return ResultatsCompetences->Creer(resultat);
}

uint32_t TResultatsElevesEssai::CreerResultatSousItem(uint32_t AEleve, uint32_t ASousItem, uint32_t AValidation,
                                                      uint32_t ANiveau, TypeGenreIndividu AGenre,
                                                      uint32_t AIndividu) {
  TypeRelationEleveSousItem resultat;
  ResultatsSousItems->InitialiserArticle(resultat);
  resultat.NumeroEleve = AEleve;
  resultat.NumeroSousItem = ASousItem;
  resultat.NumeroRelationElevePilier = AValidation;
  resultat.NumeroNiveauDAcquisition = ANiveau;
  resultat.GenreIndividu = AGenre;
  resultat.NumeroIndividu = AIndividu;
  return ResultatsSousItems->Creer(resultat);
}
