#include "tables/teaching/tests/EvaluationsEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TEvaluationsEssai::TEvaluationsEssai()
    : Civilites(new TXiCivilite()),
      Personnels(new TXiPersonnel(nullptr, nullptr, Civilites.get(), nullptr, nullptr, nullptr, nullptr)),
      ProfesseursHistoriques(new TXiProfesseurHistorique(Civilites.get())),
      Evaluations(new TXiEvaluation(SP.Classes.get(), SP.Groupes.get(), SP.Matieres.get(), Personnels.get(),
                                    SP.Professeurs.get(), SP.Services.get())),
      EvaluationsHistoriques(new TXiEvaluationHistorique(SP.Matieres.get(), SP.Niveaux.get(), Personnels.get(),
                                                         SP.Professeurs.get(), ProfesseursHistoriques.get())),
      Liens(new TXiRelationEvaluationSousItem(BC.Competences, Evaluations.get(), EvaluationsHistoriques.get(),
                                              BC.SousItems)),
      Resultats(new TXiRelationEvaluationEleve(SP.Eleves.get(), BC.Niveaux, Liens.get())) {
  using R = TypeGenreRessource;
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(R::Professeur), SP.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(R::Groupe), SP.Groupes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(R::Classe), SP.Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_Personnel, Personnels.get());
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_Professeur, SP.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreIndividu, tGI_ProfesseurHistorique, ProfesseursHistoriques.get());
  Assoc.Declarer(&TypeInfo_TypeGenreEvaluation, tGE_Evaluation, Evaluations.get());
  Assoc.Declarer(&TypeInfo_TypeGenreEvaluation, tGE_EvaluationHistorique, EvaluationsHistoriques.get());
  BrancherTables(Assoc, {ProfesseursHistoriques.get(), Evaluations.get(), EvaluationsHistoriques.get(), Liens.get(),
                         Resultats.get()});
}

TEvaluationsEssai::~TEvaluationsEssai() = default;

uint32_t TEvaluationsEssai::CreerPersonnel(const char16_t* ANom) {
  return CreerLigneAvec(*Personnels, &TypePersonnel::Nom, ANom);
}

uint32_t TEvaluationsEssai::CreerCivilite(const char16_t* ANom) {
  return CreerLigneAvec(*Civilites, &TypeCivilite::Nom, ANom);
}

uint32_t TEvaluationsEssai::CreerProfesseurHistorique(const char16_t* ANom, const char16_t* APrenom,
                                                     uint32_t ACivilite) {
  TypeProfesseurHistorique professeur;
  ProfesseursHistoriques->InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  professeur.NumeroCivilite = ACivilite;
  return ProfesseursHistoriques->Creer(professeur);
}

uint32_t TEvaluationsEssai::CreerEvaluationDeService(const char16_t* ALibelle, uint32_t AService,
                                                    uint32_t AProfesseur, bool AEstExtrait) {
  TypeEvaluation evaluation;
  Evaluations->InitialiserArticle(evaluation);
  evaluation.Libelle = ALibelle;
  evaluation.NumeroService = AService;
  evaluation.NumeroIndividu = AProfesseur;
  evaluation.EstExtrait = AEstExtrait;
  return Evaluations->Creer(evaluation);
}

uint32_t TEvaluationsEssai::CreerEvaluationDePersonnel(const char16_t* ALibelle, uint32_t APersonnel,
                                                      TypeGenreRessource AGenre, uint32_t ARessource,
                                                      uint32_t AMatiere) {
  TypeEvaluation evaluation;
  Evaluations->InitialiserArticle(evaluation);
  evaluation.Libelle = ALibelle;
  evaluation.GenreIndividu = tGI_Personnel;
  evaluation.NumeroIndividu = APersonnel;
  evaluation.GenreRessource = AGenre;
  evaluation.NumeroRessource = ARessource;
  evaluation.NumeroMatiere = AMatiere;
  return Evaluations->Creer(evaluation);
}

uint32_t TEvaluationsEssai::CreerEvaluationHistorique(const char16_t* ALibelle, TypeGenreIndividu AGenre,
                                                     uint32_t AIndividu, uint32_t AMatiere, uint32_t ANiveau,
                                                     uint32_t AMatiereLVE) {
  TypeEvaluationHistorique evaluation;
  EvaluationsHistoriques->InitialiserArticle(evaluation);
  evaluation.IdentifiantGUID = NouveauGUID();
  evaluation.Libelle = ALibelle;
  evaluation.GenreIndividu = AGenre;
  evaluation.NumeroIndividu = AIndividu;
  evaluation.NumeroMatiere = AMatiere;
  evaluation.NumeroNiveau = ANiveau;
  evaluation.NumeroMatiereLVE = AMatiereLVE;
  return EvaluationsHistoriques->Creer(evaluation);
}

uint32_t TEvaluationsEssai::CreerLien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                                      uint32_t ACompetence) {
  TypeRelationEvaluationSousItem lien;
  Liens->InitialiserArticle(lien);
  lien.GenreEvaluation = AGenre;
  lien.NumeroEvaluation = AEvaluation;
  lien.NumeroSousItem = ASousItem;
  lien.NumeroCompetence = ACompetence;
  return Liens->Creer(lien);
}

uint32_t TEvaluationsEssai::CreerResultat(uint32_t ALien, uint32_t AEleve, uint32_t ANiveau) {
  TypeRelationEvaluationEleve resultat;
  Resultats->InitialiserArticle(resultat);
  resultat.NumeroRelationEvaluationSousItem = ALien;
  resultat.NumeroEleve = AEleve;
  resultat.NumeroNiveauDAcquisition = ANiveau;
  return Resultats->Creer(resultat);
}

std::string TexteNumerosEvaluations(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) texte += (i > 0 ? ", " : "") + std::to_string(AListe.Element(i));
  return texte + "]";
}

std::string TexteNumerosEvaluations(const TypeEnsembleCardinal& AEnsemble) {
  std::string texte = "[";
  for (int32_t i = 0; i < AEnsemble.Count(); ++i)
    texte += (i > 0 ? ", " : "") + std::to_string(AEnsemble.Element(i));
  return texte + "]";
}

std::string TexteNumerosEvaluations(std::initializer_list<uint32_t> ANumeros) {
  std::string texte = "[";
  bool premier = true;
  for (uint32_t n : ANumeros) {
    texte += (premier ? "" : ", ") + std::to_string(n);
    premier = false;
  }
  return texte + "]";
}
