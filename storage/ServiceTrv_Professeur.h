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

 protected:
  ~IServiceProfesseur() = default;
};

namespace ServiceTrv_Professeur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService);
}  // namespace ServiceTrv_Professeur
