#include "tables/teaching/tests/MessagesEssai.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/CheminsSysteme.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/reference/tests/ConfigurationFichierExterneEssai.h"
#include "tables/reference/tests/LignesEssai.h"

TMessagesEssai::TMessagesEssai()
    : Professeurs(new TXiQualiteEssai()),
      Inspecteurs(new TXiQualiteEssai()),
      Fichiers(new TXiFichierExterne()),
      Domaines(new TXiDomaineProfessionnel()),
      Fonctions(new TXiFonctionEntreprise()),
      Sieges(new TXiSiegeSocial(R.Eleves.X->CompagniesAssurance, R.Eleves.X->Coordonnees)),
      Entreprises(new TXiEntreprise(R.Eleves.X->Civilites, R.Eleves.X->CompagniesAssurance, R.Eleves.X->Coordonnees,
                                    Domaines.get(), Fonctions.get(), Sieges.get())),
      Maitres(new TXiMaitreDeStage(R.Eleves.X->Authentifiants, R.Eleves.X->Civilites, R.Eleves.X->Coordonnees,
                                   Entreprises.get(), Fonctions.get())),
      LettresTypes(new TXiLettreType(R.Eleves.X->Entetes, Fichiers.get())),
      SMSTypes(new TXiSMSType()),
      LettresEnvoyees(new TXiLettreEnvoyee(R.Eleves.X->Entetes, Fichiers.get(), LettresTypes.get())),
      Medias(new TXiMedia()),
      Communications(new TXiCommunication(R.Eleves.X->Eleves, LettresEnvoyees.get(), Medias.get(), P.B.Personnels,
                                          SMSTypes.get())) {
  std::string modele = (std::filesystem::temp_directory_path() / "messages-XXXXXX").string();
  if (::mkdtemp(modele.data()) != nullptr) Dossier = modele;
  Fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichierExterneEssai());
  Fichiers->ReinitialiserConfiguration(DepuisCheminNatif((Dossier / "Base.trv").string()));

  const struct {
    TypeGenreIndividuMessage genre;
    TXiClientServeur_* table;
  } genres[] = {
      {GIM_Professeur, Professeurs.get()},     {GIM_Responsable, R.Responsables.get()}, {GIM_Eleve, R.Eleves.X->Eleves},
      {GIM_Personnel, P.B.Personnels},         {GIM_MaitreDeStage, Maitres.get()},      {GIM_IPR, Inspecteurs.get()},
      {GIM_RespEntreprise, Entreprises.get()},
  };
  for (const auto& g : genres) Assoc.Declarer(&TypeInfo_TypeGenreIndividuMessage, g.genre, g.table);
  BrancherTables(Assoc, {Sieges.get(), Entreprises.get(), Maitres.get(), LettresTypes.get(), SMSTypes.get(),
                         LettresEnvoyees.get(), Medias.get(), Communications.get()});
  P.CreerArticlesInitiaux();
}

TMessagesEssai::~TMessagesEssai() {
  // Referring tables go first.
  Communications.reset();
  Medias.reset();
  LettresEnvoyees.reset();
  SMSTypes.reset();
  LettresTypes.reset();
  Maitres.reset();
  Entreprises.reset();
  Sieges.reset();
  Fichiers.reset();
  std::error_code erreur;
  if (!Dossier.empty()) std::filesystem::remove_all(Dossier, erreur);
}

uint32_t TMessagesEssai::CreerDomaine(const char16_t* ALibelle) {
  return CreerArticleAvec(*Domaines, &TypeDomaineProfessionnel::Libelle, ALibelle);
}

uint32_t TMessagesEssai::CreerFonction(const char16_t* ANom) {
  return CreerArticleAvec(*Fonctions, &TypeFonctionEntreprise::Nom, ANom);
}

uint32_t TMessagesEssai::CreerEntreprise(const char16_t* ARaisonSociale, uint32_t ANumeroCoordonnees) {
  TypeEntreprise entreprise;
  Entreprises->InitialiserArticle(entreprise);
  entreprise.RaisonSociale = ARaisonSociale;
  entreprise.NumeroCoordonnees = ANumeroCoordonnees;
  return Entreprises->Creer(entreprise);
}

uint32_t TMessagesEssai::CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  R.Eleves.X->Authentifiants->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_MaitresStages;
  authentifiant.Login.SetLogin(ALogin);
  return R.Eleves.X->Authentifiants->Creer(authentifiant);
}

TypeMaitreDeStage TMessagesEssai::NouveauMaitre(const char16_t* ANom, const char16_t* APrenoms,
                                                uint32_t ANumeroEntreprise) {
  TypeMaitreDeStage maitre;
  Maitres->InitialiserArticle(maitre);
  maitre.Nom = ANom;
  maitre.Prenoms = APrenoms;
  maitre.NumeroEntreprise = ANumeroEntreprise;
  const Chaine login = u"maitre" + DepuisUtf8(std::to_string(++FNbLogins));
  maitre.NumeroAuthentifiant = CreerAuthentifiant(login.c_str(), GAut_Tarvik);
  maitre.NumeroAuthentifiantENT = CreerAuthentifiant(login.c_str(), GAut_ENT);
  return maitre;
}

uint32_t TMessagesEssai::CreerMaitre(const char16_t* ANom, const char16_t* APrenoms, uint32_t ANumeroEntreprise,
                                     uint32_t ANumeroCoordonnees) {
  TypeMaitreDeStage maitre = NouveauMaitre(ANom, APrenoms, ANumeroEntreprise);
  maitre.NumeroCoordonnees = ANumeroCoordonnees;
  return Maitres->Creer(maitre);
}

uint32_t TMessagesEssai::CreerFichier(const char16_t* AChemin) {
  TypeFichierExterne fichier;
  Fichiers->InitialiserArticle(fichier);
  fichier.Genre = 2;
  fichier.CheminRelatif = AChemin;
  return Fichiers->Creer(fichier);
}

TypeLettreTypeCP TMessagesEssai::NouvelleLettreType(const char16_t* ALibelle,
                                                    TypeGenreIndividuMessage AGenreDestinataire) {
  TypeLettreTypeCP lettre;
  LettresTypes->InitialiserArticle(lettre);
  lettre.Libelle = ALibelle;
  lettre._GenreDestinataire = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire);
  const Chaine chemin = u"lettre" + DepuisUtf8(std::to_string(++FNbFichiers)) + u".rtf";
  lettre.NumeroFichierExterne = CreerFichier(chemin.c_str());
  return lettre;
}

uint32_t TMessagesEssai::CreerLettreType(const char16_t* ALibelle, TypeGenreIndividuMessage AGenreDestinataire) {
  TypeLettreTypeCP lettre = NouvelleLettreType(ALibelle, AGenreDestinataire);
  return LettresTypes->Creer(lettre);
}

uint32_t TMessagesEssai::CreerSMSType(const char16_t* ALibelle, TypeGenreIndividuMessage AGenreDestinataire,
                                      TypeCategorieMessage ACategorie) {
  TypeSMSTypeCP sms;
  SMSTypes->InitialiserArticle(sms);
  sms.Libelle = ALibelle;
  sms._GenreDestinataire = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire);
  sms._Categorie = Type_CategorieMessage::CategorieMessageEnEntier(ACategorie);
  return SMSTypes->Creer(sms);
}

TypeLettreEnvoyeeCP TMessagesEssai::NouvelleLettreEnvoyee(TypeGenreIndividuMessage AGenreDestinataire,
                                                          uint32_t ANumeroDestinataire,
                                                          TypeGenreIndividuMessage AGenreCible, uint32_t ANumeroCible) {
  TypeLettreEnvoyeeCP lettre;
  LettresEnvoyees->InitialiserArticle(lettre);
  lettre._GenreDestinataire = AGenreDestinataire;
  lettre.NumeroDestinataire = ANumeroDestinataire;
  lettre._GenreCible = AGenreCible;
  lettre.NumeroCible = ANumeroCible;
  lettre.ProduitEnvoyeur = PMK_GK;
  return lettre;
}

uint32_t TMessagesEssai::CreerLettreEnvoyee(TypeGenreIndividuMessage AGenreDestinataire, uint32_t ANumeroDestinataire,
                                            TypeGenreIndividuMessage AGenreCible, uint32_t ANumeroCible,
                                            uint32_t ANumeroLettreType) {
  TypeLettreEnvoyeeCP lettre =
      NouvelleLettreEnvoyee(AGenreDestinataire, ANumeroDestinataire, AGenreCible, ANumeroCible);
  lettre.NumeroLettreType = ANumeroLettreType;
  return LettresEnvoyees->Creer(lettre);
}

uint32_t TMessagesEssai::CreerMedia(const char16_t* ALibelle, bool AEnvoi, TypeOrigineCreationMedia AOrigine) {
  TypeMedia media;
  Medias->InitialiserArticle(media);
  media.Libelle = ALibelle;
  media.Envoi = AEnvoi;
  media.OrigineCreation = AOrigine;
  return Medias->Creer(media);
}

uint32_t TMessagesEssai::CreerCommunication(uint32_t ANumeroEleve, TDateTime ADate, uint32_t ANumeroMedia,
                                            uint32_t ANumeroLettreEnvoyee) {
  TypeCommunication communication;
  Communications->InitialiserArticle(communication);
  communication.NumeroEleve = ANumeroEleve;
  communication.Date = ADate;
  communication.NumeroMedia = ANumeroMedia;
  communication.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  return Communications->Creer(communication);
}

uint32_t TMessagesEssai::CreerProfesseur(const char16_t* ANom) {
  return CreerArticleAvec(*Professeurs, &TypeQualiteEssai::Libelle, ANom);
}
