#include "tables/teaching/tests/StagesEssai.h"

#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

TStagesEssai::TStagesEssai()
    : Types(new TXiTypeDeStage()),
      Sujets(new TXiSujetDeStage()),
      Offres(new TXiOffreDeStage(M.Entreprises.get(), Sujets.get(), Types.get())),
      Sessions(new TXiSessionDeStage(Types.get())),
      RelationsSession(new TXiRelationSessionDeStageRessource(G.Classes.get(), G.Groupes.get(), Sessions.get())),
      DatesSession(new TXiDatesSession(Sessions.get())),
      Stages(new TXiStage(M.R.Eleves.X->Eleves, M.Entreprises.get(), Offres.get(), Sessions.get(), Sujets.get())),
      DatesStage(new TXiDatesStage(Stages.get())),
      RelationsMaitre(new TXiRelationStageMaitreDeStage(M.Maitres.get(), Stages.get())),
      RelationsProfesseur(new TXiRelationStageProfesseur(Pr.Professeurs.get(), Stages.get())) {
  using G_ = TypeGenreRessource;
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G_::Groupe), G.Groupes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G_::Classe), G.Classes.get());
  BrancherTables(Assoc,
                 {Types.get(), Sujets.get(), Offres.get(), Sessions.get(), RelationsSession.get(), DatesSession.get(),
                  Stages.get(), DatesStage.get(), RelationsMaitre.get(), RelationsProfesseur.get()});
  Pr.CreerArticlesInitiaux();
  G.CreerArticlesInitiaux();
}

// Referring tables go first.
TStagesEssai::~TStagesEssai() {
  RelationsProfesseur.reset();
  RelationsMaitre.reset();
  DatesStage.reset();
  Stages.reset();
  DatesSession.reset();
  RelationsSession.reset();
  Sessions.reset();
  Offres.reset();
  Sujets.reset();
  Types.reset();
}

void TStagesEssai::DeclarerValeursInterdites() {
  TXiClientServeur_* const tables[] = {
      Types.get(),        Sujets.get(), Offres.get(),     Sessions.get(),        RelationsSession.get(),
      DatesSession.get(), Stages.get(), DatesStage.get(), RelationsMaitre.get(), RelationsProfesseur.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TStagesEssai::CreerType(const char16_t* ALibelle, TypeOrigineCreationTypeDeStage AOrigine) {
  TypeTypeDeStage type;
  Types->InitialiserArticle(type);
  type.Libelle = ALibelle;
  type.OrigineCreation = AOrigine;
  return Types->Creer(type);
}

uint32_t TStagesEssai::CreerSujet(const char16_t* ALibelle) {
  return CreerArticleAvec(*Sujets, &TypeSujetDeStage::Libelle, ALibelle);
}

uint32_t TStagesEssai::CreerOffre(uint32_t AEntreprise, uint32_t AType, uint32_t ASujet) {
  TypeOffreDeStage offre;
  Offres->InitialiserArticle(offre);
  offre.NumeroEntreprise = AEntreprise;
  offre.NumeroTypeDeStage = AType;
  offre.NumeroSujetDeStage = ASujet;
  return Offres->Creer(offre);
}

uint32_t TStagesEssai::CreerSession(const char16_t* ALibelle, uint32_t AType) {
  TypeSessionDeStage session;
  Sessions->InitialiserArticle(session);
  session.Libelle = ALibelle;
  session.NumeroTypeDeStage = AType;
  return Sessions->Creer(session);
}

uint32_t TStagesEssai::CreerDatesSession(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
  TypeDatesSession dates;
  DatesSession->InitialiserArticle(dates);
  dates.NumeroSession = ASession;
  dates.DateDebut = ADebut;
  dates.DateFin = AFin;
  return DatesSession->Creer(dates);
}

uint32_t TStagesEssai::CreerRelationSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationSessionDeStageRessource relation;
  RelationsSession->InitialiserArticle(relation);
  relation.NumeroSessionDeStage = ASession;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  return RelationsSession->Creer(relation);
}

uint32_t TStagesEssai::CreerStage(uint32_t AEleve, uint32_t ASession, uint32_t AEntreprise, uint32_t ASujet,
                                  uint32_t AOffre) {
  TypeStage stage;
  Stages->InitialiserArticle(stage);
  stage.NumeroEleve = AEleve;
  stage.NumeroSessionDeStage = ASession;
  stage.NumeroEntreprise = AEntreprise;
  stage.NumeroSujetDeStage = ASujet;
  stage.NumeroOffreDeStage = AOffre;
  return Stages->Creer(stage);
}

uint32_t TStagesEssai::CreerDatesStage(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
  TypeDatesStage dates;
  DatesStage->InitialiserArticle(dates);
  dates.NumeroStage = AStage;
  dates.DateDebut = ADebut;
  dates.DateFin = AFin;
  return DatesStage->Creer(dates);
}

uint32_t TStagesEssai::CreerRelationMaitre(uint32_t AStage, uint32_t AMaitre, int32_t AOrdre) {
  TypeRelationStageMaitreDeStage relation;
  RelationsMaitre->InitialiserArticle(relation);
  relation.NumeroStage = AStage;
  relation.NumeroMaitreDeStage = AMaitre;
  relation.OrdreHierarchique = AOrdre;
  return RelationsMaitre->Creer(relation);
}

uint32_t TStagesEssai::CreerRelationProfesseur(uint32_t AStage, uint32_t AProfesseur, int32_t AOrdre,
                                               const char16_t* AAppreciation) {
  TypeRelationStageProfesseur relation;
  RelationsProfesseur->InitialiserArticle(relation);
  relation.NumeroStage = AStage;
  relation.NumeroProfesseur = AProfesseur;
  relation.OrdreHierarchique = AOrdre;
  relation.Appreciation = AAppreciation;
  return RelationsProfesseur->Creer(relation);
}

void TStagesEssai::CreerContexte() {
  Eleve = M.R.CreerEleve(u"Martin");
  Entreprise = M.CreerEntreprise(u"Garage Dupont");
  Sujet = CreerSujet(u"M\u00e9canique");
  Type = CreerType(u"Observation");
  Session = CreerSession(u"Janvier", Type);
}
