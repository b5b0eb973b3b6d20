#pragma once
// The teachers of a school base. Creation gives a teacher a constraints row
// from the defaults, his own, ENT and grade-book credentials, the default
// teacher's availabilities and the default level relations, and takes back
// the history of a historical teacher of the same name and first name
// (compared without case or accents); renaming does the same. Deletion
// hands every row that names him to its service, in one transaction, and
// leaves a historical teacher where the yearly or evaluation history names
// him. The rest changes his contact row, his credentials and web account,
// his timetable constraints and quotas, and his record. Logins and
// passwords reach the service only as the hexadecimal text of their
// scrambled bytes and are never journaled nor put in a message. The default
// teacher can be neither modified nor deleted here. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Professeur.h"

class TXiProfesseur;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

class TServiceProfesseur final : public TServiceLocal, public IServiceProfesseur {
  MK_CLASSE(TServiceProfesseur);

 public:
  TServiceProfesseur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // ---- Creation, whole-row changes, names and the history of a historical
  // teacher of the same name; the teachers without photo
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const Chaine& ANom, const Chaine& APrenom, const Chaine& AAbreviationNom, const Chaine& AInfos,
      int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const Chaine& ANumeroIndividu,
      uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService,
      const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel,
      uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance,
      const Chaine& ADiplome, uint32_t ANumeroEtablissementVS, const Chaine& ACommentaire, const Chaine& ANumeroInsee,
      TDateTime ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref,
      uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const Chaine& ANomJeuneFille, uint32_t ANumeroGrade,
      uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService,
      uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut,
      TypeSupport ASupport, TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection,
      uint32_t ANumeroGeneration, const Chaine& ANUMEN, const Chaine& AParametresInternet,
      bool AConsultationCDTAutorisee, const Chaine& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification,
      const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
      bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                       TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                                       bool AActualiserDateAuthentifiant) override;
  void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                          TypeAuthentifiant& AAuthentifiant,
                                          bool AActualiserDateAuthentifiant) override;
  void ModifierNom(uint32_t ANumeroProfesseur, const Chaine& ANom) override;
  void ModifierPrenom(uint32_t ANumeroProfesseur, const Chaine& APrenom) override;
  void RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) override;

  // ---- Deletion
  void Supprimer(uint32_t ANumeroProfesseur) override;
  MK_OPERATIONS_GENEREES(TServiceProfesseur);
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

  // ---- Contact details, credentials and web account
  void ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                 bool AAvecSuppression) override;
  void ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroProfesseur, const Chaine& AAdresse) override;
  void ModifierAdresse2(uint32_t ANumeroProfesseur, const Chaine& AAdresse) override;
  void ModifierAdresse3(uint32_t ANumeroProfesseur, const Chaine& AAdresse) override;
  void ModifierAdresse4(uint32_t ANumeroProfesseur, const Chaine& AAdresse) override;
  void ModifierCodePostal(uint32_t ANumeroProfesseur, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) override;
  void ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const Chaine& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroProfesseur, const Chaine& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroProfesseur, const Chaine& AAIndicatif) override;
  void ModifierEmail(uint32_t ANumeroProfesseur, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) override;
  void ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) override;
  void ModifierLoginInternet(uint32_t ANumeroProfesseur, const Chaine& ALogin) override;
  void ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const Chaine& AMotDePasseInternet,
                                  bool AMasquerLeMot) override;
  IPtr<IResultat> ModifierMotDePasseInternetTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                    const Chaine& AMotDePasseInternet, bool AMasquerLeMot,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot,
                                               uint32_t ATailleMotDePasse) override;
  IPtr<IResultat> ModifierAleatoirementMotDePasseInternetTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                 bool AMasquerLeMot, uint32_t ATailleMotDePasse,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierAuthentifiantENT(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantENT,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantTessarin(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantTessarin,
                                     bool AActualiserDate) override;
  void ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const Chaine& AMotDePasse, bool AMasquerLeMot) override;
  IPtr<IResultat> ModifierMotDePasseTessarinTableau(TOpenArray<uint32_t> ATableauProfesseurs, const Chaine& AMotDePasse,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierLoginENT(uint32_t ANumeroProfesseur, const Chaine& ALogin) override;
  void ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  void ModifierLoginCAS(uint32_t ANumeroProfesseur, const Chaine& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void ModifierDateDerniereModificationMotDePasseInternet(uint32_t ANumeroProfesseur,
                                                          TDateTime ADateDerniereModificationMotDePasse) override;
  void ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, TDateTime ADate) override;
  void ModifierDateDerniereTentativeConnexionCompteAvecEchec(uint32_t ANumeroProfesseur,
                                                             TDateTime ADateDerniereTentative) override;
  void ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) override;
  void ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) override;
  IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                            bool ADestinataireInfosGenerales,
                                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDestinataireInfosParentTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                         bool ADestinataireInfosParent,
                                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseTessarinAleatoireTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                             uint32_t ATailleMotDePasse,
                                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> InitialiserMotDePasseTessarinTableau(TOpenArray<uint32_t> ATableauProfesseurs) override;

  // ---- Timetable constraints, service quotas and teaching attributes
  void ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) override;
  void ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur, bool ATravailEnDemiJournee) override;
  void ModifierQuotiteService(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteService) override;
  void ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteServiceRendu) override;
  void ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresApresMidi) override;
  void ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxMatinsTravailles) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxApresMidisTravailles) override;
  IPtr<IResultat> ModifierMaxApresMidisTravaillesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                         uint32_t AMaxApresMidisTravailles,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t AJoursLibresGarantis) override;
  void ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t ADemiJoursLibresGarantis) override;
  IPtr<IResultat> ModifierDemiJoursLibresGarantisTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                         uint32_t ADemiJoursLibresGarantis,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) override;
  void ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesMatin) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesMatin) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesApresMidi) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesApresMidi) override;
  IPtr<IResultat> ModifierHeuresEcourteesApresMidiTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                          uint32_t AHeuresEcourteesApresMidi,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                         TypeJoursSemaine AJoursConcernesDemiPension) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur, TypeJoursSemaine AJours,
                                                          bool AAjout) override;
  void AffecterContraintesInitiales(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> ReInitialiserContraintesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                  TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierJoursConcernesDemiPensionTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                           TypeJoursSemaine AJoursConcernesDemiPension,
                                                           TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
      TOpenArray<uint32_t> ATableauProfesseurs, TypeJoursSemaine AJours, bool AAjout,
      TypeOptionOperationTableau AOption) override;

  // ---- Personal and administrative record
  void ModifierAbreviationNom(uint32_t ANumeroProfesseur, const Chaine& AAbreviationNom) override;
  void ModifierInfos(uint32_t ANumeroProfesseur, const Chaine& AInfos) override;
  void ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) override;
  void ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) override;
  void ModifierDateNaissance(uint32_t ANumeroProfesseur, TDateTime ADateNaissance) override;
  void ModifierVilleNaissance(uint32_t ANumeroProfesseur, uint32_t ANumeroVilleNaissance) override;
  void ModifierDiplome(uint32_t ANumeroProfesseur, const Chaine& ADiplome) override;
  void ModifierEtablissementVS(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementVS) override;
  void ModifierCommentaire(uint32_t ANumeroProfesseur, const Chaine& ACommentaire) override;
  void ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, TDateTime ADateEntreeEchelon) override;
  void ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) override;
  void ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) override;
  void ModifierNumeroInsee(uint32_t ANumeroProfesseur, const Chaine& AInsee) override;
  void ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const Chaine& ANomJeuneFille) override;
  void ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) override;
  void ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) override;
  void ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) override;
  void ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) override;
  void ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) override;
  void ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) override;
  void ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) override;
  void ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) override;
  void ModifierDateGrade(uint32_t ANumeroProfesseur, TDateTime ADateGrade) override;
  void ModifierDateAffectation(uint32_t ANumeroProfesseur, TDateTime ADateAffectation) override;
  void ModifierDateInspection(uint32_t ANumeroProfesseur, TDateTime ADateInspection) override;
  void ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) override;
  void ModifierNUMEN(uint32_t ANumeroProfesseur, const Chaine& ANUMEN) override;

 private:
  TXiProfesseur& Xi() const;

  // ---- Creation and history
  // The history of the historical teacher named ANom, APrenom (if any)
  // passed to ANumeroProfesseur, in the caller's transaction: his yearly
  // history rows that duplicate one of the teacher's deleted, the others
  // re-pointed; his evaluation histories, competence and sub-item relations
  // re-pointed; the historical teacher deleted.
  void RestaurerDepuisHistorique(uint32_t ANumeroProfesseur, const Chaine& ANom, const Chaine& APrenom);
  // The photo stored under the teacher's number, if any, removed.
  void SupprimerPhoto(uint32_t ANumeroProfesseur);

  // ---- Credentials
  // One credential of the genre created for the row (none for CAS, whose
  // number becomes 0) and its number put in the row's field of that genre;
  // the row itself is not written.
  void CreerAuthentifiantDeGenre(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre);
  // The own, ENT and grade-book credentials the row does not designate yet
  // created, in this order.
  void CompleterAuthentifiants(TypeProfesseur& AProfesseur);
  void ModifierLoginPropre(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);
  void ModifierMotDePassePropre(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerLeMot);
  void ModifierLoginENTInterne(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);
  void ModifierLoginCASInterne(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);

  // ---- Deletion (private helpers of the deletion only below this line)

  // ---- Contact details (private helpers of the contact changes only below this line)

  // ---- Constraints (private helpers of the constraints only below this line)

  // ---- Record (private helpers of the record only below this line)
};
