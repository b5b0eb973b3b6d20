#include "tables/reference/tests/BaseListesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

MK_DEFINIR_CLASSE(TBaseXiListesEssai, TBaseXi, nullptr)

void TBaseXiListesEssai::CreerTables() {
  Affectations = new TXiModaliteAffectation();
  AjouterTable(Affectations);
  Services = new TXiModaliteService();
  AjouterTable(Services);
  Supports = new TXiNatureSupport();
  AjouterTable(Supports);
  Statuts = new TXiStatut();
  AjouterTable(Statuts);
  Autorisations = new TXiAutorisationProfesseur();
  AjouterTable(Autorisations);
  Compagnies = new TXiCompagnieAssurance();
  AjouterTable(Compagnies);
  Dossiers = new TXiDossierMedical();
  AjouterTable(Dossiers);
  Departements = new TXiDepartement();
  AjouterTable(Departements);
  Pays = new TXiPays();
  AjouterTable(Pays);
  Villes = new TXiVille(Departements);
  AjouterTable(Villes);
  CoordonneesMemoire = new TXiCoordonneesMemoire(Departements, Pays, Villes);
  AjouterTable(CoordonneesMemoire);
  MEFStat4 = new TXiMEFStat4GEP();
  AjouterTable(MEFStat4);
  MEF = new TXiMEFGEP(MEFStat4);
  AjouterTable(MEF);
  Motifs = new TXiMotifDeSortie();
  AjouterTable(Motifs);
  Provenances = new TXiProvenance();
  AjouterTable(Provenances);
  Regimes = new TXiRegimeEleve();
  AjouterTable(Regimes);
}

TBaseListesEssai::TBaseListesEssai() : Base(TBaseXi::Creer<TBaseXiListesEssai>(0)), B(Base.get()) {}

uint32_t TBaseListesEssai::CreerAffectation(const char16_t* ALibelle, TypeOrigineCreationModaliteAffectation AOrigine) {
  TypeModaliteAffectation r;
  B->Affectations->InitialiserArticle(r);
  r.Libelle = ALibelle;
  r.OrigineCreation = AOrigine;
  return B->Affectations->Creer(r);
}

uint32_t TBaseListesEssai::CreerService(const char16_t* ALibelle, uint8_t AOrigine) {
  TypeModaliteService r;
  B->Services->InitialiserArticle(r);
  r.Libelle = ALibelle;
  r.OrigineCreation = static_cast<TypeOrigineCreationModaliteService>(AOrigine);
  return B->Services->Creer(r);
}

uint32_t TBaseListesEssai::CreerSupport(const char16_t* ALibelle, TypeOrigineCreationNatureSupport AOrigine) {
  TypeNatureSupport r;
  B->Supports->InitialiserArticle(r);
  r.Libelle = ALibelle;
  r.OrigineCreation = AOrigine;
  return B->Supports->Creer(r);
}

uint32_t TBaseListesEssai::CreerStatut(const char16_t* ALibelle, TypeOrigineCreationStatutProfesseur AOrigine,
                                       TypeStatutProfesseur AStatut) {
  TypeStatut r;
  B->Statuts->InitialiserArticle(r);
  r.Libelle = ALibelle;
  r.OrigineCreation = AOrigine;
  r.Statut = AStatut;
  return B->Statuts->Creer(r);
}

uint32_t TBaseListesEssai::CreerAutorisation(const char16_t* ALibelle,
                                             TypeOrigineCreationAutorisationProfesseur AOrigine) {
  TypeAutorisationProfesseur r;
  B->Autorisations->InitialiserArticle(r);
  r.Libelle = ALibelle;
  r.OrigineCreation = AOrigine;
  return B->Autorisations->Creer(r);
}

uint32_t TBaseListesEssai::CreerRegime(const char16_t* ALibelleLong, TypeRepasEleve ARepas,
                                       const char16_t* ACodeSconet) {
  TypeRegimeEleve r;
  B->Regimes->InitialiserArticle(r);
  r.LibelleLong = ALibelleLong;
  r.GenreRegime = ARepas;
  r.CodeSconet = ACodeSconet;
  return B->Regimes->Creer(r);
}

uint32_t TBaseListesEssai::CreerMEFStat4(const char16_t* ACode) {
  return CreerArticleAvec(*B->MEFStat4, &TypeMEFStat4GEP::Code, ACode);
}

uint32_t TBaseListesEssai::CreerMEF(const char16_t* ACode, const char16_t* ACode2, uint32_t ANumeroMEFStat4) {
  TypeMEFGEP r;
  B->MEF->InitialiserArticle(r);
  r.Code = ACode;
  r.Code2 = ACode2;
  r.NumeroMEFStat4 = ANumeroMEFStat4;
  return B->MEF->Creer(r);
}

uint32_t TBaseListesEssai::CreerVille(const char16_t* ALibelle) {
  return CreerArticleAvec(*B->Villes, &TypeVille::Libelle, ALibelle);
}

uint32_t TBaseListesEssai::CreerPays(const char16_t* ANom) {
  TypePays r;
  B->Pays->InitialiserArticle(r);
  r.Nom = ANom;
  r.Nationalite = ANom;
  return B->Pays->Creer(r);
}

uint32_t TBaseListesEssai::CreerCoordonneesMemoire(uint32_t AIdent, uint32_t ANumeroVille, uint32_t ANumeroPays) {
  TypeCoordonnees r;
  B->CoordonneesMemoire->InitialiserArticle(r);
  r.Ident = AIdent;
  r.NumeroVille = ANumeroVille;
  r.NumeroPays = ANumeroPays;
  return B->CoordonneesMemoire->CreerArticle(r);
}
