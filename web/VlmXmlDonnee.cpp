#include "web/VlmXmlDonnee.h"

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "datacore/XiClientServeur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CLASSE(TXmlDonnee, TObject, nullptr)

namespace {

// The table's main sorted index: the first one declared after its ident
// index (indexes are hooks of their table, kept in declaration order).
TIndexComparaison_* IndexPrincipal(TXiClientServeur_* AXi) {
  for (THookXi* hook : AXi->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (index != nullptr && index != AXi->IndexIdent()) return index;
  }
  return nullptr;
}

}  // namespace

TXmlDonnee::TXmlDonnee(TBaseXiVlm* ABaseXi) : FBaseXiVlm(ABaseXi), FUtilitaire(std::make_unique<TXmlUtilitaireVlm>()) {
  FAbsenceEleve = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiAbsenceEleve(), nullptr));
  FAbsenceRepas =
      Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiAbsenceRepas(), IndexPrincipal(ABaseXi->XiAbsenceRepas())));
  FAbsenceInternat = Ajouter(
      new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiAbsenceInternat(), IndexPrincipal(ABaseXi->XiAbsenceInternat())));
  FActeurDossier = Ajouter(new TXmlUtilitaireXiActeurDossier(ABaseXi, ABaseXi->XiActeurDossier(),
                                                             IndexPrincipal(ABaseXi->XiActeurDossier())));
  FActualite = Ajouter(new TXmlUtilitaireXiActualite(ABaseXi, ABaseXi->XiInternetInfosDiverses(), nullptr));
  FAnneePrecedente = Ajouter(new TXmlUtilitaireXiAnneePrecedente(ABaseXi, ABaseXi->XiAnneePrecedente(), nullptr));
  FAppreciation = Ajouter(
      new TXmlUtilitaireXiAppreciation(ABaseXi, ABaseXi->XiAppreciation(), IndexPrincipal(ABaseXi->XiAppreciation())));
  FAppreciationAnnuelle = Ajouter(new TXmlUtilitaireXiAppreciationAnnuelle(
      ABaseXi, ABaseXi->XiAppreciationAnnuelle(), IndexPrincipal(ABaseXi->XiAppreciationAnnuelle())));
  FAppreciationGenerique =
      Ajouter(new TXmlUtilitaireXiAppreciationGenerique(ABaseXi, ABaseXi->XiAppreciationGenerique(), nullptr));
  FCahierDeTexte = Ajouter(new TXmlUtilitaireXiCahierDeTexte(ABaseXi, ABaseXi->XiCahierDeTexte(), nullptr));
  FCategorieCahierDeTexte =
      Ajouter(new TXmlUtilitaireXiCategorieCahierDeTexte(ABaseXi, ABaseXi->XiCategorieCahierDeTexte(), nullptr));
  FCivilite = Ajouter(new TXmlUtilitaireXiCivilite(ABaseXi, ABaseXi->XiCivilite(), nullptr));
  FClasse = Ajouter(new TXmlUtilitaireXiClasse(ABaseXi, ABaseXi->XiClasse(), nullptr));
  FClasseHistorique = Ajouter(new TXmlUtilitaireXiClasseHistorique(ABaseXi, ABaseXi->XiClasseHistorique(), nullptr));
  FCommunication = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiCommunication(), nullptr));
  FCompetence = Ajouter(new TXmlUtilitaireXiCompetence(ABaseXi, ABaseXi->XiCompetence(), nullptr));
  FContenuDeCours = Ajouter(new TXmlUtilitaireXiContenuDeCours(ABaseXi, ABaseXi->XiContenuDeCours(), nullptr));
  FCours = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiCours(), nullptr));
  FDevoir = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiDevoir(), IndexPrincipal(ABaseXi->XiDevoir())));
  FDiscipline = Ajouter(
      new TXmlUtilitaireXiDiscipline(ABaseXi, ABaseXi->XiDiscipline(), IndexPrincipal(ABaseXi->XiDiscipline())));
  FDispense = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiDispense(), nullptr));
  FDocJointEtablissement =
      Ajouter(new TXmlUtilitaireXiDocJointEtablissement(ABaseXi, ABaseXi->XiDocJointEtablissement(), nullptr));
  FDocumentJoint = Ajouter(new TXmlUtilitaireXiDocumentJoint(ABaseXi, ABaseXi->XiDocumentJoint(), nullptr));
  FDossier = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiDossier(), IndexPrincipal(ABaseXi->XiDossier())));
  FDossierProgression =
      Ajouter(new TXmlUtilitaireXiDossierProgression(ABaseXi, ABaseXi->XiDossierProgression(), nullptr));
  FElementDossier = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiElementDossier(), nullptr));
  FElementPilierDeCompetence = Ajouter(new TXmlUtilitaireXiElementPilierDeCompetence(
      ABaseXi, ABaseXi->XiElementPilierDeCompetence(), IndexPrincipal(ABaseXi->XiElementPilierDeCompetence())));
  FEleve = Ajouter(new TXmlUtilitaireXiEleve(ABaseXi, ABaseXi->XiEleve(), IndexPrincipal(ABaseXi->XiEleve())));
  FEntreprise = Ajouter(new TXmlUtilitaireXiEntreprise(ABaseXi, ABaseXi->XiEntreprise(), nullptr));
  FEtablissement = Ajouter(new TXmlUtilitaireXiEtablissement(ABaseXi, ABaseXi->XiEtablissement(), nullptr));
  FEvaluation = Ajouter(new TXmlUtilitaireXiEvaluation(ABaseXi, ABaseXi->XiEvaluation(), nullptr));
  FEvaluationHistorique =
      Ajouter(new TXmlUtilitaireXiEvaluationHistorique(ABaseXi, ABaseXi->XiEvaluationHistorique(), nullptr));
  FFamilleGenerique = Ajouter(new TXmlUtilitaireXiFamilleGenerique(ABaseXi, ABaseXi->XiFamilleGenerique(), nullptr));
  FFonctionEntreprise =
      Ajouter(new TXmlUtilitaireXiFonctionEntreprise(ABaseXi, ABaseXi->XiFonctionEntreprise(), nullptr));
  FFonctionPersonnel = Ajouter(new TXmlUtilitaireXiFonctionPersonnel(ABaseXi, ABaseXi->XiFonctionPersonnel(), nullptr));
  FGroupe = Ajouter(new TXmlUtilitaireXiGroupe(ABaseXi, ABaseXi->XiGroupe(), nullptr));
  FInfoMedicale = Ajouter(
      new TXmlUtilitaireXiInfoMedicale(ABaseXi, ABaseXi->XiInfoMedicale(), IndexPrincipal(ABaseXi->XiInfoMedicale())));
  FInspecteurPedagogique =
      Ajouter(new TXmlUtilitaireXiInspecteurPedagogique(ABaseXi, ABaseXi->XiInspecteurPedagogique(), nullptr));
  FInternetAliment = Ajouter(new TXmlUtilitaireXiInternetAliment(ABaseXi, ABaseXi->XiInternetAliment(), nullptr));
  FInternetCategorie = Ajouter(new TXmlUtilitaireXiInternetCategorie(ABaseXi, ABaseXi->XiInternetCategorie(),
                                                                     IndexPrincipal(ABaseXi->XiInternetCategorie())));
  FInternetEvenement = Ajouter(new TXmlUtilitaireXiInternetEvenement(ABaseXi, ABaseXi->XiInternetEvenement(), nullptr));
  FInternetRepas = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiInternetRepas(), nullptr));
  FJourFerie = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiJourFerie(), nullptr));
  FLieuDossier = Ajouter(new TXmlUtilitaireXiLieuDossier(ABaseXi, ABaseXi->XiLieuDossier(), nullptr));
  FMaitreDeStage = Ajouter(new TXmlUtilitaireXiMaitreDeStage(ABaseXi, ABaseXi->XiMaitreDeStage(), nullptr));
  FMatiere = Ajouter(new TXmlUtilitaireXiMatiere(ABaseXi, ABaseXi->XiMatiere(), IndexPrincipal(ABaseXi->XiMatiere())));
  FMedia = Ajouter(new TXmlUtilitaireXiMedia(ABaseXi, ABaseXi->XiMedia(), nullptr));
  FMention = Ajouter(new TXmlUtilitaireXiMention(ABaseXi, ABaseXi->XiMention(), nullptr));
  FMetaMatiere = Ajouter(new TXmlUtilitaireXiMetaMatiere(ABaseXi, ABaseXi->XiMetaMatiere(), nullptr));
  FModeleTravailAFaire =
      Ajouter(new TXmlUtilitaireXiModeleTravailAFaire(ABaseXi, ABaseXi->XiModeleTravailAFaire(), nullptr));
  FMotifAbsenceEleve = Ajouter(new TXmlUtilitaireXiMotifAbsenceEleve(ABaseXi, ABaseXi->XiMotifAbsenceEleve(), nullptr));
  FMotifRetard = Ajouter(new TXmlUtilitaireXiMotifRetard(ABaseXi, ABaseXi->XiMotifRetard(), nullptr));
  FNature = Ajouter(new TXmlUtilitaireXiNature(ABaseXi, ABaseXi->XiNature(), nullptr));
  FNaturePunition = Ajouter(new TXmlUtilitaireXiNaturePunition(ABaseXi, ABaseXi->XiNaturePunition(), nullptr));
  FNiveau = Ajouter(new TXmlUtilitaireXiNiveau(ABaseXi, ABaseXi->XiNiveau(), nullptr));
  FNiveauDAcquisition = Ajouter(new TXmlUtilitaireXiNiveauDacquisition(
      ABaseXi, ABaseXi->XiNiveauDAcquisition(), IndexPrincipal(ABaseXi->XiNiveauDAcquisition())));
  FObjetDossier = Ajouter(new TXmlUtilitaireXiObjetDossier(ABaseXi, ABaseXi->XiObjetDossier(), nullptr));
  FOption = Ajouter(new TXmlUtilitaireXiOption(ABaseXi, ABaseXi->XiOption(), nullptr));
  FOrientation = Ajouter(new TXmlUtilitaireXiOrientation(ABaseXi, ABaseXi->XiOrientation(), nullptr));
  FOrientationEleve = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiOrientationEleve(), nullptr));
  FPalier = Ajouter(new TXmlUtilitaireXiPalier(ABaseXi, ABaseXi->XiPalier(), nullptr));
  FPassageInfirmerie = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiPassageInfirmerie(), nullptr));
  FPeriodeNotation =
      Ajouter(new TXmlUtilitaireXiPeriodeNotation(ABaseXi, ABaseXi->XiPeriodeNotation(), nullptr, FUtilitaire.get()));
  FPersonnel =
      Ajouter(new TXmlUtilitaireXiPersonnel(ABaseXi, ABaseXi->XiPersonnel(), IndexPrincipal(ABaseXi->XiPersonnel())));
  FPilierDeCompetence = Ajouter(new TXmlUtilitaireXiPilierDeCompetence(
      ABaseXi, ABaseXi->XiPilierDeCompetence(), IndexPrincipal(ABaseXi->XiPilierDeCompetence())));
  FProfesseur = Ajouter(
      new TXmlUtilitaireXiProfesseur(ABaseXi, ABaseXi->XiProfesseur(), IndexPrincipal(ABaseXi->XiProfesseur())));
  FProgrammationPunition = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiProgrammationPunition(), nullptr));
  FProgression = Ajouter(new TXmlUtilitaireXiProgression(ABaseXi, ABaseXi->XiProgression(), nullptr));
  FPublicationSurInternet =
      Ajouter(new TXmlUtilitaireXiPublicationSurInternet(ABaseXi, ABaseXi->XiPublicationSurInternet(), nullptr));
  FPunition = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiPunition(), IndexPrincipal(ABaseXi->XiPunition())));
  FRegimeEleve = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiRegimeEleve(), nullptr));
  FRelationSpecialiteOption = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiRelationSpecialiteOption(), nullptr));
  FReportPunition = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiReportPunition(), nullptr));
  FRetard = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiRetard(), nullptr));
  FResponsable = Ajouter(
      new TXmlUtilitaireXiResponsable(ABaseXi, ABaseXi->XiResponsable(), IndexPrincipal(ABaseXi->XiResponsable())));
  FSanction = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiSanction(), nullptr));
  FService = Ajouter(new TXmlUtilitaireXiService(ABaseXi, ABaseXi->XiService(), nullptr));
  FSpecialite = Ajouter(new TXmlUtilitaireXiSpecialite(ABaseXi, ABaseXi->XiSpecialite(), nullptr));
  FSousItem = Ajouter(new TXmlUtilitaireXiSousItem(ABaseXi, ABaseXi->XiSousItem(), nullptr));
  FSousMatiere = Ajouter(
      new TXmlUtilitaireXiSousMatiere(ABaseXi, ABaseXi->XiSousMatiere(), IndexPrincipal(ABaseXi->XiSousMatiere())));
  FStage = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiStage(), IndexPrincipal(ABaseXi->XiStage())));
  FSuiviAbsenceRetard = Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiSuiviAbsenceRetard(), nullptr));
  FSuiviStage =
      Ajouter(new TXmlUtilitaireXiVlm(ABaseXi, ABaseXi->XiSuiviStage(), IndexPrincipal(ABaseXi->XiSuiviStage())));
  FSurMatiere = Ajouter(new TXmlUtilitaireXiSurMatiere(ABaseXi, ABaseXi->XiSurMatiere(), nullptr));
  FTravailAFaire = Ajouter(new TXmlUtilitaireXiTravailAFaire(ABaseXi, ABaseXi->XiTravailAFaire(), nullptr));
  FTypeDeStage = Ajouter(
      new TXmlUtilitaireXiTypeDeStage(ABaseXi, ABaseXi->XiTypeDeStage(), IndexPrincipal(ABaseXi->XiTypeDeStage())));
  FZone = Ajouter(new TXmlUtilitaireXiZone(ABaseXi, ABaseXi->XiZone(), nullptr));

  FClasseGroupe = new TXmlUtilitaireXiClasseGroupe(FClasse, FGroupe);
  FComposites.emplace_back(FClasseGroupe);
  FUtilisateur = new TXmlUtilitaireXiUtilisateur(FProfesseur, FResponsable, FEleve, FMaitreDeStage,
                                                 FInspecteurPedagogique, FPersonnel);
  FComposites.emplace_back(FUtilisateur);
  FMembre = new TXmlUtilitaireXiMembre(FProfesseur, FEleve, FPersonnel);
  FComposites.emplace_back(FMembre);

  Enregistrer(HttpRessource_Absence, FAbsenceEleve);
  Enregistrer(HttpRessource_AbsenceRepas, FAbsenceRepas);
  Enregistrer(HttpRessource_AbsenceInternat, FAbsenceInternat);
  Enregistrer(HttpRessource_Classe, FClasse);
  Enregistrer(HttpRessource_Communication, FCommunication);
  Enregistrer(HttpRessource_Competence, FCompetence);
  Enregistrer(HttpRessource_ContenuDeCours, FContenuDeCours);
  Enregistrer(HttpRessource_Dispense, FDispense);
  Enregistrer(HttpRessource_DossierProgression, FDossierProgression);
  Enregistrer(HttpRessource_ElementPilier, FElementPilierDeCompetence);
  Enregistrer(HttpRessource_Eleve, FEleve);
  Enregistrer(HttpRessource_Evaluation, FEvaluation);
  Enregistrer(HttpRessource_EvaluationHistorique, FEvaluationHistorique);
  Enregistrer(HttpRessource_Groupe, FGroupe);
  Enregistrer(HttpRessource_InspecteurPedagogique, FInspecteurPedagogique);
  Enregistrer(HttpRessource_MaitreDeStage, FMaitreDeStage);
  Enregistrer(HttpRessource_Personnel, FPersonnel);
  Enregistrer(HttpRessource_PilierDeCompetence, FPilierDeCompetence);
  Enregistrer(HttpRessource_Enseignant, FProfesseur);
  Enregistrer(HttpRessource_Punition, FPunition);
  Enregistrer(HttpRessource_Responsable, FResponsable);
  Enregistrer(HttpRessource_Retard, FRetard);
  Enregistrer(HttpRessource_Sanction, FSanction);
  Enregistrer(HttpRessource_SousItem, FSousItem);
  Enregistrer(HttpRessource_TravailAFaire, FTravailAFaire);
}

TXmlDonnee::~TXmlDonnee() = default;

TXmlUtilitaireXiVlm* TXmlDonnee::UtilitaireDeGenre(TypeHttpRessource AGenre) const {
  return static_cast<size_t>(AGenre) < FDictionnaireRessources.size() ? FDictionnaireRessources[AGenre] : nullptr;
}

IXMLNode TXmlDonnee::CreerNoeudParGenre(const IXMLNode& ANoeud, ChaineVue ANom, uint32_t ANumero,
                                        TypeHttpRessource AGenre, ChaineVue ALibelle, bool AAvecIndex,
                                        bool AAvecDoublon) const {
  const TXmlUtilitaireXiVlm* utilitaire = UtilitaireDeGenre(AGenre);
  if (utilitaire == nullptr) return IXMLNode();
  return utilitaire->CreerNoeud(ANoeud, ANom, ANumero, AGenre, ALibelle, AAvecIndex, AAvecDoublon);
}

bool TXmlDonnee::GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre, const IXMLNode& ANoeud,
                                  ChaineVue ANom) const {
  FUtilitaire->GetGenreEnum(AGenre, ANoeud, ANom, TypeInfo_TypeHttpRessource);
  const TXmlUtilitaireXiVlm* utilitaire = UtilitaireDeGenre(AGenre);
  if (utilitaire != nullptr) return utilitaire->GetNumeroNoeud(ANumero, ANoeud, ANom);
  ANumero = 0;
  AGenre = HttpRessource_Aucune;
  return false;
}
