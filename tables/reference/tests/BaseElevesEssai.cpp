#include "tables/reference/tests/BaseElevesEssai.h"

#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesCommunesEssai.h"

MK_DEFINIR_CLASSE(TBaseXiElevesEssai, TBaseXi, nullptr)

void TBaseXiElevesEssai::CreerParametres() {
  Contact = new TParametresContact();
  AjouterParametres(Contact);
  Previsionnel = new TParametresPrevisionnel();
  AjouterParametres(Previsionnel);
}

void TBaseXiElevesEssai::CreerTables() {
  CreerTablesLieuxEssai(*this);
  CoordonneesMemoire = new TXiCoordonneesMemoire(Departements, Pays, Villes);
  AjouterTable(CoordonneesMemoire);
  CreerTablesEtablissementsEssai(*this);
  MEFStat4GEP = new TXiMEFStat4GEP();
  AjouterTable(MEFStat4GEP);
  MEFGEP = new TXiMEFGEP(MEFStat4GEP);
  AjouterTable(MEFGEP);
  Niveaux = new TXiNiveau();
  AjouterTable(Niveaux);
  Authentifiants = new TXiAuthentifiant();
  AjouterTable(Authentifiants);
  Civilites = new TXiCivilite();
  AjouterTable(Civilites);
  CompagniesAssurance = new TXiCompagnieAssurance();
  AjouterTable(CompagniesAssurance);
  DossiersMedicaux = new TXiDossierMedical();
  AjouterTable(DossiersMedicaux);
  ExamensScolaires = new TXiExamenScolaire();
  AjouterTable(ExamensScolaires);
  LiveEdu = new TXiLiveEdu();
  AjouterTable(LiveEdu);
  MotifsDeSortie = new TXiMotifDeSortie();
  AjouterTable(MotifsDeSortie);
  Provenances = new TXiProvenance();
  AjouterTable(Provenances);
  RegimesEleve = new TXiRegimeEleve();
  AjouterTable(RegimesEleve);
  RegimesSortie = new TXiRegimeSortie();
  AjouterTable(RegimesSortie);
  StatutsEleve = new TXiStatutEleve();
  AjouterTable(StatutsEleve);
  ModalitesGEP = new TXiModaliteGEP();
  AjouterTable(ModalitesGEP);
  MEF = new TXiMEF(Previsionnel, MEFGEP, Niveaux);
  AjouterTable(MEF);
  ElevesGEP = new TXiEleveGEP(CoordonneesMemoire, DivisionsGEP, Etablissements, EtablissementsBase, MEFGEP,
                              MotifsDeSortie, Pays, Provenances, RegimesEleve, RegimesSortie, StatutsEleve, Villes);
  AjouterTable(ElevesGEP);
  GroupesGEP = new TXiGroupeGEP(Contrats, EtablissementsBase);
  AjouterTable(GroupesGEP);
  Eleves = new TXiEleve(Authentifiants, Civilites, CompagniesAssurance, Coordonnees, DivisionsGEP, DossiersMedicaux,
                        ElevesGEP, Etablissements, EtablissementsBase, ExamensScolaires, LiveEdu, MEF, MotifsDeSortie,
                        Pays, Provenances, RegimesEleve, RegimesSortie, StatutsEleve, Villes);
  AjouterTable(Eleves);
}

TBaseElevesEssai::TBaseElevesEssai() : Base(TBaseXi::Creer<TBaseXiElevesEssai>(0)), X(Base.get()) {
  X->Contact->Initialiser();
  X->Previsionnel->Initialiser();
}

void TBaseElevesEssai::CreerArticlesReserves() {
  CreerRegimeSortieVide();
  TypeContrat contrat;
  X->Contrats->InitialiserArticle(contrat);
  X->Contrats->SetNumeroContratVide(X->Contrats->Creer(contrat));
  TypeEnteteCP entete;
  X->Entetes->InitialiserArticle(entete);
  entete.Libelle = u"Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  X->Entetes->SetNumeroEntetePrincipal(X->Entetes->Creer(entete));
  TypeEtablissementBase etablissementBase;
  X->EtablissementsBase->InitialiserArticle(etablissementBase);
  etablissementBase.NumeroEtablissement = CreerEtablissement(u"Collège principal");
  etablissementBase.Rang = Et_Principal;
  X->EtablissementsBase->Creer(etablissementBase);
}

uint32_t TBaseElevesEssai::CreerRegimeSortieVide() {
  uint32_t numero = X->RegimesSortie->NumeroRegimeSortieDeCode(u"");
  if (numero == 0) numero = CreerRegimeSortie(u"");
  X->RegimesSortie->SetNumeroRegimeSortieVide(numero);
  return numero;
}

uint32_t TBaseElevesEssai::CreerRegimeSortie(const char16_t* ACode) {
  return CreerArticleAvec(*X->RegimesSortie, &TypeRegimeSortie::Code, ACode);
}

uint32_t TBaseElevesEssai::CreerStatutEleve(const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TypeStatutEleve statut;
  X->StatutsEleve->InitialiserArticle(statut);
  statut.LibelleLong = ALibelleLong;
  statut.CodeSconet = ACodeSconet;
  return X->StatutsEleve->Creer(statut);
}

uint32_t TBaseElevesEssai::CreerNiveau(const char16_t* ALibelle) {
  return CreerArticleAvec(*X->Niveaux, &TypeNiveau::Libelle, ALibelle);
}

uint32_t TBaseElevesEssai::CreerMEFGEP(const char16_t* ACode, const char16_t* ACode2) {
  TypeMEFGEP mef;
  X->MEFGEP->InitialiserArticle(mef);
  mef.Code = ACode;
  mef.Code2 = ACode2;
  return X->MEFGEP->Creer(mef);
}

uint32_t TBaseElevesEssai::CreerMEF(const char16_t* ACode, const char16_t* ACode2, uint32_t ANumeroNiveau,
                                    uint32_t ANumeroMEFGEP) {
  TypeMEF mef;
  X->MEF->InitialiserArticle(mef);
  mef.Code = ACode;
  mef.Code2 = ACode2;
  mef.NumeroNiveau = ANumeroNiveau;
  mef.NumeroMEFGEP = ANumeroMEFGEP;
  return X->MEF->Creer(mef);
}

uint32_t TBaseElevesEssai::CreerEtablissement(const char16_t* ANom) {
  return CreerArticleAvec(*X->Etablissements, &TypeEtablissement::Nom, ANom);
}

uint32_t TBaseElevesEssai::CreerEtablissementBaseSecondaire() {
  TypeEtablissementBase etablissementBase;
  X->EtablissementsBase->InitialiserArticle(etablissementBase);
  etablissementBase.NumeroEtablissement = CreerEtablissement(u"Annexe");
  etablissementBase.Rang = Et_Secondaire;
  return X->EtablissementsBase->Creer(etablissementBase);
}

uint32_t TBaseElevesEssai::CreerContrat(const char16_t* ACode) {
  return CreerArticleAvec(*X->Contrats, &TypeContrat::Code, ACode);
}

uint32_t TBaseElevesEssai::CreerDivisionGEP(const char16_t* ANom) {
  return CreerArticleAvec(*X->DivisionsGEP, &TypeDivisionGEP::Nom, ANom);
}

uint32_t TBaseElevesEssai::CreerRegimeEleve(const char16_t* ALibelleLong) {
  return CreerArticleAvec(*X->RegimesEleve, &TypeRegimeEleve::LibelleLong, ALibelleLong);
}

uint32_t TBaseElevesEssai::CreerVille(const char16_t* ALibelle) {
  return CreerArticleAvec(*X->Villes, &TypeVille::Libelle, ALibelle);
}

uint32_t TBaseElevesEssai::CreerPays(const char16_t* ACode, const char16_t* ANom) {
  TypePays pays;
  X->Pays->InitialiserArticle(pays);
  pays.Code = ACode;
  pays.Nom = ANom;
  return X->Pays->Creer(pays);
}

uint32_t TBaseElevesEssai::CreerCoordonnees(uint32_t ANumeroVille, const char16_t* AEmail, bool AEmailAutorise) {
  TypeCoordonnees coordonnees;
  X->Coordonnees->InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = ANumeroVille;
  coordonnees.Email = AEmail;
  coordonnees.EmailAutorise = AEmailAutorise;
  return X->Coordonnees->Creer(coordonnees);
}

uint32_t TBaseElevesEssai::CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  X->Authentifiants->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_Eleves;
  authentifiant.Login.SetLogin(ALogin);
  return X->Authentifiants->Creer(authentifiant);
}

TypeEleve TBaseElevesEssai::NouvelEleve(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance) {
  TypeEleve eleve;
  X->Eleves->InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.InfoNaissance.Date = ADateNaissance;
  ++FNbAuthentifiants;
  const Chaine suffixe = DepuisUtf8(std::to_string(FNbAuthentifiants));
  eleve.NumeroAuthentifiant = CreerAuthentifiant((u"ELEVE" + suffixe).c_str());
  eleve.NumeroAuthentifiantENT = CreerAuthentifiant((u"ENT" + suffixe).c_str(), GAut_ENT);
  return eleve;
}

uint32_t TBaseElevesEssai::CreerEleve(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance) {
  TypeEleve eleve = NouvelEleve(ANom, APrenom, ADateNaissance);
  return X->Eleves->Creer(eleve);
}

void TBaseElevesEssai::ModifierEleve(uint32_t ANumero, void (*AChangement)(TypeEleve&)) {
  TypeEleve eleve;
  X->Eleves->LireArticle(ANumero, eleve);
  AChangement(eleve);
  X->Eleves->Modifier(ANumero, eleve);
}

uint32_t TBaseElevesEssai::CreerEleveGEP(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance,
                                         const char16_t* ANumeroNational) {
  TypeEleveGEP eleve;
  X->ElevesGEP->InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.InfoNaissance.Date = ADateNaissance;
  eleve.NumeroNational = ANumeroNational;
  return X->ElevesGEP->Creer(eleve);
}

uint32_t TBaseElevesEssai::CreerGroupeGEP(const char16_t* ANom, uint32_t ANumeroEtablissementBase) {
  TypeGroupeGEP groupe;
  X->GroupesGEP->InitialiserArticle(groupe);
  groupe.Nom = ANom;
  if (ANumeroEtablissementBase != 0) groupe.NumeroEtablissementBase = ANumeroEtablissementBase;
  return X->GroupesGEP->Creer(groupe);
}

std::string Utf8Eleves(const Chaine& ATexte) { return VersUtf8(ATexte); }

std::vector<uint32_t> VecteurEleves(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
  return numeros;
}
