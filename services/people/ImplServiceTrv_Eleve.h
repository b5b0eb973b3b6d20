#pragma once
// The pupils of a school base: every change to the pupils table passes
// through this service when the base has no remote service list. Creation
// gives a pupil his own and ENT credentials, his exam-certificate row and
// the history of a historic pupil of the same identity; deletion keeps his
// history under a historic pupil; the rest changes his schooling, fields,
// credentials, exam, delegate status, guardians and meals. Other services
// are reached on the service's own list, except where a method says the
// school base object's. The interface is registered in the plain form with
// the client-types mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "tables/marks/Type_GenreEleveHistorique.h"

class TXiEleve;

class TServiceEleve final : public TServiceLocal, public IServiceEleve {
  MK_CLASSE(TServiceEleve);

 public:
  TServiceEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation, whole-record changes, identity fields and the link with historic pupils
  void Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance, uint32_t& ANumeroCree) override;
  void CreerDansClasse(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance, uint32_t ANumeroClasse,
                       uint32_t& ANumeroCree) override;
  void CreerDelegue(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance, uint32_t ANumeroClasse,
                    uint32_t& ANumeroCree) override;
  void CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                         bool AGererSortieEtablissement) override;
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                        bool ATenterDeRestaurer, bool AGererSortieEtablissement) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiants(
      uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
      TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
      bool ATenterDeRestaurer, bool AGererSortieEtablissement) override;
  void ModifierNom(uint32_t ANumeroEleve, const Chaine& ANom) override;
  void ModifierPrenom(uint32_t ANumeroEleve, const Chaine& APrenom) override;
  void ModifierPrenom2(uint32_t ANumeroEleve, const Chaine& APrenom2) override;
  void ModifierPrenom3(uint32_t ANumeroEleve, const Chaine& APrenom3) override;
  void ModifierDateNaissance(uint32_t ANumeroEleve, TDateTime ADateNaissance) override;
  void ReintegrerLesAnciensEleves(TOpenArray<uint32_t> ATableauElevesHistoriques,
                                  TypeOptionOperationTableau AOption) override;

  // ---- Pupils without photo
  void RemplirTableauSansPhoto(TCardinalDynArray& ATableauEleves) override;

  // ---- Deletion
  void Supprimer(uint32_t ANumeroEleve, bool AGestionParEleve, bool ASupprimerResponsablesIsoles) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauEleves, bool AGestionParEleve,
                                   bool ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerTous(bool AGestionParEleve, bool ASupprimerResponsablesIsoles, bool ALaisserDelegues,
                                TypeOptionOperationTableau AOption) override;

  // ---- Change of school year and leaving the school
  void TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                    bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
                                    bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
                                    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) override;
  IPtr<IResultat> TtTableauSurChangementAnneeScolaire(
      TOpenArray<uint32_t> ATableauEleves, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
      bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
      TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate, TypeOptionOperationTableau AOption) override;
  void TtSurSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortie,
                                bool ARepercuterAuxRessourcesDeLEleve) override;
  void ModifierDateSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortieEtablissement,
                                       bool ARepercuterAuxRessourcesDeLEleve) override;
  IPtr<IResultat> ModifierDateSortieEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                         TDateTime ADateSortieEtablissement,
                                                         bool ARepercuterAuxRessourcesDeLEleve,
                                                         TypeOptionOperationTableau AOption) override;

  // ---- Delegates and guardians
  void ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) override;
  IPtr<IResultat> ModifierEstDelegueTableau(TOpenArray<uint32_t> ATableauEleves, bool AEstDelegue,
                                            TypeOptionOperationTableau AOption) override;
  void ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool AGestionParEleve,
                            bool ALaisserDelegueDansAnciensConseils) override;
  IPtr<IResultat> ChangerStatutDelegueTableau(TOpenArray<uint32_t> ATableauEleves, bool AEstDelegue,
                                              bool AGestionParEleve, bool ALaisserDelegueDansAnciensConseils,
                                              TypeOptionOperationTableau AOption) override;
  void EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils) override;
  void DetacherDeSesResponsables(uint32_t ANumeroEleve, bool ASupprimerResponsableSiSansEleve) override;
  void DetacherDeSonResponsableLegal(uint32_t ANumeroEleve, uint32_t AIndiceResponsable,
                                     bool ASupprimerResponsableSiSansEleve) override;
  IPtr<IResultat> DetacherDeSonResponsableLegalTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t AIndiceResponsable,
                                                       bool ASupprimerResponsableSiSansEleve,
                                                       TypeOptionOperationTableau AOption) override;

  // ---- Credentials, passwords and export identifiers
  void ModifierLogin(uint32_t ANumeroEleve, const Chaine& ALogin) override;
  void ModifierLoginENT(uint32_t ANumeroEleve, const Chaine& ALoginENT) override;
  IPtr<IResultat> ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauEleves,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierLoginCAS(uint32_t ANumeroEleve, const Chaine& ALoginCAS) override;
  void ModifierMotDePasse(uint32_t ANumeroEleve, const Chaine& AMotDePasse, bool AMasquerLeMot) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) override;
  IPtr<IResultat> SupprimerLoginCASTableau(TOpenArray<uint32_t> ATableauEleves,
                                           TypeOptionOperationTableau AOption) override;
  void ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) override;
  void ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) override;
  void ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) override;

  // ---- Exam, certificates and options
  void ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) override;
  IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroExamenScolaire,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) override;
  IPtr<IResultat> ModifierOptionHistoireDesArtsTableau(TOpenArray<uint32_t> ATableauEleves, bool AOptionHistoireDesArts,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve, bool AOptionLangueRegionaleA2) override;
  IPtr<IResultat> ModifierOptionLangueRegionaleA2Tableau(TOpenArray<uint32_t> ATableauEleves,
                                                         bool AOptionLangueRegionaleA2,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve, uint32_t AEvaluationA2LangueRegionale) override;
  IPtr<IResultat> ModifierEvaluationA2LangueRegionaleTableau(TOpenArray<uint32_t> ATableauEleves,
                                                             uint32_t AEvaluationA2LangueRegionale,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierAvisChefDEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroAvisChefDEtablissement) override;
  IPtr<IResultat> ModifierAvisChefDEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                        uint32_t ANumeroAvisChefDEtablissement,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierAPER(uint32_t ANumeroEleve, TypeEtatAttestation AAPER) override;
  IPtr<IResultat> ModifierAPERTableau(TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation AAPER,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierASSR1(uint32_t ANumeroEleve, TypeEtatAttestation AASSR1) override;
  IPtr<IResultat> ModifierASSR1Tableau(TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation AASSR1,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierASSR2(uint32_t ANumeroEleve, TypeEtatAttestation AASSR2) override;
  IPtr<IResultat> ModifierASSR2Tableau(TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation AASSR2,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierAPS(uint32_t ANumeroEleve, TypeEtatAttestation AAPS) override;
  IPtr<IResultat> ModifierAPSTableau(TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation AAPS,
                                     TypeOptionOperationTableau AOption) override;
  void ModifierPSC1(uint32_t ANumeroEleve, TypeEtatAttestation APSC1) override;
  IPtr<IResultat> ModifierPSC1Tableau(TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation APSC1,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateAPER(uint32_t ANumeroEleve, TDateTime ADateAPER) override;
  IPtr<IResultat> ModifierDateAPERTableau(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateAPER,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR1(uint32_t ANumeroEleve, TDateTime ADateASSR1) override;
  IPtr<IResultat> ModifierDateASSR1Tableau(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateASSR1,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR2(uint32_t ANumeroEleve, TDateTime ADateASSR2) override;
  IPtr<IResultat> ModifierDateASSR2Tableau(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateASSR2,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateAPS(uint32_t ANumeroEleve, TDateTime ADateAPS) override;
  IPtr<IResultat> ModifierDateAPSTableau(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateAPS,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierDatePSC1(uint32_t ANumeroEleve, TDateTime ADatePSC1) override;
  IPtr<IResultat> ModifierDatePSC1Tableau(TOpenArray<uint32_t> ATableauEleves, TDateTime ADatePSC1,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) override;
  IPtr<IResultat> ModifierNiveauASSRTableau(TOpenArray<uint32_t> ATableauEleves, TypeNiveauASSR ANiveauASSR,
                                            TypeOptionOperationTableau AOption) override;

  // ---- Schooling, administrative and contact fields
  void ModifierAppel(uint32_t ANumeroEleve, bool AAppel) override;
  IPtr<IResultat> ModifierAppelTableau(TOpenArray<uint32_t> ATableauEleves, bool AAppel,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
  void ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve, const Chaine& ANomClasse) override;
  IPtr<IResultat> ModifierNomClasseScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              const Chaine& ANomClasse,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierCodePostal(uint32_t ANumeroEleve, const Chaine& ACodePostal) override;
  void ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;
  void ModifierDernierEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
  IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                      uint32_t ANumeroEtablissement,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) override;
  void ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) override;
  IPtr<IResultat> ModifierEleveGEPTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroEleveGEP,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) override;
  IPtr<IResultat> ModifierEmailAutoriseTableau(TOpenArray<uint32_t> ATableauEleves, bool AEmailAutorise,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierEmail(uint32_t ANumeroEleve, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
  IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              uint32_t ANumeroEtablissement,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  IPtr<IResultat> ModifierMEFScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMEF,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  IPtr<IResultat> ModifierMEFScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMEF,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) override;
  IPtr<IResultat> ModifierMotifDeSortieTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMotifDeSortie,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierCompagnieAssurance(uint32_t ANumeroEleve, uint32_t ANumeroCompagnieAssurance) override;
  IPtr<IResultat> ModifierCompagnieAssuranceTableau(TOpenArray<uint32_t> ATableauEleves,
                                                    uint32_t ANumeroCompagnieAssurance,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierPoliceAssurance(uint32_t ANumeroEleve, const Chaine& APoliceAssurance) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroEleve, const Chaine& ANomDivisionGEP) override;
  IPtr<IResultat> ModifierNomDivisionGEPTableau(TOpenArray<uint32_t> ATableauEleves, const Chaine& ANomDivisionGEP,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) override;
  IPtr<IResultat> ModifierPaysNationaliteTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroPaysNat,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierNumeroDansEtablissement(uint32_t ANumeroEleve, const Chaine& ANumeroDansEtablissement) override;
  void ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve, uint32_t ANumeroEtablissementBase) override;
  void ModifierNumeroNational(uint32_t ANumeroEleve, const Chaine& ANumeroNational) override;
  void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierPaysTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierPaysNaissanceTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroPays,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) override;
  IPtr<IResultat> ModifierProvenanceTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroProvenance,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
  IPtr<IResultat> ModifierRedoublantTableau(TOpenArray<uint32_t> ATableauEleves, bool ARedoublant,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierRegimeSortie(uint32_t ANumeroEleve, uint32_t ANumeroRegimeSortie) override;
  IPtr<IResultat> ModifierRegimeSortieTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroRegimeSortie,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierRencontresSepareesDesResponsables(uint32_t ANumeroEleve,
                                                 bool ARencontresSepareesDesResponsables) override;
  IPtr<IResultat> ModifierRencontresSepareesDesResponsablesTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                   bool ARencontresSepareesDesResponsables,
                                                                   TypeOptionOperationTableau AOption) override;
  void ModifierSMSAutorise(uint32_t ANumeroEleve, bool ASMSAutorise) override;
  IPtr<IResultat> ModifierSMSAutoriseTableau(TOpenArray<uint32_t> ATableauEleves, bool ASMSAutorise,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
  IPtr<IResultat> ModifierSexeTableau(TOpenArray<uint32_t> ATableauEleves, bool ASexe,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) override;
  IPtr<IResultat> ModifierStatutEleveScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                            uint32_t ANumeroStatutEleve,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) override;
  IPtr<IResultat> ModifierStatutEleveScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                uint32_t ANumeroStatutEleve,
                                                                TypeOptionOperationTableau AOption) override;
  void ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierVilleNaissanceTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroVille,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  void ModifierTelephonePortable(uint32_t ANumeroEleve, const Chaine& ATelephonePortable) override;
  void ModifierAdhesionTransport(uint32_t ANumeroEleve, bool AAdhesionTransport) override;
  IPtr<IResultat> ModifierAdhesionTransportTableau(TOpenArray<uint32_t> ATableauEleves, bool AAdhesionTransport,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierAccepteCourrier(uint32_t ANumeroEleve, bool AAccepteCourrier) override;
  IPtr<IResultat> ModifierAccepteCourrierTableau(TOpenArray<uint32_t> ATableauEleves, bool AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, TDateTime ADateEntreeEtablissement) override;
  IPtr<IResultat> ModifierDateEntreeEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                         TDateTime ADateEntreeEtablissement,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutScolariteActive(uint32_t ANumeroEleve, TDateTime ADateDebutScolarite) override;
  IPtr<IResultat> ModifierDateDebutScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                          TDateTime ADateDebutScolarite,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve, TDateTime ADateDebutScolarite) override;
  IPtr<IResultat> ModifierDateDebutScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              TDateTime ADateDebutScolarite,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolariteActive(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) override;
  IPtr<IResultat> ModifierDateFinScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                        TDateTime ADateFinScolarite,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) override;
  IPtr<IResultat> ModifierDateFinScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                            TDateTime ADateFinScolarite,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierIndicatifTelephonique(uint32_t ANumeroEleve, const Chaine& AIndicatif) override;
  void ModifierAdresse1(uint32_t ANumeroEleve, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEleve, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEleve, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEleve, const Chaine& AAdresse4) override;

  // ---- Meal regime and weekly meals
  void ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve,
                           bool ASupprimerPrevisionnelAbsenceRepas) override;
  IPtr<IResultat> ModifierRegimeTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierRegimeHebdomadaire(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                  bool ASupprimerPrevisionnelAbsenceRepas) override;
  void ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien, uint32_t ANumeroJour,
                               bool ASupprimerPrevisionnelAbsenceRepas) override;
  IPtr<IResultat> ModifierRegimeQuotidienTableau(TOpenArray<uint32_t> ATableauEleves, TypeRepasEleve ARegimeQuotidien,
                                                 uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas,
                                                 TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierRepasMidiTableau(TOpenArray<uint32_t> ATableauEleves, bool AAjoutDeRepasMidi,
                                           TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierRepasSoirTableau(TOpenArray<uint32_t> ATableauEleves, bool AAjoutDeRepasSoir,
                                           TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEleve& Xi() const;

  // ---- Shared by the sections
  // The history rows of the historic pupil with exactly this surname, first
  // name and birth date move to the pupil (a row that would duplicate one
  // of his is deleted instead), then that historic pupil is deleted; nothing
  // when there is none.
  void RattacherHistorique(uint32_t ANumeroEleve, const Chaine& ANom, TDateTime ADateNaissance, const Chaine& APrenom);
  // Every history row of (AGenreSource, ANumeroSource) re-pointed to
  // (AGenreCible, ANumeroCible), or deleted when the target already has the
  // same row.
  void RepointerHistorique(TypeGenreEleveHistorique AGenreSource, uint32_t ANumeroSource,
                           TypeGenreEleveHistorique AGenreCible, uint32_t ANumeroCible);
  // The own and ENT credentials the record lacks, created and put in it
  // (never a CAS one); the caller stores the record.
  void AssurerAuthentifiants(TypeEleve& AEleve);
  // A fresh credential of the genre for the record (for GAut_CAS only the
  // CAS number cleared); the caller stores the record.
  void CreerAuthentifiantDeGenre(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);

  // ---- Deletion (internal)
  // The rows that depend on the pupil, each handed to its table's service in
  // the deletion's order. AEleveSupprime False: a delegate kept in the base,
  // who keeps his council constraints, his classes (only his class parts
  // go) and his photo.
  void SupprimerDependances(uint32_t ANumeroEleve, bool AGestionParEleve, bool ASupprimerResponsablesIsoles,
                            bool AEleveSupprime);
  // A kept delegate's rows of the year removed, in one transaction; his
  // row, credentials, contact record, photo and history stay.
  void SupprimerDonneesDelegue(uint32_t ANumeroEleve, bool AGestionParEleve, bool ASupprimerResponsablesIsoles);
  // Its array form, counting no success.
  IPtr<IResultat> SupprimerDonneesDelegueTableau(TOpenArray<uint32_t> ATableauEleves, bool AGestionParEleve,
                                                 bool ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption);

  // ---- Change of school year and leaving the school (internal)
  // A kept pupil's move to the new year: his active schooling (AEleve, as
  // read) becomes his previous one and is stored, his subject choices become
  // the previous year's, his memberships, delegate status and coefficient
  // links go.
  void TransfererScolarite(uint32_t ANumeroEleve, TypeEleve& AEleve, bool AReinitialiserOptionsEleves,
                           TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate);
  // Every pupil's memberships of class parts of variable-size groups.
  void SupprimerAppartenancesGAEV();
  // The pupil's last class membership of the year, and his groups over its
  // period, end at his leaving date (the year's last date when he has
  // none); nothing when he has no class in the year.
  void CloreAffectationsALaSortie(uint32_t ANumeroEleve);
  // The pupil's marks on assessments from the day after the leaving date to
  // the year's last date, deleted one by one.
  void SupprimerNotesApresSortie(uint32_t ANumeroEleve, TDateTime ADateSortie);

  // ---- Meal regime and weekly meals (internal)
  // The pupil's forecast absences from the meals ARepasDuJour leaves out, on
  // the days of rank ARangJour from today on (meals locked today kept): a
  // forecast alone is deleted, one beside another state loses its forecast
  // mark. Nothing for pupil 0.
  void SupprimerPrevisionnelAbsenceRepas(uint32_t ANumeroEleve, uint32_t ARangJour, TypeRepasEleve ARepasDuJour);
  // The meal ARepas added to (AAjout) or removed from every day of the
  // pupil's week, day by day where it changes, open days or not; forecast
  // absences untouched.
  void ModifierRepasDeLaSemaine(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, bool AAjout);

  // ---- Credentials, passwords and export identifiers (internal)
  // The pupil's credential of the genre replaced by the record;
  // "Modification impossible" when he has none.
  void ModifierAuthentifiantPropre(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
  // The same for the ENT credential, after deleting his CAS one.
  void ModifierAuthentifiantENT(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
  void ModifierAuthentifiantCAS(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
  // The pupil's live credential of the genre; "Modification impossible"
  // when he has none.
  uint32_t AuthentifiantExistant(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre);
  // His CAS credential deleted through the credentials service (which clears
  // his CAS number), when he has one.
  void SupprimerAuthentifiantCAS(uint32_t ANumeroEleve);

  // ---- Delegates and guardians (internal)
  // The pupil's parents' meetings that the guardian attends: deleted when he
  // attends alone, else his link to them only.
  void DetacherRencontresDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);

  // ---- Exam, certificates and options (internal)
  // The pupil's exam-certificate row of the level "P3", made when missing.
  uint32_t AssurerInfosBrevetP3(uint32_t ANumeroEleve);
};
