#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesSeulesEssai.h"
#include "tables/common/RessourcesTablesEnseignement.h"

TServicesEtPeriodesEssai::TServicesEtPeriodesEssai()
    : Grille(new TParametresGrille()),
      Annee(new TParametresAnnee(Grille.get())),
      Configuration(new TParametresConfiguration(Annee.get())),
      Previsionnel(new TParametresPrevisionnel()),
      Entetes(new TXiEntete()),
      Niveaux(new TXiNiveau()),
      Matieres(new TXiMatiere(Previsionnel.get(), nullptr, nullptr)),
      Classes(NouvelleTableClassesSeule()),
      Groupes(NouvelleTableGroupesSeule()),
      Professeurs(NouvelleTableProfesseursSeule()),
      Eleves(NouvelleTableElevesSeule()),
      SousMatieres(new TXiSousMatiere(Matieres.get())),
      SurMatieres(new TXiSurMatiere()),
      Services(new TXiService(Configuration.get(), Classes.get(), Groupes.get(), Matieres.get(), Professeurs.get(),
                              SousMatieres.get(), SurMatieres.get())),
      Bulletins(new TXiBulletin(Entetes.get())),
      Periodes(new TXiPeriodeNotation(Annee.get())),
      RelationsNiveau(new TXiRelationNiveauPeriodeNotation(Niveaux.get(), Periodes.get())),
      RelationsClasse(new TXiRelationPeriodeNotationClasse(Bulletins.get(), Periodes.get(), Classes.get())),
      RelationsService(new TXiRelationPeriodeNotationService(Periodes.get(), Services.get())),
      RelationsEleve(new TXiRelationEleveService(Eleves.get(), RelationsService.get())) {
  Grille->Initialiser();
  Annee->Initialiser();
  Configuration->Initialiser();
  Previsionnel->Initialiser();
  Assoc.Declarer(&TypeInfo_TypeGenreService, GS_SousMatiere, SousMatieres.get());
  Assoc.Declarer(&TypeInfo_TypeGenreService, GS_Matiere, Matieres.get());
  BrancherTables(Assoc, {SousMatieres.get(), SurMatieres.get(), Services.get(), Bulletins.get(), Periodes.get(),
                         RelationsNiveau.get(), RelationsClasse.get(), RelationsService.get(), RelationsEleve.get()});
}

TServicesEtPeriodesEssai::~TServicesEtPeriodesEssai() = default;

uint32_t TServicesEtPeriodesEssai::CreerEntete(const char16_t* ALibelle) {
  return CreerLigneAvec(*Entetes, &TypeEnteteCP::Libelle, ALibelle);
}

uint32_t TServicesEtPeriodesEssai::CreerNiveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine) {
  TypeNiveau niveau{};
  niveau.Libelle = ALibelle;
  niveau.OrigineCreation = AOrigine;
  return CreerLigne(*Niveaux, niveau);
}

uint32_t TServicesEtPeriodesEssai::CreerMatiere(const char16_t* ACode, bool AEstLVE, uint32_t AMetaMatiere) {
  TypeMatiere matiere{};
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  matiere.LibelleLong = ACode;
  matiere.EstLVE = AEstLVE;
  matiere.NumeroMetaMatiere = AMetaMatiere;
  return CreerLigne(*Matieres, matiere);
}

uint32_t TServicesEtPeriodesEssai::CreerClasse(const char16_t* ANom, TypeGenreNotation AGenreNotation) {
  TypeClasse classe{};
  classe.Nom = ANom;
  classe.GenreNotation = AGenreNotation;
  return CreerLigne(*Classes, classe);
}

uint32_t TServicesEtPeriodesEssai::CreerGroupe(const char16_t* ANom) {
  TypeGroupe groupe{};
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = ANom;
  return CreerLigne(*Groupes, groupe);
}

uint32_t TServicesEtPeriodesEssai::CreerProfesseur(const char16_t* ANom) {
  return CreerLigneAvec(*Professeurs, &TypeProfesseur::Nom, ANom);
}

uint32_t TServicesEtPeriodesEssai::CreerEleve(const char16_t* ANom) {
  return CreerLigneAvec(*Eleves, &TypeEleve::Nom, ANom);
}

uint32_t TServicesEtPeriodesEssai::CreerEntetePrincipal() {
  TypeEnteteCP entete{};
  entete.Libelle = u"Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  const uint32_t numero = CreerLigne(*Entetes, entete);
  Entetes->SetNumeroEntetePrincipal(numero);
  return numero;
}

uint32_t TServicesEtPeriodesEssai::CreerBulletinStandard() {
  TypeBulletin bulletin;
  Bulletins->InitialiserArticle(bulletin);
  bulletin.Nom = LoadResString(rsBulletinStandard);
  bulletin.OrigineCreation = OCB_Pre_Standard;
  const uint32_t numero = Bulletins->Creer(bulletin);
  Bulletins->AjouterBulletinProtege(numero);
  Bulletins->SetNumeroBulletinParDefaut(numero);
  return numero;
}

void TServicesEtPeriodesEssai::CreerPeriodesPredefinies() {
  struct TypePeriodePredefinie {
    const TResourceString& Libelle;
    const TResourceString& Abreviation;
    TypePeriodeDeNotation Infos;
  };
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  const TypePeriodePredefinie periodes[] = {
      {rsPeriodeTrimestre1, rsAbreviationPeriodeTrimestre1,
       {TypeGenreNotation::Trimestrielle, T::Trimestre1, S::Semestre1}},
      {rsPeriodeTrimestre2, rsAbreviationPeriodeTrimestre2,
       {TypeGenreNotation::Trimestrielle, T::Trimestre2, S::Semestre1}},
      {rsPeriodeTrimestre3, rsAbreviationPeriodeTrimestre3,
       {TypeGenreNotation::Trimestrielle, T::Trimestre3, S::Semestre1}},
      {rsPeriodeSemestre1, rsAbreviationPeriodeSemestre1, {TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre1}},
      {rsPeriodeSemestre2, rsAbreviationPeriodeSemestre2, {TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre2}},
      {rsPeriodeAnnuelle, rsAbreviationPeriodeAnnuelle, {TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1}},
  };
  for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
    TypePeriodeNotation periode;
    Periodes->InitialiserArticle(periode);
    periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + genre);
    periode.Libelle = LoadResString(periodes[genre].Libelle);
    periode.Abreviation = LoadResString(periodes[genre].Abreviation);
    periode.InfosPeriodeNotation = periodes[genre].Infos;
    const uint32_t numero = Periodes->Creer(periode);
    Periodes->AjouterPeriodeProtegee(numero);
    Periodes->AjouterPeriodePrincipale(numero);
    Periodes->SetNumeroPeriodePredefinie(numero, static_cast<TypeGenrePeriodeNotation>(genre));
  }
}

uint32_t TServicesEtPeriodesEssai::CreerSousMatiere(uint32_t AMatiere, const char16_t* ALibelle) {
  TypeSousMatiere sousMatiere;
  SousMatieres->InitialiserArticle(sousMatiere);
  sousMatiere.NumeroMatiereMere = AMatiere;
  sousMatiere.Libelle = ALibelle;
  return SousMatieres->Creer(sousMatiere);
}

uint32_t TServicesEtPeriodesEssai::CreerSurMatiere(const char16_t* ALibelle) {
  return CreerArticleAvec(*SurMatieres, &TypeSurMatiere::Libelle, ALibelle);
}

uint32_t TServicesEtPeriodesEssai::CreerService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                                uint32_t AGroupe, uint32_t AProfesseur, uint32_t AServicePere,
                                                bool ACoEnseignement) {
  TypeService service;
  Services->InitialiserArticle(service);
  service.GenreService = AGenre;
  service.NumeroMatiere = AMatiere;
  service.NumeroClasse = AClasse;
  service.NumeroGroupe = AGroupe;
  service.NumeroProfesseur = AProfesseur;
  service.IdentServicePere = AServicePere != 0 ? IdentService(AServicePere) : 0;
  service.EstEnCoEnseignement = ACoEnseignement;
  return Services->Creer(service);
}

void TServicesEtPeriodesEssai::ModifierService(uint32_t AService, void (*AChangement)(TypeService&)) {
  TypeService service;
  Services->LireArticle(AService, service);
  AChangement(service);
  Services->Modifier(AService, service);
}

uint32_t TServicesEtPeriodesEssai::CreerBulletin(const char16_t* ANom) {
  return CreerArticleAvec(*Bulletins, &TypeBulletin::Nom, ANom);
}

uint32_t TServicesEtPeriodesEssai::CreerPeriode(const char16_t* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine,
                                                TypeGenreNotation AGenre) {
  TypePeriodeNotation periode;
  Periodes->InitialiserArticle(periode);
  periode.Libelle = ALibelle;
  periode.OrigineCreation = AOrigine;
  periode.InfosPeriodeNotation.GenreNotation = AGenre;
  return Periodes->Creer(periode);
}

std::string TexteNumerosServices(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(AListe.Element(i));
  }
  return texte + "]";
}

std::string TexteNumerosServices(const TypeEnsembleCardinal& AEnsemble) {
  TypeListeCardinal liste;
  liste.Assigner(AEnsemble.VersTableau());
  return TexteNumerosServices(liste);
}

std::string TexteNumerosServices(std::initializer_list<uint32_t> ANumeros) {
  TypeListeCardinal liste;
  for (const uint32_t numero : ANumeros) liste.Ajouter(numero);
  return TexteNumerosServices(liste);
}
