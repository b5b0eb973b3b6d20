#pragma once
// The service interface of the pupils, reached through the base's list of
// service proxies: the corrections after a load of a product base and the
// domain layer change pupils through it (the domain layer's wrappers call
// it on the current base). Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_EtatAttestation.h"

class TListeProxiesServicesInvocables;

class IServiceEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{66101DE7-68FE-43DE-9B9E-8861782EB307}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"CreerDansClasse",
                                                    u"CreerDelegue",
                                                    u"CreerSurModeleAvecCoordonnees",
                                                    u"Supprimer",
                                                    u"ModifierSurModele",
                                                    u"ModifierAppel",
                                                    u"ModifierAppelTableau",
                                                    u"ModifierAPS",
                                                    u"ModifierAPSTableau",
                                                    u"ModifierASSR1",
                                                    u"ModifierASSR1Tableau",
                                                    u"ModifierASSR2",
                                                    u"ModifierASSR2Tableau",
                                                    u"ModifierAvisChefDEtablissement",
                                                    u"ModifierAvisChefDEtablissementTableau",
                                                    u"ModifierCivilite",
                                                    u"ModifierNomClasseScolaritePrecedente",
                                                    u"ModifierNomClasseScolaritePrecedenteTableau",
                                                    u"ModifierCodePostal",
                                                    u"ModifierCoordonnees",
                                                    u"ModifierDateAPS",
                                                    u"ModifierDateAPSTableau",
                                                    u"ModifierDateASSR1",
                                                    u"ModifierDateASSR1Tableau",
                                                    u"ModifierDateASSR2",
                                                    u"ModifierDateASSR2Tableau",
                                                    u"ModifierDateNaissance",
                                                    u"ModifierDateAPER",
                                                    u"ModifierDateAPERTableau",
                                                    u"ModifierAPER",
                                                    u"ModifierAPERTableau",
                                                    u"ModifierDatePSC1",
                                                    u"ModifierDatePSC1Tableau",
                                                    u"ModifierPSC1",
                                                    u"ModifierPSC1Tableau",
                                                    u"ModifierDernierEtablissement",
                                                    u"ModifierDernierEtablissementTableau",
                                                    u"ModifierDossierMedical",
                                                    u"ModifierEleveGEP",
                                                    u"ModifierEleveGEPTableau",
                                                    u"ModifierSurModeleAvecCoordonnees",
                                                    u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
                                                    u"ModifierEmailAutorise",
                                                    u"ModifierEmailAutoriseTableau",
                                                    u"ModifierEmail",
                                                    u"ModifierEtablissementAnneePrecedente",
                                                    u"ModifierEtablissementAnneePrecedenteTableau",
                                                    u"ModifierEvaluationA2LangueRegionale",
                                                    u"ModifierEvaluationA2LangueRegionaleTableau",
                                                    u"ModifierExamenScolaire",
                                                    u"ModifierExamenScolaireTableau",
                                                    u"ModifierOptionHistoireDesArts",
                                                    u"ModifierOptionHistoireDesArtsTableau",
                                                    u"ModifierEstDelegue",
                                                    u"ModifierEstDelegueTableau",
                                                    u"ModifierIdPrv",
                                                    u"ModifierIdentSconet",
                                                    u"ModifierLogin",
                                                    u"ModifierLoginENT",
                                                    u"ModifierLoginENTTableau",
                                                    u"ModifierLoginCAS",
                                                    u"ModifierMEFScolariteActive",
                                                    u"ModifierMEFScolariteActiveTableau",
                                                    u"ModifierMEFScolaritePrecedente",
                                                    u"ModifierMEFScolaritePrecedenteTableau",
                                                    u"ModifierMotDePasse",
                                                    u"ModifierMotifDeSortie",
                                                    u"ModifierMotifDeSortieTableau",
                                                    u"ModifierCompagnieAssurance",
                                                    u"ModifierCompagnieAssuranceTableau",
                                                    u"ModifierPoliceAssurance",
                                                    u"ModifierNomDivisionGEP",
                                                    u"ModifierNomDivisionGEPTableau",
                                                    u"ModifierPaysNationalite",
                                                    u"ModifierPaysNationaliteTableau",
                                                    u"ModifierNiveauASSR",
                                                    u"ModifierNiveauASSRTableau",
                                                    u"ModifierNom",
                                                    u"ModifierNumeroDansEtablissement",
                                                    u"ModifierNumeroDefautEtablissementBase",
                                                    u"ModifierNumeroNational",
                                                    u"ModifierOptionLangueRegionaleA2",
                                                    u"ModifierOptionLangueRegionaleA2Tableau",
                                                    u"ModifierPays",
                                                    u"ModifierPaysTableau",
                                                    u"ModifierPaysNaissance",
                                                    u"ModifierPaysNaissanceTableau",
                                                    u"ModifierPrenom",
                                                    u"ModifierPrenom2",
                                                    u"ModifierPrenom3",
                                                    u"ModifierProvenance",
                                                    u"ModifierProvenanceTableau",
                                                    u"ModifierRedoublant",
                                                    u"ModifierRedoublantTableau",
                                                    u"ModifierRegimeEleve",
                                                    u"ModifierRegimeTableau",
                                                    u"ModifierRegimeHebdomadaire",
                                                    u"ModifierRegimeQuotidien",
                                                    u"ModifierRegimeQuotidienTableau",
                                                    u"ModifierRegimeSortie",
                                                    u"ModifierRegimeSortieTableau",
                                                    u"ModifierRepasMidiTableau",
                                                    u"ModifierRepasSoirTableau",
                                                    u"ModifierRencontresSepareesDesResponsables",
                                                    u"ModifierRencontresSepareesDesResponsablesTableau",
                                                    u"ModifierSMSAutorise",
                                                    u"ModifierSMSAutoriseTableau",
                                                    u"ModifierSexe",
                                                    u"ModifierSexeTableau",
                                                    u"ModifierStatutEleveScolariteActive",
                                                    u"ModifierStatutEleveScolariteActiveTableau",
                                                    u"ModifierStatutEleveScolaritePrecedente",
                                                    u"ModifierStatutEleveScolaritePrecedenteTableau",
                                                    u"ModifierVilleNaissance",
                                                    u"ModifierVilleNaissanceTableau",
                                                    u"ModifierVille",
                                                    u"ModifierTelephonePortable",
                                                    u"ReintegrerLesAnciensEleves",
                                                    u"RemplirTableauSansPhoto",
                                                    u"ReserverIdPrvSiNonAttribue",
                                                    u"SupprimerTableau",
                                                    u"SupprimerTous",
                                                    u"SupprimerLoginCASTableau",
                                                    u"TtSurChangementAnneeScolaire",
                                                    u"TtTableauSurChangementAnneeScolaire",
                                                    u"TtSurSortieEtablissement",
                                                    u"EnleverContraintesDelegue",
                                                    u"ChangerStatutDelegue",
                                                    u"ChangerStatutDelegueTableau",
                                                    u"AffecterAuthentifiantInitialDeGenre",
                                                    u"ModifierAdhesionTransport",
                                                    u"ModifierAdhesionTransportTableau",
                                                    u"DetacherDeSesResponsables",
                                                    u"DetacherDeSonResponsableLegal",
                                                    u"DetacherDeSonResponsableLegalTableau",
                                                    u"ModifierAccepteCourrier",
                                                    u"ModifierAccepteCourrierTableau",
                                                    u"ModifierDateEntreeEtablissement",
                                                    u"ModifierDateEntreeEtablissementTableau",
                                                    u"ModifierDateSortieEtablissement",
                                                    u"ModifierDateSortieEtablissementTableau",
                                                    u"ModifierDateDebutScolariteActive",
                                                    u"ModifierDateDebutScolariteActiveTableau",
                                                    u"ModifierDateDebutScolaritePrecedente",
                                                    u"ModifierDateDebutScolaritePrecedenteTableau",
                                                    u"ModifierDateFinScolariteActive",
                                                    u"ModifierDateFinScolariteActiveTableau",
                                                    u"ModifierDateFinScolaritePrecedente",
                                                    u"ModifierDateFinScolaritePrecedenteTableau",
                                                    u"ModifierIndicatifTelephonique",
                                                    u"ModifierAdresse1",
                                                    u"ModifierAdresse2",
                                                    u"ModifierAdresse3",
                                                    u"ModifierAdresse4"};

  // Each sets one field of one pupil, or of every listed pupil with the
  // refusals in the result. The pure ones are required of every
  // implementation; one that does not offer another raises the
  // abstract-operation error, which the callers take as a refusal.
  virtual void ModifierASSR1(uint32_t ANumeroEleve, TypeEtatAttestation AASSR1);
  virtual void ModifierASSR2(uint32_t ANumeroEleve, TypeEtatAttestation AASSR2);
  virtual IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              uint32_t ANumeroEtablissement,
                                                              TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) = 0;
  virtual IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                      uint32_t ANumeroEtablissement,
                                                                      TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves,
                                                        uint32_t ANumeroExamenScolaire,
                                                        TypeOptionOperationTableau AOption) = 0;
  // AIdPrv: all bits set for none.
  virtual void ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv);
  // ALoginCAS: the scrambled login's 136 hexadecimal characters.
  virtual void ModifierLoginCAS(uint32_t ANumeroEleve, const Chaine& ALoginCAS);
  // The pupils' move to a new school year: each deleted, or kept with his
  // active schooling become his previous one; the dates are those of the
  // year left.
  virtual IPtr<IResultat> TtTableauSurChangementAnneeScolaire(
      TOpenArray<uint32_t> ATableauEleves, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
      bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
      TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate, TypeOptionOperationTableau AOption);

 protected:
  ~IServiceEleve() = default;
};

namespace ServiceTrv_Eleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleve>& AService);
}  // namespace ServiceTrv_Eleve
