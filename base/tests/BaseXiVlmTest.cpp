// The product's base object: its query objects, its factories, and the
// program-wide pointers to base objects that the list of open bases keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiVlm.h"
#include "base/MajGlobalesTablesXiViramel.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/BaseCourante.h"
#include "platform/ErreursClasses.h"
#include "queries/RequetesCP_Message.h"
#include "queries/RequetesVisuVlm_CalculMoyenne.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisuVlm_Cours.h"
#include "queries/RequetesVisuVlm_Devoir.h"
#include "queries/RequetesVisuVlm_Evaluation.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisuVlm_InfosBrevetEleve.h"
#include "queries/RequetesVisuVlm_ServiceNotation.h"
#include "queries/RequetesVisu_AbsenceEleve.h"
#include "queries/RequetesVisu_Authentifiant.h"
#include "queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/RequetesVisu_AuthentifiantResponsable.h"
#include "queries/RequetesVisu_CahierDeTexte.h"
#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Communication.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_Departement.h"
#include "queries/RequetesVisu_DomaineProfessionnel.h"
#include "queries/RequetesVisu_ElementDossier.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_EleveHistorique.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/RequetesVisu_Etablissement.h"
#include "queries/RequetesVisu_EtablissementBase.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/RequetesVisu_Famille.h"
#include "queries/RequetesVisu_GroupeGEP.h"
#include "queries/RequetesVisu_InspecteurPedagogique.h"
#include "queries/RequetesVisu_Jour.h"
#include "queries/RequetesVisu_LienParente.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Metier.h"
#include "queries/RequetesVisu_Option.h"
#include "queries/RequetesVisu_Pays.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Places.h"
#include "queries/RequetesVisu_PrecisionDroit.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_ProfesseurHistorique.h"
#include "queries/RequetesVisu_Profession.h"
#include "queries/RequetesVisu_Profils.h"
#include "queries/RequetesVisu_PublicationSurInternet.h"
#include "queries/RequetesVisu_Punition.h"
#include "queries/RequetesVisu_Regimes.h"
#include "queries/RequetesVisu_RelationEleveResponsable.h"
#include "queries/RequetesVisu_Responsable.h"
#include "queries/RequetesVisu_Ressource.h"
#include "queries/RequetesVisu_Retard.h"
#include "queries/RequetesVisu_Sanction.h"
#include "queries/RequetesVisu_Service.h"
#include "queries/RequetesVisu_SiegeSocial.h"
#include "queries/RequetesVisu_Situation.h"
#include "queries/RequetesVisu_Stage.h"
#include "queries/RequetesVisu_Ville.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_AnnulationsCours.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Bulletin.h"
#include "queries/Requetes_CacheOccupation.h"
#include "queries/Requetes_CahierDeTexte.h"
#include "queries/Requetes_CalculDisponibilite.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Classe.h"
#include "queries/Requetes_Coefficient.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_Contraintes.h"
#include "queries/Requetes_Contrat.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Disponibilite.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_ElementDossier.h"
#include "queries/Requetes_EmploiDuTempsJV.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "queries/Requetes_Etablissement.h"
#include "queries/Requetes_EtablissementBase.h"
#include "queries/Requetes_EtiquetteCours.h"
#include "queries/Requetes_GAEV.h"
#include "queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "queries/Requetes_Matiere.h"
#include "queries/Requetes_ModificationRessource.h"
#include "queries/Requetes_Niveau.h"
#include "queries/Requetes_PartiesDeClasse.h"
#include "queries/Requetes_Personnel.h"
#include "queries/Requetes_Photo.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_PrecisionDroit.h"
#include "queries/Requetes_Previsionnels.h"
#include "queries/Requetes_Punition.h"
#include "queries/Requetes_RegimeEleve.h"
#include "queries/Requetes_RelationElevePilierDeCompetence.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "queries/Requetes_Rencontres.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_Retard.h"
#include "queries/Requetes_Sconet.h"
#include "queries/Requetes_ServiceGEP.h"
#include "queries/Requetes_ServiceNotation.h"
#include "queries/Requetes_SessionDeStage.h"
#include "queries/Requetes_SessionsConseil.h"
#include "queries/Requetes_SousItem.h"
#include "queries/Requetes_SousItemEleve.h"
#include "queries/Requetes_Stage.h"
#include "queries/Requetes_StatsUtilisateurInternet.h"
#include "queries/Requetes_StructuresGEP.h"
#include "queries/Requetes_Substituts.h"
#include "queries/Requetes_SuiviAbsenceRetard.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"

namespace BaseXiVlmTest {

namespace {

struct CasRequetes {
  const char16_t* Classe;
  const TRequetesXi* (*Accesseur)(const TBaseXiVlm&);
};

// The creation order: the school base's 72 queries (the pupils and groups
// queries by the factories), its 45 display queries, then the product's 10.
const CasRequetes kRequetes[] = {
    {u"TRequetesAlternance", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAlternance(); }},
    {u"TRequetesAuthentifiantEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantEleve(); }},
    {u"TRequetesAuthentifiantInspecteur", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantInspecteur(); }},
    {u"TRequetesAuthentifiantMaitreDeStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantMaitreDeStage(); }},
    {u"TRequetesAuthentifiantPersonnel", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantPersonnel(); }},
    {u"TRequetesAuthentifiantProfesseur", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantProfesseur(); }},
    {u"TRequetesAuthentifiantResponsable", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAuthentifiantResponsable(); }},
    {u"TRequetesBulletin", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesBulletin(); }},
    {u"TRequetesCalculMoyenne", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCalculMoyenne(); }},
    {u"TRequetesCoefficient", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCoefficient(); }},
    {u"TRequetesContraintes", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesContraintes(); }},
    {u"TRequetesContrat", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesContrat(); }},
    {u"TRequetesCoordonnees", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCoordonnees(); }},
    {u"TRequetesDevoir", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesDevoir(); }},
    {u"TRequetesDomaines", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesDomaines(); }},
    {u"TRequetesDisponibilite", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesDisponibilite(); }},
    {u"TRequetesEtablissement", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEtablissement(); }},
    {u"TRequetesEtablissementBase", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEtablissementBase(); }},
    {u"TRequetesIndisponibiliteParticipantConseil", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesIndisponibiliteParticipantConseil(); }},
    {u"TRequetesMatiere", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesMatiere(); }},
    {u"TRequetesMessage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesMessage(); }},
    {u"TRequetesPhoto", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPhoto(); }},
    {u"TRequetesPlaces", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPlaces(); }},
    {u"TRequetesClasse", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesClasse(); }},
    {u"TRequetesCours", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCours(); }},
    {u"TRequetesElementDossier", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesElementDossier(); }},
    {u"TRequetesPrecisionDroit", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPrecisionDroit(); }},
    {u"TRequetesPrevisionnels", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPrevisionnels(); }},
    {u"TRequetesRelationElevePilierDeCompetence", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRelationElevePilierDeCompetence(); }},
    {u"TRequetesRelationMatiereMEF", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRelationMatiereMEF(); }},
    {u"TRequetesRencontres", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRencontres(); }},
    {u"TRequetesRessource", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRessource(); }},
    {u"TRequetesAbsenceRessource", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAbsenceRessource(); }},
    {u"TRequetesCacheOccupation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCacheOccupation(); }},
    {u"TRequetesCoursDeRessource", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCoursDeRessource(); }},
    {u"TRequetesAnnulationsCours", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAnnulationsCours(); }},
    {u"TRequetesModificationRessource", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesModificationRessource(); }},
    {u"TRequetesPartiesDeClasse", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPartiesDeClasse(); }},
    {u"TRequetesEleveVlm", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEleve(); }},
    {u"TRequetesEquipePedagogique", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEquipePedagogique(); }},
    {u"TRequetesAutorisation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAutorisation(); }},
    {u"TRequetesGroupeVlm", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesGroupe(); }},
    {u"TRequetesGAEV", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesGAEV(); }},
    {u"TRequetesNiveau", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesNiveau(); }},
    {u"TRequetesPersonnel", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPersonnel(); }},
    {u"TRequetesRegimeEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRegimeEleve(); }},
    {u"TRequetesAbsenceRepas", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAbsenceRepas(); }},
    {u"TRequetesRetard", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesRetard(); }},
    {u"TRequetesSconet", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSconet(); }},
    {u"TRequetesServiceGEP", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesServiceGEP(); }},
    {u"TRequetesServiceNotation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesServiceNotation(); }},
    {u"TRequetesCompetence", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCompetence(); }},
    {u"TRequetesCompetenceEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCompetenceEleve(); }},
    {u"TRequetesSessionDeStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSessionDeStage(); }},
    {u"TRequetesSessionsConseil", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSessionsConseil(); }},
    {u"TRequetesConseils", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesConseils(); }},
    {u"TRequetesSousItem", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSousItem(); }},
    {u"TRequetesSousItemEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSousItemEleve(); }},
    {u"TRequetesStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesStage(); }},
    {u"TRequetesStatsUtilisateurInternet", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesStatsUtilisateurInternet(); }},
    {u"TRequetesStructuresGEP", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesStructuresGEP(); }},
    {u"TRequetesSubstituts", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSubstituts(); }},
    {u"TRequetesCahierDeTexte", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCahierDeTexte(); }},
    {u"TRequetesCalculDisponibilite", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCalculDisponibilite(); }},
    {u"TRequetesCoursDEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesCoursDEleve(); }},
    {u"TRequetesDispense", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesDispense(); }},
    {u"TRequetesAbsenceEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesAbsenceEleve(); }},
    {u"TRequetesEmploiDuTempsJV", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEmploiDuTempsJV(); }},
    {u"TRequetesEtiquetteCours", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesEtiquetteCours(); }},
    {u"TRequetesPunition", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesPunition(); }},
    {u"TRequetesSuiviAbsenceRetard", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSuiviAbsenceRetard(); }},
    {u"TRequetesSuppressionArticleTessarin", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesSuppressionArticleTessarin(); }},
    {u"TRequetesVisuAbsenceEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuAbsenceEleve(); }},
    {u"TRequetesVisuAuthentifiant", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuAuthentifiant(); }},
    {u"TRequetesVisuAuthentifiantMaitreDeStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuAuthentifiantMaitreDeStage(); }},
    {u"TRequetesVisuAuthentifiantResponsable", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuAuthentifiantResponsable(); }},
    {u"TRequetesVisuCivilite", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCivilite(); }},
    {u"TRequetesVisuDepartement", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuDepartement(); }},
    {u"TRequetesVisuDomaineProfessionnel", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuDomaineProfessionnel(); }},
    {u"TRequetesVisuEleveHistorique", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEleveHistorique(); }},
    {u"TRequetesVisuEtablissement", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEtablissement(); }},
    {u"TRequetesVisuEtablissementBase", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEtablissementBase(); }},
    {u"TRequetesVisuFamille", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuFamille(); }},
    {u"TRequetesVisuGroupeGEP", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuGroupeGEP(); }},
    {u"TRequetesVisuJour", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuJour(); }},
    {u"TRequetesVisuLienParente", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuLienParente(); }},
    {u"TRequetesVisuMetier", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuMetier(); }},
    {u"TRequetesVisuOption", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuOption(); }},
    {u"TRequetesVisuPays", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPays(); }},
    {u"TRequetesVisuPlaces", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPlaces(); }},
    {u"TRequetesVisuProfesseurHistorique", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuProfesseurHistorique(); }},
    {u"TRequetesVisuProfession", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuProfession(); }},
    {u"TRequetesVisuProfils", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuProfils(); }},
    {u"TRequetesVisuPublicationSurInternet", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPublicationSurInternet(); }},
    {u"TRequetesVisuRegimes", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuRegimes(); }},
    {u"TRequetesVisuRelationEleveResponsable", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuRelationEleveResponsable(); }},
    {u"TRequetesVisuRetard", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuRetard(); }},
    {u"TRequetesVisuService", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuService(); }},
    {u"TRequetesVisuSituation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuSituation(); }},
    {u"TRequetesVisuStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuStage(); }},
    {u"TRequetesVisuVille", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuVille(); }},
    {u"TRequetesVisuCoordonnees", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCoordonnees(); }},
    {u"TRequetesVisuEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEleve(); }},
    {u"TRequetesVisuInspecteurPedagogique", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuInspecteurPedagogique(); }},
    {u"TRequetesVisuPersonnel", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPersonnel(); }},
    {u"TRequetesVisuCommunication", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCommunication(); }},
    {u"TRequetesVisuProfesseur", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuProfesseur(); }},
    {u"TRequetesVisuEtiquetteCours", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEtiquetteCours(); }},
    {u"TRequetesVisuPrecisionDroit", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPrecisionDroit(); }},
    {u"TRequetesVisuPunition", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuPunition(); }},
    {u"TRequetesVisuResponsable", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuResponsable(); }},
    {u"TRequetesVisuRessource", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuRessource(); }},
    {u"TRequetesVisuSanction", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuSanction(); }},
    {u"TRequetesVisuElementDossier", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuElementDossier(); }},
    {u"TRequetesVisuSiegeSocial", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuSiegeSocial(); }},
    {u"TRequetesVisuEntreprise", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEntreprise(); }},
    {u"TRequetesVisuMaitreDeStage", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuMaitreDeStage(); }},
    {u"TRequetesVisuClasse", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuClasse(); }},
    {u"TRequetesVisuGroupe", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuGroupe(); }},
    {u"TRequetesVisuDevoir", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuDevoir(); }},
    {u"TRequetesVisuServiceNotation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuServiceNotation(); }},
    {u"TRequetesVisuCompetence", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCompetence(); }},
    {u"TRequetesVisuEvaluation", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuEvaluation(); }},
    {u"TRequetesVisuCahierDeTexte", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCahierDeTexte(); }},
    {u"TRequetesVisuCours", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCours(); }},
    {u"TRequetesVisuCalculMoyenne", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuCalculMoyenne(); }},
    {u"TRequetesVisuInfosBrevetEleve", [](const TBaseXiVlm& B) -> const TRequetesXi* { return B.RequetesVisuInfosBrevetEleve(); }},
};

}  // namespace

TEST(BaseXiVlm, CreeLesRequetesDansLOrdre) {
  const auto base = NouvelleBaseXiTrvEssai();
  ASSERT_EQ(base->NbRequetes(), 127);
  int32_t rang = 0;
  for (const CasRequetes& cas : kRequetes) {
    SCOPED_TRACE(VersUtf8(cas.Classe));
    const TRequetesXi* requetes = base->GetRequetesParRang(rang);
    ASSERT_NE(requetes, nullptr);
    EXPECT_EQ(requetes->ClassType()->Nom, Chaine(cas.Classe));
    // Each accessor gives the object at its place in the list.
    EXPECT_EQ(cas.Accesseur(*base), requetes);
    ++rang;
  }
}

TEST(BaseXiVlm, LesRequetesDesElevesSontCellesDuProduitEtUneSeuleFois) {
  const auto base = NouvelleBaseXiTrvEssai();
  EXPECT_NE(dynamic_cast<TRequetesEleveVlm*>(base->RequetesEleve()), nullptr);
  EXPECT_NE(dynamic_cast<TRequetesGroupeVlm*>(base->RequetesGroupe()), nullptr);
  int32_t eleves = 0;
  int32_t groupes = 0;
  for (int32_t rang = 0; rang < base->NbRequetes(); ++rang) {
    if (base->GetRequetesParRang(rang) == base->RequetesEleve()) ++eleves;
    if (base->GetRequetesParRang(rang) == base->RequetesGroupe()) ++groupes;
  }
  EXPECT_EQ(eleves, 1);
  EXPECT_EQ(groupes, 1);
}

TEST(BaseXiVlm, LaListeDesBasesTientLesPointeursDuProduit) {
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  TBaseXiTrv*& publiee = BaseXiVlm::BaseXiTrvPubliee();
  bases.clear();
  publiee = nullptr;
  const auto base0 = NouvelleBaseXiTrvEssai(0);
  const auto base3 = NouvelleBaseXiTrvEssai(3);
  IPtr<IMajGlobalesTablesXi> maj = TMajGlobalesTablesXi::Creer<TMajGlobalesTablesXiViramel>();

  // Base 3 sets its element of the array and leaves the school base alone.
  maj->MettreAJour(3, base3.get());
  ASSERT_EQ(bases.size(), 4u);
  EXPECT_EQ(bases[3], base3.get());
  EXPECT_EQ(publiee, nullptr);
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(3), base3.get());
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(0), nullptr);
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(7), nullptr);
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(-1), nullptr);

  // Base 0 sets both.
  maj->MettreAJour(0, base0.get());
  EXPECT_EQ(bases[0], base0.get());
  EXPECT_EQ(publiee, base0.get());
  {
    Stockage::TGardeBaseCourante garde(3);
    EXPECT_EQ(BaseXiVlm::BaseXiCourante(), base3.get());
  }
  {
    Stockage::TGardeBaseCourante garde(0);
    EXPECT_EQ(BaseXiVlm::BaseXiCourante(), base0.get());
  }

  // A base that goes leaves nil behind.
  maj->MettreAJour(0, nullptr);
  maj->MettreAJour(3, nullptr);
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(0), nullptr);
  EXPECT_EQ(BaseXiVlm::BaseXiDeNumero(3), nullptr);
  EXPECT_EQ(publiee, nullptr);
}

}  // namespace BaseXiVlmTest
