#include "services/people/ImplServiceTrv_Professeur.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Photo.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/timetable/Type_GenreArticleDispo.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/marks/Type_GenreProfesseurHistorique.h"
#include "tables/people/Type_GenreRessourcePhoto.h"

MK_DEFINIR_CLASSE(TServiceProfesseur, TServiceLocal, nullptr)

namespace {

// Whether the history of a historical teacher taken by a teacher keeps the
// teacher's own yearly rows where both have one of the same key.
enum class ProfCreationDoublons : uint8_t {
  // A new teacher has no yearly row of his own: every row is re-pointed.
  RepointerTout,
  // A renamed teacher keeps his own row; the historical one's goes.
  SupprimerDoublons,
};

// The historical teacher bearing the name and first name, compared without
// case or accents; 0 when none.
uint32_t ProfCreationHistoriqueDeNom(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom) {
  return ABase.XiProfesseurHistorique()->NumeroProfesseurHistorique(ANom, APrenom, true);
}

// The history of the historical teacher AHistorique passed to the teacher
// AProfesseur, in the caller's transaction: his yearly rows, his evaluation
// histories, the competence and sub-item relations he assessed; then the
// historical teacher deleted. The history services are those of the base
// object's list, which the yearly and evaluation histories are kept by.
void ProfCreationReprendreHistorique(TServiceLocal& AService, uint32_t AProfesseur, uint32_t AHistorique,
                                     ProfCreationDoublons ADoublons) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiHistorique& annuels = *base.XiHistorique();
  const IPtr<IServiceHistorique> serviceAnnuels = AService.ServiceListeBase<IServiceHistorique>();
  TCardinalDynArray lignes;
  annuels.NumerosHistoriquesDeProfesseur(AHistorique, PH_ProfesseurHistorique, lignes);
  for (const uint32_t ligne : lignes) {
    // Deleting a summary row takes its detail rows with it: those are gone
    // by the time the walk reaches them.
    if (!annuels.ArticleExiste(ligne)) continue;
    TypeHistorique historique;
    annuels.LireArticle(ligne, historique);
    if (ADoublons == ProfCreationDoublons::SupprimerDoublons &&
        annuels.NumeroHistorique(historique.Annee, historique.NumeroNiveau, historique.GenreEleveHistorique,
                                 historique.NumeroEleve, historique.NumeroMetaMatiere, historique.NumeroMatiere,
                                 PH_Professeur, AProfesseur, historique.GenreClasseHistorique,
                                 historique.NumeroClasse) != 0)
      serviceAnnuels->Supprimer(ligne);
    else
      serviceAnnuels->ModifierNumeroProfesseur(ligne, PH_Professeur, AProfesseur);
  }

  TXiEvaluationHistorique& evaluations = *base.XiEvaluationHistorique();
  const IPtr<IServiceEvaluationHistorique> serviceEvaluations =
      AService.ServiceListeBase<IServiceEvaluationHistorique>();
  for (const uint32_t numero :
       evaluations.NumerosEvaluationsDIndividu(AHistorique, tGI_ProfesseurHistorique).VersTableau()) {
    if (!evaluations.ArticleExiste(numero)) continue;
    TypeEvaluationHistorique evaluation;
    evaluations.LireArticle(numero, evaluation);
    evaluation.GenreIndividu = tGI_Professeur;
    evaluation.NumeroIndividu = AProfesseur;
    serviceEvaluations->ModifierSurModele(numero, evaluation);
  }

  // A relation that cannot follow keeps naming the historical teacher: his
  // deletion below then refuses, and the whole change is undone.
  AService.Service<IServiceRelationEleveCompetence>()->ModifierIndividuTableau(
      base.XiRelationEleveCompetence()->NumerosRelationsDIndividu(AHistorique, tGI_ProfesseurHistorique).VersTableau(),
      tGI_Professeur, AProfesseur, OOT_ContinuerSiErreur);
  AService.Service<IServiceRelationEleveSousItem>()->ModifierIndividuTableau(
      base.XiRelationEleveSousItem()->NumerosRelationsDIndividu(AHistorique, tGI_ProfesseurHistorique).VersTableau(),
      tGI_Professeur, AProfesseur, OOT_ContinuerSiErreur);

  AService.Service<IServiceProfesseurHistorique>()->Supprimer(AHistorique);
}

// The teacher's name or first name changed by ARenommer (the row, before it
// is written), in one transaction, once the row is known to be modifiable.
void ProfCreationRenommer(TServiceLocal& AService, TXiProfesseur& ATable, uint32_t ANumeroProfesseur,
                          const std::function<void(TypeProfesseur&)>& ARenommer) {
  TServiceLocal::Verifier(&ATable, ANumeroProfesseur, Controle::Modifiable);
  AService.DansTransaction([&] {
    TypeProfesseur professeur;
    ATable.LireArticle(ANumeroProfesseur, professeur);
    ARenommer(professeur);
    Ecriture(ATable, ANumeroProfesseur, professeur);
  });
}

// A constraints row of the table's defaults; its number.
uint32_t ProfCreationContraintesParDefaut(TBaseXiTrv& ABase) {
  return CreationInitialisee(*ABase.XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
}

}  // namespace

TServiceProfesseur::TServiceProfesseur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceProfesseur::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceProfesseur, cMasqueClientsTrvEtVlm); }

bool TServiceProfesseur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceProfesseur, IServiceProfesseur>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiProfesseur& TServiceProfesseur::Xi() const { return *BaseTrv().XiProfesseur(); }

// ---- Creation

void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const Chaine& ANom, const Chaine& APrenom, const Chaine& AAbreviationNom, const Chaine& AInfos,
    int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const Chaine& ANumeroIndividu,
    uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService,
    const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel,
    uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance,
    const Chaine& ADiplome, uint32_t ANumeroEtablissementVS, const Chaine& ACommentaire, const Chaine& ANumeroInsee,
    TDateTime ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref,
    uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const Chaine& ANomJeuneFille, uint32_t ANumeroGrade,
    uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService,
    uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport,
    TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration,
    const Chaine& ANUMEN, const Chaine& AParametresInternet, bool AConsultationCDTAutorisee,
    const Chaine& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
    bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeProfesseur professeur;
  Xi().InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  professeur.AbreviationNom = AAbreviationNom;
  professeur.Infos = AInfos;
  professeur.NombreDOccurences = ANombreDoccurences;
  professeur.NumeroCivilite = ANumeroCivilite;
  professeur.NumeroDiscipline = ANumeroDiscipline;
  professeur.NumeroIndividu = ANumeroIndividu;
  professeur.NumeroStatut = ANumeroStatut;
  professeur.QuotiteAnnuelle = AQuotiteAnnuelle;
  professeur.QuotiteService = AQuotiteService;
  professeur.QuotiteServiceRendu = AQuotiteServiceRendu;
  professeur.MaxHeuresServices = AMaxHeuresServices;
  professeur.RemplacantPotentiel = ARemplacantPotentiel;
  professeur.NombreHeuresP1 = ANombreHeuresP1;
  professeur.DemiJourneesAbsence = ADemiJourneesAbsence;
  professeur.DateNaissance = ADateNaissance;
  professeur.NumeroVilleNaissance = ANumeroVilleNaissance;
  professeur.Diplome = ADiplome;
  professeur.NumeroEtablissementVS = ANumeroEtablissementVS;
  professeur.Commentaire = ACommentaire;
  professeur.NumeroInsee = ANumeroInsee;
  professeur.DateEntreeEchelon = ADateEntreeEchelon;
  professeur.NoteInspection = ANoteInspection;
  professeur.NumeroInspecteur = ANumeroInspecteur;
  professeur.NumeroMatierePref = ANumeroMatierePref;
  professeur.NumeroAutorisation = ANumeroAutorisation;
  // Stored as given: whoever passes a contact row made it.
  professeur.NumeroCoordonnees = ANumeroCoordonnees;
  professeur.NomJeuneFille = ANomJeuneFille;
  professeur.NumeroGrade = ANumeroGrade;
  professeur.EchelonGrade = AEchelonGrade;
  professeur.NumeroModaliteAffectation = ANumeroModaliteAffectation;
  professeur.NumeroModaliteService = ANumeroModaliteService;
  professeur.NumeroFonctionProf = ANumeroFonctionProf;
  professeur.NumeroNatureSupport = ANumeroNatureSupport;
  professeur.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
  professeur.Support = ASupport;
  professeur.DateGrade = ADateGrade;
  professeur.DateAffectation = ADateAffectation;
  professeur.DateInspection = ADateInspection;
  professeur.NumeroGeneration = ANumeroGeneration;
  professeur.NUMEN = ANUMEN;
  professeur.ParametresInternet = AParametresInternet;
  professeur.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
  professeur.CodeProfesseur = ACodeProfesseur;
  professeur.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
  professeur.TentativeConnexionCompteAvecEchec = ATentativeConnexionCompteAvecEchec;
  professeur.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  professeur.DestinataireInfosParent = ADestinataireInfosParent;
  DansTransaction([&] {
    professeur.NumeroContraintes = ProfCreationContraintesParDefaut(BaseTrv());
    CompleterAuthentifiants(professeur);
    ANumeroCree = Creation(Xi(), professeur);
  });
}

void TServiceProfesseur::Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    const uint32_t historique = ProfCreationHistoriqueDeNom(BaseTrv(), ANom, APrenom);
    TypeProfesseur professeur;
    Xi().InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroContraintes = ProfCreationContraintesParDefaut(BaseTrv());
    CompleterAuthentifiants(professeur);
    Xi().VerifierReferences(&professeur);
    const uint32_t numero = Creation(Xi(), professeur);
    // The default teacher's availabilities are every new teacher's; one
    // that cannot be copied leaves a gap, not a failed creation.
    Service<IServiceDisponibilite>()->CopierArticle(GA_Professeur, Xi().GetNumeroProfesseurVide(), numero,
                                                   OOT_ContinuerSiErreur);
    Service<IServiceRelationProfNiveau>()->CreerDefautDuProfesseur(numero);
    if (historique != 0)
      ProfCreationReprendreHistorique(*this, numero, historique, ProfCreationDoublons::RepointerTout);
    // A photo left under this number by an earlier teacher is not his.
    SupprimerPhoto(numero);
    ANumeroCree = numero;
  });
}

// ---- Whole-row changes

void TServiceProfesseur::ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                           bool ATenterDeRestaurer) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroProfesseur, Controle::Modifiable);
    Xi().VerifierReferences(&AProfesseur);
    if (ATenterDeRestaurer) RestaurerDepuisHistorique(ANumeroProfesseur, AProfesseur.Nom, AProfesseur.Prenom);
    RemplacementSurModele(Xi(), ANumeroProfesseur, AProfesseur);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur,
                                                                         TypeProfesseur& AProfesseur,
                                                                         TypeCoordonnees& ACoordonnees,
                                                                         TypeAuthentifiant& AAuthentifiant,
                                                                         bool AActualiserDateAuthentifiant) {
  Verifier(&Xi(), ANumeroProfesseur, Controle::Modifiable);
  DansTransaction([&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                            TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDateAuthentifiant) {
  Verifier(&Xi(), ANumeroProfesseur, Controle::Modifiable);
  DansTransaction([&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

// ---- Names: a historical teacher bearing the new name is merged into the
// teacher before the name is written.

void TServiceProfesseur::ModifierNom(uint32_t ANumeroProfesseur, const Chaine& ANom) {
  ProfCreationRenommer(*this, Xi(), ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    RestaurerDepuisHistorique(ANumeroProfesseur, ANom, AProfesseur.Prenom);
    AProfesseur.Nom = ANom;
  });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroProfesseur, const Chaine& APrenom) {
  ProfCreationRenommer(*this, Xi(), ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    RestaurerDepuisHistorique(ANumeroProfesseur, AProfesseur.Nom, APrenom);
    AProfesseur.Prenom = APrenom;
  });
}

// ---- Photos

void TServiceProfesseur::RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) {
  TypeListeCardinal sansPhoto;
  BaseTrv().RequetesPhoto()->NumerosSansPhoto(PHOTO_Professeur, sansPhoto);
  ATableauProfesseurs = sansPhoto.VersTableau();
}

// ---- History and photo of one teacher

void TServiceProfesseur::RestaurerDepuisHistorique(uint32_t ANumeroProfesseur, const Chaine& ANom,
                                                   const Chaine& APrenom) {
  const uint32_t historique = ProfCreationHistoriqueDeNom(BaseTrv(), ANom, APrenom);
  if (historique == 0) return;
  ProfCreationReprendreHistorique(*this, ANumeroProfesseur, historique, ProfCreationDoublons::SupprimerDoublons);
}

void TServiceProfesseur::SupprimerPhoto(uint32_t ANumeroProfesseur) {
  Service<IServicePhotos>()->SupprimerPhoto(PHOTO_Professeur, ANumeroProfesseur);
}
