#include "web/tests/EcoleCalendrierEssai.h"

#include <string>

#include "base/BaseXiTrv.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace {

Chaine Heure(uint32_t AHeure) { return Chaine(AHeure < 10 ? u"0" : u"") + DepuisUtf8(std::to_string(AHeure)) + u"h00"; }

uint32_t NoeudPublication(TXiPublicationSurInternet& ATable, uint32_t AIdentPere, const char16_t* ANom,
                          uint32_t AIndice, TypeHttpVariable AType, const char16_t* AValeur) {
  TypePublicationSurInternet noeud;
  ATable.InitialiserArticle(noeud);
  noeud.IdentPere = AIdentPere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = AType;
  noeud.Valeur = AValeur;
  noeud.Publie = true;
  return CreerLigne(ATable, noeud);
}

}  // namespace

TEcoleCalendrierEssai::TEcoleCalendrierEssai(TBaseCouranteEssai& ABase, uint32_t AProfesseur, uint32_t AEleve)
    : FBase(ABase) {
  TBaseXiTrv& base = *FBase.Base;
  TParametresGrille& grille = *base.ParametresGrille();
  grille.SetPlacesParSequence(1);
  grille.SetSequencesParJour(10);
  grille.SetPlaceDemiJourneeAbsence(5);
  TParametresLibelle& libelles = *base.ParametresLibelle();
  libelles.ViderLibellesHoraire();
  for (uint32_t i = 0; i <= 10; ++i) {
    libelles.SetHeureLibelleHoraire(H_Debut, i, (8.0 + i) / 24);
    libelles.SetHeureLibelleHoraire(H_Fin, i, (9.0 + i) / 24);
    libelles.SetStrLibelleHoraire(H_Debut, i, Heure(8 + i));
    libelles.SetStrLibelleHoraire(H_Fin, i, Heure(9 + i));
  }
  TypeJourFerie ferie{};
  ferie.DateDebut = ferie.DateFin = EncodeDate(2025, 11, 11);
  ferie.Libelle = u"Armistice";
  CreerLigne(*base.XiJourFerie(), ferie);

  Classe = FBase.Classe(u"6A");
  Groupe = FBase.Groupe(u"Latin");
  FBase.Appartenance(TypeGenreRessource::Classe, Classe, AEleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  AutreProfesseur = FBase.Professeur(u"Curie");
  TypeSite site{};
  site.Nom = u"Annexe";
  const uint32_t annexe = CreerLigne(*base.XiSite(), site);
  TypeSalle salle{};
  salle.Nom = u"B12";
  salle.NumeroSite = annexe;
  const uint32_t b12 = CreerLigne(*base.XiSalle(), salle);

  const uint32_t maths = Matiere(u"Maths");
  const uint32_t histoire = Matiere(u"Histoire, géo; arts\\plastiques");
  const uint32_t svt = Matiere(u"SVT");
  Lundi = Cours(maths, 0, 2, 1, 12);
  Lien(Lundi, uint8_t(TypeGenreRessource::Salle), b12);
  Mercredi = Cours(histoire, 22, 1, 1, 44);
  Lien(Mercredi, uint8_t(TypeGenreRessource::Groupe), Groupe);
  Mardi = Cours(maths, 16, 1, 11, 11);
  Ete = Cours(maths, 30, 1, 30, 30);
  for (const uint32_t cours : {Lundi, Mercredi, Mardi, Ete}) {
    Lien(cours, uint8_t(TypeGenreRessource::Professeur), AProfesseur);
    Lien(cours, uint8_t(TypeGenreRessource::Classe), Classe);
  }
  Vendredi = Cours(svt, 41, 1, 1, 4);
  Lien(Vendredi, uint8_t(TypeGenreRessource::Professeur), AutreProfesseur);
  Lien(Vendredi, uint8_t(TypeGenreRessource::Classe), Classe);

  TypeAnnulationCours annulation{};
  annulation.NumeroCours = Mercredi;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation.Inclure(2);
  CreerLigne(*base.XiAnnulationCours(), annulation);

  TXiPublicationSurInternet& publication = *base.XiPublicationSurInternet();
  const uint32_t onglets = NoeudPublication(publication, 0, u"Onglets", 0, TypeHttpCategorie, u"");
  const uint32_t edt = NoeudPublication(publication, publication.GetIdentDeNumero(onglets), u"Onglet",
                                        Onglet_EmploiDuTemps, TypeHttpCategorie, u"");
  FPublierICAL = NoeudPublication(publication, publication.GetIdentDeNumero(edt), u"PublierICAL", 0, TypeHttpBoolean,
                                  u"1");
  AutoriserExport(AProfesseur, true);
}

void TEcoleCalendrierEssai::AutoriserExport(uint32_t AProfesseur, bool AAutorise) {
  TBaseXiTrv& base = *FBase.Base;
  TypeProfesseur professeur;
  base.XiProfesseur()->LireArticle(AProfesseur, professeur);
  TypeAutorisationProfesseur profil;
  base.XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
  profil.AutInternet.AccesExportICAL = AAutorise;
  base.XiAutorisationProfesseur()->ModifierArticle(professeur.NumeroAutorisation, profil);
}

void TEcoleCalendrierEssai::PublierICAL(bool APublie) {
  TXiPublicationSurInternet& publication = *FBase.Base->XiPublicationSurInternet();
  TypePublicationSurInternet variable;
  publication.LireArticle(FPublierICAL, variable);
  variable.Valeur = APublie ? u"1" : u"0";
  publication.ModifierArticle(FPublierICAL, variable);
}

uint32_t TEcoleCalendrierEssai::Matiere(const char16_t* ALibelle) {
  TypeMatiere matiere{};
  matiere.Libelle = ALibelle;
  matiere.Code = ALibelle;
  return CreerLigne(*FBase.Base->XiMatiere(), matiere);
}

uint32_t TEcoleCalendrierEssai::Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, uint8_t APremiere,
                                      uint8_t ADerniere) {
  TypeCours cours{};
  cours.NumeroMatiere = AMatiere;
  cours.Place = APlace;
  cours.Duree = ADuree;
  for (uint8_t semaine = APremiere; semaine <= ADerniere; ++semaine) cours.DomaineCours.Inclure(semaine);
  cours.DomainePotentiel = DomaineComplet;
  cours.StatutCours = EnseignementNormal;
  cours.Etat = TypeEtatCours::Pose;
  return CreerLigne(*FBase.Base->XiCours(), cours);
}

void TEcoleCalendrierEssai::Lien(uint32_t ACours, uint8_t AGenre, uint32_t ARessource) {
  TypeRelationCoursRessource lien{};
  lien.NumeroCours = ACours;
  lien.GenreRessource = static_cast<TypeGenreRessource>(AGenre);
  lien.NumeroRessource = ARessource;
  lien.DomaineRelation = DomaineComplet;
  CreerLigne(*FBase.Base->XiRelationCoursRessource(), lien);
}
