#include "tables/reference/tests/BaseProfesseursEssai.h"

#include <stdexcept>
#include <string>

#include "platform/Conversions.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace {

// A plain row that a unique index refuses is a mistake of the test: say so
// at once rather than through a later reference error.
uint32_t Cree(uint32_t ANumero, const char* ATable) {
  if (ANumero == 0) throw std::logic_error(std::string("ligne refusée dans la table ") + ATable);
  return ANumero;
}

}  // namespace

TBaseProfesseursEssai::TBaseProfesseursEssai()
    : ParametresContact(new TParametresContact()),
      ParametresGrille(new TParametresGrille()),
      ParametresAnnee(new TParametresAnnee(ParametresGrille.get())),
      ParametresNotation(new TParametresNotation()),
      ParametresPrevisionnel(new TParametresPrevisionnel()),
      ParametresRessources(new TParametresRessources()),
      Departements(new TXiDepartement()),
      Pays(new TXiPays()),
      Villes(new TXiVille(Departements.get())),
      Coordonnees(new TXiCoordonnees(ParametresContact.get(), Departements.get(), Pays.get(), Villes.get())),
      Authentifiants(new TXiAuthentifiant()),
      Autorisations(new TXiAutorisationProfesseur()),
      Civilites(new TXiCivilite()),
      ContraintesProfesseur(new TXiContraintesProfesseur(ParametresGrille.get())),
      DisciplinesGEP(new TXiDisciplineGEP()),
      Disciplines(new TXiDiscipline(DisciplinesGEP.get())),
      Etablissements(new TXiEtablissement(Coordonnees.get(), nullptr, nullptr)),
      Fonctions(new TXiFonctionProf()),
      Grades(new TXiGrade()),
      Inspecteurs(new TXiInspecteurPedagogique(Authentifiants.get(), Civilites.get(), Coordonnees.get())),
      LiveEdu(new TXiLiveEdu()),
      Matieres(new TXiMatiere(ParametresPrevisionnel.get(), nullptr, Disciplines.get())),
      ModalitesAffectation(new TXiModaliteAffectation()),
      ModalitesService(new TXiModaliteService()),
      NaturesSupport(new TXiNatureSupport()),
      Statuts(new TXiStatut()),
      Professeurs(new TXiProfesseur(ParametresRessources.get(), Authentifiants.get(), Autorisations.get(),
                                    Civilites.get(), ContraintesProfesseur.get(), Coordonnees.get(), Disciplines.get(),
                                    Etablissements.get(), Fonctions.get(), Grades.get(), Inspecteurs.get(),
                                    LiveEdu.get(), Matieres.get(), ModalitesAffectation.get(), ModalitesService.get(),
                                    NaturesSupport.get(), Statuts.get(), Villes.get())),
      Calendriers(new TXiCalendrier()),
      ContraintesClasse(new TXiContraintesClasse(ParametresGrille.get())),
      Contrats(new TXiContrat()),
      Entetes(new TXiEntete()),
      EtablissementsBase(new TXiEtablissementBase(Entetes.get(), Etablissements.get())),
      ProfesseursGEP(new TXiProfesseurGEP(DisciplinesGEP.get(), EtablissementsBase.get())),
      DivisionsGEP(new TXiDivisionGEP(Contrats.get(), ProfesseursGEP.get(), EtablissementsBase.get())),
      Examens(new TXiExamenScolaire()),
      Filieres(new TXiFiliere()),
      Maquettes(new TXiMaquetteReleve(Entetes.get())),
      Niveaux(new TXiNiveau()),
      Classes(new TXiClasse(ParametresAnnee.get(), ParametresGrille.get(), ParametresNotation.get(), Calendriers.get(),
                            ContraintesClasse.get(), DivisionsGEP.get(), EtablissementsBase.get(), Examens.get(),
                            Filieres.get(), Maquettes.get(), Niveaux.get(), Professeurs.get())) {
  ParametresContact->Initialiser();
  ParametresGrille->Initialiser();
  ParametresAnnee->Initialiser();
  ParametresNotation->Initialiser();
  ParametresRessources->Initialiser();
  Inspecteurs->DeclarerReferences();
  Professeurs->DeclarerReferences();
  Classes->DeclarerReferences();
}

TBaseProfesseursEssai::~TBaseProfesseursEssai() = default;

void TBaseProfesseursEssai::CreerArticlesInitiaux() {
  TypeStatut statut{};
  statut.OrigineCreation = OCST_Pre_Definitif;
  statut.Libelle = u"Titulaire";
  statut.Ident = Statuts->NouvelIdent();
  StatutDefinitif = Cree(Statuts->CreerArticle(statut), "Statuts");

  TypeAutorisationProfesseur profil;
  Autorisations->InitialiserArticle(profil);
  profil.OrigineCreation = OCAPr_Pre_Profil1;
  profil.Libelle = u"Profil 1";
  profil.Ident = Autorisations->NouvelIdent();
  Profil1 = Cree(Autorisations->CreerArticle(profil), "Autorisations");

  TypeMatiere matiere{};
  matiere.Ident = Matieres->NouvelIdent();
  MatiereVide = Cree(Matieres->CreerArticle(matiere), "Matieres");
  Matieres->SetNumeroMatiereVide(MatiereVide);

  TypeMaquetteReleve maquette{};
  maquette.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
  maquette.Libelle = u"Standard";
  maquette.Ident = Maquettes->NouvelIdent();
  MaquetteStandard = Cree(Maquettes->CreerArticle(maquette), "Maquettes");
  Maquettes->SetNumeroMaquetteStandard(MaquetteStandard);

  TypeEtablissementBase etablissementBase{};
  etablissementBase.Rang = Et_Principal;
  etablissementBase.NumeroEtablissement = CreerEtablissement(u"Collège Jean Moulin");
  etablissementBase.Ident = EtablissementsBase->NouvelIdent();
  EtablissementBasePrincipal = Cree(EtablissementsBase->CreerArticle(etablissementBase), "EtablissementsBase");

  CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  CreerNiveau(u"5EME", TypeOrigineCreationNiveau::OCN_Pre_5EME);
  CreerNiveau(u"4EME", TypeOrigineCreationNiveau::OCN_Pre_4EME);
  CreerNiveau(u"3EME", TypeOrigineCreationNiveau::OCN_Pre_3EME);

  // The blank teacher: empty names, made without checks as the storage
  // layer's manager does.
  TypeProfesseur professeur;
  Professeurs->InitialiserArticle(professeur);
  professeur.Ident = Professeurs->NouvelIdent();
  ProfesseurVide = Cree(Professeurs->CreerArticle(professeur), "Professeurs");
  Professeurs->SetNumeroProfesseurVide(ProfesseurVide);

  TypeClasse classe;
  Classes->InitialiserArticle(classe);
  classe.OrigineCreation = OCCL_Vide;
  classe.Ident = Classes->NouvelIdent();
  ClasseVide = Cree(Classes->CreerArticle(classe), "Classes");
  Classes->SetNumeroClasseVide(ClasseVide);

  Inspecteurs->DeclarerValeursInterdites();
  Professeurs->DeclarerValeursInterdites();
  Classes->DeclarerValeursInterdites();
}

uint32_t TBaseProfesseursEssai::CreerAuthentifiant() {
  // Logins are unique: one per row.
  TypeAuthentifiant authentifiant{};
  authentifiant.Ident = Authentifiants->NouvelIdent();
  authentifiant.Login.SetLogin(u"LOGIN" + IntToStr(static_cast<int64_t>(authentifiant.Ident)));
  return Cree(Authentifiants->CreerArticle(authentifiant), "Authentifiants");
}

uint32_t TBaseProfesseursEssai::CreerContraintesProfesseur() {
  TypeContraintesProfesseur contraintes{};
  contraintes.Ident = ContraintesProfesseur->NouvelIdent();
  return Cree(ContraintesProfesseur->CreerArticle(contraintes), "ContraintesProfesseur");
}

uint32_t TBaseProfesseursEssai::CreerContraintesClasse() {
  TypeContraintesClasse contraintes{};
  contraintes.Ident = ContraintesClasse->NouvelIdent();
  return Cree(ContraintesClasse->CreerArticle(contraintes), "ContraintesClasse");
}

uint32_t TBaseProfesseursEssai::CreerVille(const char16_t* ALibelle) {
  TypeVille ville{};
  ville.Libelle = ALibelle;
  ville.Ident = Villes->NouvelIdent();
  return Cree(Villes->CreerArticle(ville), "Villes");
}

uint32_t TBaseProfesseursEssai::CreerPays(const char16_t* ACode) {
  TypePays pays{};
  pays.Code = ACode;
  pays.Nom = ACode;
  pays.Nationalite = ACode;
  pays.Ident = Pays->NouvelIdent();
  return Cree(Pays->CreerArticle(pays), "Pays");
}

uint32_t TBaseProfesseursEssai::CreerCoordonnees(uint32_t AVille, uint32_t APays, const char16_t* AEmail) {
  TypeCoordonnees coordonnees;
  Coordonnees->InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = AVille;
  coordonnees.NumeroPays = APays;
  coordonnees.Email = AEmail;
  coordonnees.Ident = Coordonnees->NouvelIdent();
  return Cree(Coordonnees->CreerArticle(coordonnees), "Coordonnees");
}

uint32_t TBaseProfesseursEssai::CreerEtablissement(const char16_t* ANom) {
  TypeEtablissement etablissement{};
  etablissement.Nom = ANom;
  etablissement.Ident = Etablissements->NouvelIdent();
  return Cree(Etablissements->CreerArticle(etablissement), "Etablissements");
}

uint32_t TBaseProfesseursEssai::CreerNiveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine) {
  TypeNiveau niveau{};
  niveau.Libelle = ALibelle;
  niveau.OrigineCreation = AOrigine;
  niveau.Ident = Niveaux->NouvelIdent();
  return Cree(Niveaux->CreerArticle(niveau), "Niveaux");
}

uint32_t TBaseProfesseursEssai::CreerProfesseur(const char16_t* ANom, const char16_t* APrenom, uint32_t ACoordonnees) {
  TypeProfesseur professeur;
  Professeurs->InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  professeur.NumeroCoordonnees = ACoordonnees;
  professeur.NumeroAuthentifiant = CreerAuthentifiant();
  professeur.NumeroAuthentifiantENT = CreerAuthentifiant();
  professeur.NumeroAuthentifiantTessarin = CreerAuthentifiant();
  professeur.NumeroContraintes = CreerContraintesProfesseur();
  return Professeurs->Creer(professeur);
}

uint32_t TBaseProfesseursEssai::CreerInspecteur(const char16_t* ANom, const char16_t* APrenom, uint32_t ACoordonnees) {
  TypeInspecteurPedagogique inspecteur;
  Inspecteurs->InitialiserArticle(inspecteur);
  inspecteur.Nom = ANom;
  inspecteur.Prenom = APrenom;
  inspecteur.NumeroCoordonnees = ACoordonnees;
  inspecteur.NumeroAuthentifiant = CreerAuthentifiant();
  inspecteur.NumeroAuthentifiantENT = CreerAuthentifiant();
  return Inspecteurs->Creer(inspecteur);
}

uint32_t TBaseProfesseursEssai::CreerClasse(const char16_t* ANom, uint32_t ANiveau, bool AVisible, bool AEstExtrait) {
  TypeClasse classe;
  Classes->InitialiserArticle(classe);
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  classe.Visible = AVisible;
  classe.EstExtrait = AEstExtrait;
  classe.NumeroContraintes = CreerContraintesClasse();
  return Classes->Creer(classe);
}

std::string NumerosEssai(const TypeListeCardinal& AListe) { return TexteNumerosEssai(AListe); }

std::string NumerosEssai(const TypeEnsembleCardinal& AEnsemble) { return TexteNumerosEssai(AEnsemble); }
