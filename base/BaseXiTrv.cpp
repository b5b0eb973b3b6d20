#include "base/BaseXiTrv.h"

#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "platform/TableauDynamique.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Calculateur.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_GEP.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/settings/ParametresTrv_Site.h"
#include "tables/settings/ParametresTrv_Statistiques.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/timetable/Type_CorrespondanceRessourceQeL.h"
#include "tables/administrative-import/Type_GenreAbsence.h"
#include "tables/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "tables/administrative-import/Type_GenreGroupeServiceGEP.h"
#include "tables/administrative-import/Type_GenreRelationRessourceGEP.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/communication/Type_InternetPublic.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/people/Type_PrecisionDroit.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/timetable/Type_GenreArticleDispo.h"
#include "tables/marks/Type_GenreClasseHistorique.h"
#include "tables/lesson-book/Type_GenreClasseurEdition.h"
#include "tables/meetings/Type_GenreConvocationConseil.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"
#include "tables/school-life/Type_GenreElementDossier.h"
#include "tables/marks/Type_GenreEleveHistorique.h"
#include "tables/marks/Type_GenreEvaluation.h"
#include "tables/types/Type_GenreFamille.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/communication/Type_GenreIndividuMessage.h"
#include "tables/marks/Type_GenreProfesseurHistorique.h"
#include "tables/meetings/Type_GenreRencontre.h"
#include "tables/people/Type_GenreRessourcePhoto.h"
#include "tables/marks/Type_GenreService.h"
#include "tables/meetings/Type_ParticipantConseil.h"
#include "tables/types/Type_RessourceEx.h"

MK_DEFINIR_CLASSE(TBaseXiTrv, TBaseXiTrv_Base, nullptr)

// ---------------------------------------------------------------- creation

void TBaseXiTrv::CreerParametres() {
  TBaseXiTrv_Base::CreerParametres();
  // The grid comes before the three blocks that read it, the year before the
  // configuration; each block is registered before the next is created.
  const auto enregistrer = [this](auto* AParametres) {
    AjouterParametres(AParametres);
    return AParametres;
  };
  FParametresAbsenceEleve = enregistrer(new TParametresAbsenceEleve());
  FParametresBrevet = enregistrer(new TParametresBrevet());
  FParametresContact = enregistrer(new TParametresContact());
  FParametresDEP = enregistrer(new TParametresDEP());
  FParametresExportNotanet = enregistrer(new TParametresExportNotanet());
  FParametresGEP = enregistrer(new TParametresGEP());
  FParametresGrille = enregistrer(new TParametresGrille());
  FParametresAnnee = enregistrer(new TParametresAnnee(FParametresGrille));
  FParametresCalculateur = enregistrer(new TParametresCalculateur(FParametresGrille));
  FParametresConfiguration = enregistrer(new TParametresConfiguration(FParametresAnnee));
  FParametresIdentite = enregistrer(new TParametresIdentite());
  FParametresImpression = enregistrer(new TParametresImpression());
  FParametresLibelle = enregistrer(new TParametresLibelle(FParametresGrille));
  FParametresMonoposte = enregistrer(new TParametresMonoposte());
  FParametresNotation = enregistrer(new TParametresNotation());
  FParametresPrevisionnel = enregistrer(new TParametresPrevisionnel());
  FParametresTessarin = enregistrer(new TParametresTessarin());
  FParametresPropriete = enregistrer(new TParametresPropriete());
  FParametresRessources = enregistrer(new TParametresRessources());
  FParametresSite = enregistrer(new TParametresSite());
  FParametresStatistiques = enregistrer(new TParametresStatistiques());
  FParametresTachesAuto = enregistrer(new TParametresTachesAuto());
}

void TBaseXiTrv::DeclarerTablesDeGenre() {
  TBaseXiTrv_Base::DeclarerTablesDeGenre();
  TAssocParGenreValeurEtTable* assoc = AssocParGenreValeurEtTable();
  // TypeCauseAnnulationCours
  assoc->Declarer(&TypeInfo_TypeCauseAnnulationCours, static_cast<int64_t>(cacAbsence), FXiAbsenceRessource);
  // TypeGenreIndividuMessage
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Responsable), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Personnel), FXiPersonnel);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_MaitreDeStage), FXiMaitreDeStage);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_IPR), FXiInspecteurPedagogique);
  assoc->Declarer(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_RespEntreprise), FXiEntreprise);
  // TypeGenreArticleDispo
  assoc->Declarer(&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Classe), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Salle), FXiSalle);
  assoc->Declarer(&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Cours), FXiCours);
  // TypeGenreGenerationAutomatiquePartie
  assoc->Declarer(&TypeInfo_TypeGenreGenerationAutomatiquePartie, static_cast<int64_t>(GAPMatiere), FXiMatiere);
  // TypeGenreRelationRessourceGEP
  assoc->Declarer(&TypeInfo_TypeGenreRelationRessourceGEP, static_cast<int64_t>(tgr_ClassePartie), FXiDivisionGEP);
  assoc->Declarer(&TypeInfo_TypeGenreRelationRessourceGEP, static_cast<int64_t>(tgr_GroupeComposante), FXiGroupeGEP);
  // TypeGenreFamille
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Classe), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Matiere), FXiMatiere);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Groupe), FXiGroupe);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Salle), FXiSalle);
  assoc->Declarer(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Cours), FXiCours);
  // TypeGenreRessource
  assoc->Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Groupe), FXiGroupe);
  assoc->Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Classe), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::PartieDivision),
                  FXiPartieDeClasse);
  assoc->Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Salle), FXiSalle);
  // TypeCorrespondanceRessourceQeL
  assoc->Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(MatiereQeL), FXiMatiere);
  assoc->Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(ProfQeL), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(ClasseQeL), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(GroupeQeL), FXiGroupe);
  // TypeGenreGroupeServiceGEP
  assoc->Declarer(&TypeInfo_TypeGenreGroupeServiceGEP, static_cast<int64_t>(EstUneDivisionGEP), FXiDivisionGEP);
  assoc->Declarer(&TypeInfo_TypeGenreGroupeServiceGEP, static_cast<int64_t>(EstUnGroupeGEP), FXiGroupeGEP);
  // TypeGenreService
  assoc->Declarer(&TypeInfo_TypeGenreService, static_cast<int64_t>(GS_SousMatiere), FXiSousMatiere);
  assoc->Declarer(&TypeInfo_TypeGenreService, static_cast<int64_t>(GS_Matiere), FXiMatiere);
  // TypeGenreRessourceEx
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ProfesseurEx), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(GroupeEx), FXiGroupe);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ClasseEx), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(PartieEx), FXiPartieDeClasse);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(SalleEx), FXiSalle);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(EleveEx), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ResponsableEx), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(PersonnelEx), FXiPersonnel);
  // TypeGenreAbsence
  assoc->Declarer(&TypeInfo_TypeGenreAbsence, static_cast<int64_t>(T_Absence), FXiMotifAbsenceEleve);
  assoc->Declarer(&TypeInfo_TypeGenreAbsence, static_cast<int64_t>(T_Retard), FXiMotifRetard);
  // TypeGenreClasseHistorique
  assoc->Declarer(&TypeInfo_TypeGenreClasseHistorique, static_cast<int64_t>(CH_Classe), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreClasseHistorique, static_cast<int64_t>(CH_ClasseHistorique), FXiClasseHistorique);
  // TypeGenreEleveHistorique
  assoc->Declarer(&TypeInfo_TypeGenreEleveHistorique, static_cast<int64_t>(EH_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreEleveHistorique, static_cast<int64_t>(EH_EleveHistorique), FXiEleveHistorique);
  // TypeGenreProfesseurHistorique
  assoc->Declarer(&TypeInfo_TypeGenreProfesseurHistorique, static_cast<int64_t>(PH_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreProfesseurHistorique, static_cast<int64_t>(PH_ProfesseurHistorique),
                  FXiProfesseurHistorique);
  // TypeGenreEspace
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Parent), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Entreprise), FXiMaitreDeStage);
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Academie), FXiInspecteurPedagogique);
  assoc->Declarer(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Etablissement), FXiPersonnel);
  // TypeGenreInternetPublic
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Classe), FXiClasse);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Groupe), FXiGroupe);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Parent), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_MaitreDeStage),
                  FXiMaitreDeStage);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Inspecteur),
                  FXiInspecteurPedagogique);
  assoc->Declarer(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Personnel), FXiPersonnel);
  // TypeGenreRessourcePhoto
  assoc->Declarer(&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Personnel), FXiPersonnel);
  // TypeParticipantConseil
  assoc->Declarer(&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Responsable), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Personnel), FXiPersonnel);
  // TypeGenrePrecisionDroitPour
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_GroupeUtilisateur),
                  FXiCopieGroupeUtilisateur);
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_Utilisateur), FXiCopieUtilisateur);
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_ProfilProfesseur),
                  FXiAutorisationProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_Professeur), FXiProfesseur);
  // TypeGenrePrecisionDroitSur
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitSur, static_cast<int64_t>(GPDS_Cours), FXiCours);
  assoc->Declarer(&TypeInfo_TypeGenrePrecisionDroitSur, static_cast<int64_t>(GPDS_Salle), FXiSalle);
  // TypeGenreConvocationConseil
  assoc->Declarer(&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_President), FXiPersonnel);
  assoc->Declarer(&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_Eleve), FXiEleve);
  assoc->Declarer(&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_Responsable), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_AutrePersonnel), FXiPersonnel);
  // TypeGenreElementDossier
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Absence), FXiAbsenceEleve);
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Retard), FXiRetard);
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Dispense), FXiDispense);
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Punition), FXiPunition);
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Sanction), FXiSanction);
  assoc->Declarer(&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Communication), FXiCommunication);
  // TypeGenreAbsenceRetard
  assoc->Declarer(&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_Absence), FXiAbsenceEleve);
  assoc->Declarer(&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_Retard), FXiRetard);
  assoc->Declarer(&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_AbsenceRepas), FXiAbsenceRepas);
  assoc->Declarer(&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_AbsenceInternat), FXiAbsenceInternat);
  // TypeGenreRencontre
  assoc->Declarer(&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Session), FXiSessionRencontre);
  assoc->Declarer(&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Responsable), FXiResponsable);
  assoc->Declarer(&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Rencontre), FXiRencontre);
  // TypeGenreIndividu
  assoc->Declarer(&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Inspecteur), FXiInspecteurPedagogique);
  assoc->Declarer(&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Personnel), FXiPersonnel);
  assoc->Declarer(&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Professeur), FXiProfesseur);
  assoc->Declarer(&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_ProfesseurHistorique), FXiProfesseurHistorique);
  // TypeGenreEvaluation
  assoc->Declarer(&TypeInfo_TypeGenreEvaluation, static_cast<int64_t>(tGE_Evaluation), FXiEvaluation);
  assoc->Declarer(&TypeInfo_TypeGenreEvaluation, static_cast<int64_t>(tGE_EvaluationHistorique),
                  FXiEvaluationHistorique);
  // TypeGenreElementCDT
  assoc->Declarer(&TypeInfo_TypeGenreElementCDT, static_cast<int64_t>(tGECDT_ContenuDeCours), FXiContenuDeCours);
  assoc->Declarer(&TypeInfo_TypeGenreElementCDT, static_cast<int64_t>(tGECDT_TravailAFaire), FXiTravailAFaire);
  // TypeGenreClasseurEdition
  assoc->Declarer(&TypeInfo_TypeGenreClasseurEdition, static_cast<int64_t>(GCE_CahierDeTexte), FXiCahierDeTexte);
  assoc->Declarer(&TypeInfo_TypeGenreClasseurEdition, static_cast<int64_t>(GCE_Progression), FXiDossierProgression);
}

// ---------------------------------------------------------- genre getters

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreRessource(TypeGenreRessource AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreFamille(TypeGenreFamille AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeParticipantConseil(TypeParticipantConseil AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreConvocationConseil,
                                                    static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TBaseXiTrv::GetTableDeGenreRencontre(TypeGenreRencontre AGenre) const {
  return AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(AGenre));
}

// ------------------------------------------------------------------- purge

void TBaseXiTrv::GetClassesTablesAPurger(std::vector<TClass>& AClasses) {
  // Shared rows that exist only for the articles that point to them.
  AClasses = {TXiCoordonnees::StaticClass(),           TXiAuthentifiant::StaticClass(),
              TXiContraintesProfesseur::StaticClass(), TXiContraintesClasse::StaticClass(),
              TXiContenuDeCours::StaticClass(),        TXiTravailAFaire::StaticClass()};
}

void TBaseXiTrv::PurgerArticlesNonReferences() {
  TBaseXiTrv_Base::PurgerArticlesNonReferences();
  // A medical file lives for its pupil: once no pupil points to it, it goes
  // with its rows of medical information. Here a refusal is an error the
  // caller must see (the file is still used elsewhere).
  TCardinalDynArray dossiers;
  FXiDossierMedical->GetNumerosArticles(dossiers);
  for (const uint32_t dossier : dossiers) {
    if (FXiDossierMedical->EstReferencePar(dossier, FXiEleve)) continue;
    TCardinalDynArray relations;
    FXiRelationDossierInfoMedical->NumerosRelationsDeDossierMedical(dossier, relations);
    for (const uint32_t relation : relations) FXiRelationDossierInfoMedical->Supprimer(relation);
    FXiDossierMedical->Supprimer(dossier);
  }
}

// ------------------------------------------------------- parameter blocks

void TBaseXiTrv::InitialiserParametres() {
  TBaseXiTrv_Base::InitialiserParametres();
  TypeValeursParDefautGrille valeurs;
  InitialiserValeursParDefautGrille(valeurs);
  InitialiserParametresAvecGrille(valeurs);
}

void TBaseXiTrv::InitialiserParametresAvecGrille(const TypeValeursParDefautGrille& AValeurs) {
  // Field order, except that the grid goes second: the blocks after it read it.
  FParametresAbsenceEleve->Initialiser();
  FParametresGrille->AppliquerValeursParDefaut(AValeurs);
  FParametresAnnee->Initialiser();
  FParametresBrevet->Initialiser();
  FParametresCalculateur->Initialiser();
  FParametresConfiguration->Initialiser();
  FParametresContact->Initialiser();
  FParametresDEP->Initialiser();
  FParametresExportNotanet->Initialiser();
  FParametresGEP->Initialiser();
  FParametresIdentite->Initialiser();
  FParametresImpression->Initialiser();
  FParametresLibelle->Initialiser();
  FParametresMonoposte->Initialiser();
  FParametresNotation->Initialiser();
  FParametresPrevisionnel->Initialiser();
  FParametresTessarin->Initialiser();
  FParametresPropriete->Initialiser();
  FParametresRessources->Initialiser();
  FParametresSite->Initialiser(AValeurs.SequencesParJour * AValeurs.PlacesParSequence);
  FParametresStatistiques->Initialiser();
  FParametresTachesAuto->Initialiser();
}
