#pragma once
// The service interface of the teachers, as the storage layer creates the
// reserved teachers of a base through it. The service itself lives in the
// domain layer; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Coordonnees.h"
#include "tables/reference/TableTrv_Professeur.h"

class TListeProxiesServicesInvocables;

class IServiceProfesseur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EC6B8085-A288-4704-8259-1B63EF9B8D09}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {
      u"CreerAvecInfosCompletAvecAuthEtContraintesDef",
      u"Creer",
      u"ModifierSurModele",
      u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
      u"ModifierSurModeleAvecAuthentifiant",
      u"ModifierNom",
      u"ModifierPrenom",
      u"ModifierAbreviationNom",
      u"ModifierAbreviationNomTableau",
      u"ModifierInfos",
      u"ModifierInfosTableau",
      u"ModifierNumeroCoordonnees",
      u"ModifierCoordonnees",
      u"ModifierAdresse1",
      u"ModifierAdresse2",
      u"ModifierAdresse3",
      u"ModifierAdresse4",
      u"ModifierCodePostal",
      u"ModifierVille",
      u"ModifierVilleTableau",
      u"ModifierPays",
      u"ModifierPaysTableau",
      u"ModifierTelephoneFixe",
      u"ModifierTelephonePortable",
      u"ModifierIndicatif",
      u"ModifierEmail",
      u"ModifierEmailTableau",
      u"ModifierCivilite",
      u"ModifierCiviliteTableau",
      u"ModifierDiscipline",
      u"ModifierDisciplineTableau",
      u"ModifierTravailEnDemiJournee",
      u"ModifierTravailEnDemiJourneeTableau",
      u"ModifierQuotiteAnnuelle",
      u"ModifierQuotiteAnnuelleTableau",
      u"ModifierQuotiteService",
      u"ModifierQuotiteServiceTableau",
      u"ModifierQuotiteServiceRendu",
      u"ModifierMaxHeuresParJour",
      u"ModifierMaxHeuresParJourTableau",
      u"ModifierMaxHeuresMatin",
      u"ModifierMaxHeuresMatinTableau",
      u"ModifierMaxHeuresApresMidi",
      u"ModifierMaxHeuresApresMidiTableau",
      u"ModifierMaxHeuresServices",
      u"ModifierMaxHeuresServicesTableau",
      u"ModifierMaxMatinsTravailles",
      u"ModifierMaxMatinsTravaillesTableau",
      u"ModifierMaxApresMidisTravailles",
      u"ModifierMaxApresMidisTravaillesTableau",
      u"ModifierJoursLibresGarantis",
      u"ModifierJoursLibresGarantisTableau",
      u"ModifierDemiJoursLibresGarantis",
      u"ModifierDemiJoursLibresGarantisTableau",
      u"ModifierStatut",
      u"ModifierStatutTableau",
      u"ModifierRemplacantPotentiel",
      u"ModifierRemplacantPotentielTableau",
      u"ModifierNombreHeuresP1",
      u"ModifierNombreHeuresP1Tableau",
      u"ModifierDateNaissance",
      u"ModifierVilleNaissance",
      u"ModifierVilleNaissanceTableau",
      u"ModifierDiplome",
      u"ModifierDiplomeTableau",
      u"ModifierEtablissementVS",
      u"ModifierEtablissementVSTableau",
      u"ModifierCommentaire",
      u"ModifierDateEntreeEchelon",
      u"ModifierDateEntreeEchelonTableau",
      u"ModifierNoteInspection",
      u"ModifierInspecteur",
      u"ModifierNumeroInsee",
      u"ModifierMatierePref",
      u"ModifierMatierePrefTableau",
      u"ModifierAccepteSMS",
      u"ModifierAccepteSMSTableau",
      u"ModifierJoursEcourtesMatin",
      u"ModifierJoursEcourtesMatinTableau",
      u"ModifierHeuresEcourteesMatin",
      u"ModifierHeuresEcourteesMatinTableau",
      u"ModifierJoursEcourtesApresMidi",
      u"ModifierJoursEcourtesApresMidiTableau",
      u"ModifierHeuresEcourteesApresMidi",
      u"ModifierHeuresEcourteesApresMidiTableau",
      u"ModifierJoursConcernesDemiPension",
      u"AjouterOuRetirerJoursDansJoursConcernesDemiPension",
      u"ModifierAutorisation",
      u"ModifierAutorisationTableau",
      u"AffecterContraintesInitiales",
      u"ModifierLoginInternet",
      u"ModifierLoginInternetSelonMode",
      u"ModifierLoginInternetSelonModeTableau",
      u"ModifierMotDePasseInternet",
      u"ModifierMotDePasseInternetTableau",
      u"ModifierAleatoirementMotDePasseInternet",
      u"ModifierAleatoirementMotDePasseInternetTableau",
      u"ModifierAuthentifiant",
      u"ModifierAuthentifiantENT",
      u"ModifierAuthentifiantCAS",
      u"ModifierAuthentifiantTessarin",
      u"ModifierMotDePasseTessarin",
      u"ModifierMotDePasseTessarinTableau",
      u"ModifierLoginENT",
      u"ModifierLoginENTSelonMode",
      u"ModifierLoginENTSelonModeTableau",
      u"ModifierLoginCAS",
      u"AffecterAuthentifiantInitialDeGenre",
      u"ModifierNomJeuneFille",
      u"ModifierGrade",
      u"ModifierGradeTableau",
      u"ModifierEchelonGrade",
      u"ModifierEchelonGradeTableau",
      u"ModifierModaliteAffectation",
      u"ModifierModaliteAffectationTableau",
      u"ModifierModaliteService",
      u"ModifierModaliteServiceTableau",
      u"ModifierFonctionProf",
      u"ModifierFonctionProfTableau",
      u"ModifierNatureSupport",
      u"ModifierNatureSupportTableau",
      u"ModifierDisciplineRecrut",
      u"ModifierDisciplineRecrutTableau",
      u"ModifierSupport",
      u"ModifierSupportTableau",
      u"ModifierDateGrade",
      u"ModifierDateGradeTableau",
      u"ModifierDateAffectation",
      u"ModifierDateAffectationTableau",
      u"ModifierDateInspection",
      u"ModifierDateInspectionTableau",
      u"ModifierNumeroGeneration",
      u"ModifierNUMEN",
      u"ModifierAutorisationConsultationCDT",
      u"ModifierAutorisationConsultationCDTTableau",
      u"ModifierParametresInternet",
      u"ModifierDateDerniereModificationMotDePasseInternet",
      u"ModifierDateDerniereConnexionInternet",
      u"ModifierDateDerniereTentativeConnexionCompteAvecEchec",
      u"ModifierAccepteEmail",
      u"ModifierAccepteEmailTableau",
      u"ModifierAccepteCourrier",
      u"ModifierAccepteCourrierTableau",
      u"ModifierDestinataireInfosGenerales",
      u"ModifierDestinataireInfosGeneralesTableau",
      u"ModifierDestinataireInfosParent",
      u"ModifierDestinataireInfosParentTableau",
      u"ReInitialiserContraintesTableau",
      u"ModifierJoursConcernesDemiPensionTableau",
      u"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
      u"AffecterMotDePasseTessarinAleatoireTableau",
      u"InitialiserMotDePasseTessarinTableau",
      u"RemplirTableauSansPhoto",
      u"Supprimer",
      u"SupprimerTableau",
      u"SupprimerTous"};
  // A whole teacher, with its own credentials and default constraints.
  virtual void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const Chaine& ANom, const Chaine& APrenom, const Chaine& AAbreviationNom, const Chaine& AInfos,
      int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const Chaine& ANumeroIndividu,
      uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService,
      const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel,
      uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance,
      uint32_t ANumeroVilleNaissance, const Chaine& ADiplome, uint32_t ANumeroEtablissementVS,
      const Chaine& ACommentaire, const Chaine& ANumeroInsee, TDateTime ADateEntreeEchelon, double ANoteInspection,
      uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation,
      uint32_t ANumeroCoordonnees, const Chaine& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrade,
      uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf,
      uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade,
      TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const Chaine& ANUMEN,
      const Chaine& AParametresInternet, bool AConsultationCDTAutorisee, const Chaine& ACodeProfesseur,
      TDateTime ADateDerniereTentativeAuthentification,
      const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
      bool ADestinataireInfosParent, uint32_t& ANumeroCree) = 0;
  // AMotDePasse: the 56 hexadecimal characters of the scrambled password.
  virtual void ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const Chaine& AMotDePasse,
                                          bool AMasquerLeMot) = 0;
  // Called only by the readers of old bases: an implementation that does
  // not offer it raises the abstract-operation error, which they treat as a
  // refusal.
  // Rewrites the teacher with his coordinates and his credential.
  virtual void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                               TypeCoordonnees& ACoordonnees,
                                                               TypeAuthentifiant& AAuthentifiant,
                                                               bool AActualiserDateAuthentifiant);
  // Rewrites the teacher with his credential.
  virtual void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                  TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant);
  // Called by the domain layer's wrappers; the same default.
  virtual void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer);
  // ALogin: the 136 hexadecimal characters of the scrambled login.
  virtual void ModifierLoginInternet(uint32_t ANumeroProfesseur, const Chaine& ALogin);
  // AMotDePasseInternet: the 56 hexadecimal characters of the scrambled
  // password, never the word in clear.
  virtual void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const Chaine& AMotDePasseInternet,
                                          bool AMasquerLeMot);
  virtual void ModifierLoginCAS(uint32_t ANumeroProfesseur, const Chaine& ALoginCAS);
  virtual void Supprimer(uint32_t ANumeroProfesseur);

 protected:
  ~IServiceProfesseur() = default;
};

namespace ServiceTrv_Professeur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService);
}  // namespace ServiceTrv_Professeur
