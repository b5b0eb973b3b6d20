#pragma once
// Test stand-ins for the companies, internship masters, letters, SMS,
// media and communications: the guardians' stand-ins (with the pupils' base
// behind them) and the staff base, teachers and inspectors as sample tables,
// the external files with a configuration rooted in a fresh temporary
// folder, then the tables of these units in the school base's order, with
// the genres of message recipients associated with their tables and every
// reference declared; helpers that create rows through the client/server
// creation.
#include <filesystem>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"
#include "tables/reference/tests/ResponsablesEssai.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

struct TMessagesEssai {
  TMessagesEssai();
  ~TMessagesEssai();

  // ---- Companies and masters
  uint32_t CreerDomaine(const char16_t* ALibelle);
  uint32_t CreerFonction(const char16_t* ANom);
  uint32_t CreerEntreprise(const char16_t* ARaisonSociale, uint32_t ANumeroCoordonnees = 0);
  // A credential of the masters' population.
  uint32_t CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre);
  // A master record with the table's defaults, these names and company and
  // two fresh credentials (own and digital workspace); not created.
  TypeMaitreDeStage NouveauMaitre(const char16_t* ANom, const char16_t* APrenoms, uint32_t ANumeroEntreprise);
  uint32_t CreerMaitre(const char16_t* ANom, const char16_t* APrenoms, uint32_t ANumeroEntreprise,
                       uint32_t ANumeroCoordonnees = 0);

  // ---- Letters
  // A document of the letters' kind (2).
  uint32_t CreerFichier(const char16_t* AChemin);
  TypeLettreTypeCP NouvelleLettreType(const char16_t* ALibelle, TypeGenreIndividuMessage AGenreDestinataire);
  uint32_t CreerLettreType(const char16_t* ALibelle, TypeGenreIndividuMessage AGenreDestinataire);
  uint32_t CreerSMSType(const char16_t* ALibelle, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie);
  TypeLettreEnvoyeeCP NouvelleLettreEnvoyee(TypeGenreIndividuMessage AGenreDestinataire, uint32_t ANumeroDestinataire,
                                            TypeGenreIndividuMessage AGenreCible, uint32_t ANumeroCible);
  uint32_t CreerLettreEnvoyee(TypeGenreIndividuMessage AGenreDestinataire, uint32_t ANumeroDestinataire,
                              TypeGenreIndividuMessage AGenreCible = GIM_Eleve, uint32_t ANumeroCible = 0,
                              uint32_t ANumeroLettreType = 0);
  uint32_t CreerMedia(const char16_t* ALibelle, bool AEnvoi, TypeOrigineCreationMedia AOrigine = OCM_Utilisateur);
  uint32_t CreerCommunication(uint32_t ANumeroEleve, TDateTime ADate, uint32_t ANumeroMedia = 0,
                              uint32_t ANumeroLettreEnvoyee = 0);
  uint32_t CreerProfesseur(const char16_t* ANom);

  TResponsablesEssai R;
  TBasePersonnelsEssai P;
  std::filesystem::path Dossier;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiQualiteEssai> Professeurs;
  std::unique_ptr<TXiQualiteEssai> Inspecteurs;
  std::unique_ptr<TXiFichierExterne> Fichiers;
  std::unique_ptr<TXiDomaineProfessionnel> Domaines;
  std::unique_ptr<TXiFonctionEntreprise> Fonctions;
  std::unique_ptr<TXiSiegeSocial> Sieges;
  std::unique_ptr<TXiEntreprise> Entreprises;
  std::unique_ptr<TXiMaitreDeStage> Maitres;
  std::unique_ptr<TXiLettreType> LettresTypes;
  std::unique_ptr<TXiSMSType> SMSTypes;
  std::unique_ptr<TXiLettreEnvoyee> LettresEnvoyees;
  std::unique_ptr<TXiMedia> Medias;
  std::unique_ptr<TXiCommunication> Communications;

 private:
  int32_t FNbLogins = 0;
  int32_t FNbFichiers = 0;
};
