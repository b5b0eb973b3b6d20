#include "tables/reference/tests/BaseEtablissementsEssai.h"

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesCommunesEssai.h"

MK_DEFINIR_CLASSE(TBaseXiEtablissementsEssai, TBaseXi, nullptr)

void TBaseXiEtablissementsEssai::CreerParametres() {
  Contact = new TParametresContact();
  AjouterParametres(Contact);
}

void TBaseXiEtablissementsEssai::CreerTables() {
  CreerTablesLieuxEssai(*this);
  CreerTablesEtablissementsEssai(*this);
}

void TGestionnaireGenresEtablissementEssai::CreerArticlesInitiaux(bool) {
  for (auto origine : {OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee}) {
    uint32_t numero = FGenres->NumeroGenreDeOrigine(origine);
    if (numero == 0) {
      TypeGenreEtablissement genre;
      FGenres->InitialiserArticle(genre);
      genre.OrigineCreation = origine;
      genre.Libelle = TXiGenreEtablissement::LibelleDeOrigine(origine);
      numero = FGenres->Creer(genre);
    }
    if (origine == OCGE_Vide) FGenres->SetNumeroGenreVide(numero);
  }
}

void TGestionnaireZonesEssai::CreerArticlesInitiaux(bool) {
  for (uint8_t o = OCZ_Pre_PRAcademie; o <= OCZ_Pre_PUSecteur; ++o) {
    const auto origine = static_cast<TypeOrigineCreationZone>(o);
    if (FZones->NumeroZoneDeOrigine(origine) != 0) continue;
    TypeZone zone;
    FZones->InitialiserArticle(zone);
    zone.OrigineCreation = origine;
    zone.Ordre = o;
    zone.Libelle = TXiZone::LibelleDeOrigine(origine);
    FZones->Creer(zone);
  }
}

TBaseEtablissementsEssai::TBaseEtablissementsEssai() : Base(TBaseXi::Creer<TBaseXiEtablissementsEssai>(0)) {
  Coordonnees = Base->Coordonnees;
  Entetes = Base->Entetes;
  Contrats = Base->Contrats;
  Genres = Base->Genres;
  Zones = Base->Zones;
  Etablissements = Base->Etablissements;
  EtablissementsBase = Base->EtablissementsBase;
  DisciplinesGEP = Base->DisciplinesGEP;
  ProfesseursGEP = Base->ProfesseursGEP;
  DivisionsGEP = Base->DivisionsGEP;
  Base->Contact->Initialiser();
  Base->DeclarerGestionnaireArticlesInitiaux(TXiGenreEtablissement::StaticClass(),
                                             new TGestionnaireGenresEtablissementEssai(Genres));
  Base->DeclarerGestionnaireArticlesInitiaux(TXiZone::StaticClass(), new TGestionnaireZonesEssai(Zones));
}

void TBaseEtablissementsEssai::CreerArticlesInitiaux() { Base->InitialiserArticlesInitiaux(nullptr, false); }

uint32_t TBaseEtablissementsEssai::CreerEntete(const char16_t* ALibelle, bool APrincipal) {
  TypeEnteteCP entete;
  Entetes->InitialiserArticle(entete);
  entete.Libelle = ALibelle;
  if (APrincipal) entete.OrigineCreation = OCE_Pre_Principal;
  const uint32_t numero = Entetes->Creer(entete);
  if (APrincipal) Entetes->SetNumeroEntetePrincipal(numero);
  return numero;
}

uint32_t TBaseEtablissementsEssai::CreerContratVide() {
  const uint32_t numero = CreerContrat(u"");
  Contrats->SetNumeroContratVide(numero);
  return numero;
}

uint32_t TBaseEtablissementsEssai::CreerContrat(const char16_t* ACode) {
  return CreerArticleAvec(*Contrats, &TypeContrat::Code, ACode);
}

uint32_t TBaseEtablissementsEssai::CreerGenre(const char16_t* ALibelle) {
  return CreerArticleAvec(*Genres, &TypeGenreEtablissement::Libelle, ALibelle);
}

uint32_t TBaseEtablissementsEssai::CreerZone(const char16_t* ALibelle, uint32_t AOrdre) {
  TypeZone zone;
  Zones->InitialiserArticle(zone);
  zone.Libelle = ALibelle;
  zone.Ordre = AOrdre;
  return Zones->Creer(zone);
}

uint32_t TBaseEtablissementsEssai::CreerCoordonnees() {
  TypeCoordonnees coordonnees;
  Coordonnees->InitialiserArticle(coordonnees);
  return Coordonnees->Creer(coordonnees);
}

uint32_t TBaseEtablissementsEssai::CreerEtablissement(const char16_t* ANom, const char16_t* ARNE,
                                                      uint32_t ANumeroCoordonnees, uint32_t ANumeroGenre,
                                                      uint32_t ANumeroZone) {
  TypeEtablissement etablissement;
  Etablissements->InitialiserArticle(etablissement);
  etablissement.Nom = ANom;
  etablissement.NumeroRNE = ARNE;
  etablissement.NumeroCoordonnees = ANumeroCoordonnees;
  etablissement.NumeroGenreEtablissement = ANumeroGenre;
  etablissement.NumeroZone = ANumeroZone;
  return Etablissements->Creer(etablissement);
}

uint32_t TBaseEtablissementsEssai::CreerEtablissementBase(uint32_t ANumeroEtablissement, TypeRangEtablissement ARang) {
  TypeEtablissementBase etablissementBase;
  EtablissementsBase->InitialiserArticle(etablissementBase);
  etablissementBase.NumeroEtablissement = ANumeroEtablissement;
  etablissementBase.Rang = ARang;
  return EtablissementsBase->Creer(etablissementBase);
}

uint32_t TBaseEtablissementsEssai::CreerEtablissementPrincipal() {
  if (Entetes->NumeroEntetePrincipal() == 0) CreerEntete(u"Principal", true);
  return CreerEtablissementBase(CreerEtablissement(u"Collège principal", u"0750001A"), Et_Principal);
}

uint32_t TBaseEtablissementsEssai::CreerDisciplineGEP(const char16_t* ANom, const char16_t* ALibelle) {
  TypeDisciplineGEP discipline;
  DisciplinesGEP->InitialiserArticle(discipline);
  discipline.Nom = ANom;
  discipline.Libelle = ALibelle;
  return DisciplinesGEP->Creer(discipline);
}

uint32_t TBaseEtablissementsEssai::CreerProfesseurGEP(const char16_t* ANumeroIndividu, const char16_t* ANom,
                                                      const char16_t* APrenom, uint32_t ANumeroEtablissementBase) {
  TypeProfesseurGEP professeur;
  ProfesseursGEP->InitialiserArticle(professeur);
  professeur.NumeroIndividu = ANumeroIndividu;
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  if (ANumeroEtablissementBase != 0) professeur.NumeroEtablissementBase = ANumeroEtablissementBase;
  return ProfesseursGEP->Creer(professeur);
}

uint32_t TBaseEtablissementsEssai::CreerDivisionGEP(const char16_t* ANom, bool APartie,
                                                    uint32_t ANumeroEtablissementBase, uint32_t ANumeroProfPrincipal) {
  TypeDivisionGEP division;
  DivisionsGEP->InitialiserArticle(division);
  division.Nom = ANom;
  division.Partie = APartie;
  division.NumeroProfPrincipal = ANumeroProfPrincipal;
  if (ANumeroEtablissementBase != 0) division.NumeroEtablissementBase = ANumeroEtablissementBase;
  return DivisionsGEP->Creer(division);
}
