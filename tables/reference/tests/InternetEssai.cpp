#include "tables/reference/tests/InternetEssai.h"

#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

TInternetEssai::TInternetEssai()
    : Classes(new TXiQualiteEssai()),
      Groupes(new TXiQualiteEssai()),
      Professeurs(new TXiQualiteEssai()),
      Responsables(new TXiQualiteEssai()),
      MaitresDeStage(new TXiQualiteEssai()),
      Inspecteurs(new TXiQualiteEssai()),
      Personnels(new TXiQualiteEssai()),
      Parties(new TXiQualiteEssai()),
      Salles(new TXiQualiteEssai()),
      Fichiers(new TXiFichierExterne()),
      Calendriers(new TXiCalendrier()),
      DocsJoints(new TXiDocJointEtablissement(Fichiers.get())),
      Categories(new TXiInternetCategorie(Fichiers.get())),
      Enumeres(new TXiInternetEnumere()),
      ListesReponses(new TXiInternetListeReponse(Enumeres.get())),
      Infos(new TXiInternetInfosDiverses(Categories.get(), Enumeres.get(), nullptr, nullptr)),
      ActualitesDocs(new TXiInternetRelationActualiteDocJointEtablissement(DocsJoints.get(), Infos.get())),
      ActualitesPublics(new TXiInternetRelationActualitePublic(nullptr, Eleves.X->Eleves, nullptr, nullptr,
                                                               Infos.get(), nullptr, nullptr, nullptr, nullptr)),
      Reponses(new TXiInternetReponseQuest(Eleves.X->Eleves, Infos.get())),
      Evenements(new TXiInternetEvenement(nullptr, nullptr, nullptr)),
      EvenementsDocs(new TXiInternetRelationEvenementDocJointEtablissement(DocsJoints.get(), Evenements.get())),
      EvenementsPublics(
          new TXiInternetRelationEvenementPublic(nullptr, nullptr, nullptr, Evenements.get(), nullptr, nullptr)),
      Repas(new TXiInternetRepas()),
      Aliments(new TXiInternetAliment()),
      RepasAliments(new TXiInternetRelationRepasAliment(Aliments.get(), Repas.get())),
      Publications(new TXiPublicationSurInternet()),
      PublicationsEDT(new TXiPublication(Calendriers.get(), nullptr, Eleves.X->Eleves, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr)),
      StatsUtilisateurs(new TXiStatsUtilisateurInternet(Eleves.X->Eleves, nullptr, nullptr, nullptr, nullptr, nullptr)),
      StatsPages(new TXiStatsPageInternet()) {
  Eleves.CreerArticlesReserves();
  TXiClientServeur_* const eleves = Eleves.X->Eleves;
  const struct {
    const TTypeInfo* Genre;
    int64_t Valeur;
    TXiClientServeur_* Table;
  } associations[] = {
      {&TypeInfo_TypeGenreIndividu, tGI_Inspecteur, Inspecteurs.get()},
      {&TypeInfo_TypeGenreIndividu, tGI_Personnel, Personnels.get()},
      {&TypeInfo_TypeGenreIndividu, tGI_Professeur, Professeurs.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Classe, Classes.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Groupe, Groupes.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Professeur, Professeurs.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Parent, Responsables.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Eleve, eleves},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_MaitreDeStage, MaitresDeStage.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Inspecteur, Inspecteurs.get()},
      {&TypeInfo_TypeGenreInternetPublic, InternetPublic_Personnel, Personnels.get()},
      {&TypeInfo_TypeGenreRessourceEx, ProfesseurEx, Professeurs.get()},
      {&TypeInfo_TypeGenreRessourceEx, GroupeEx, Groupes.get()},
      {&TypeInfo_TypeGenreRessourceEx, ClasseEx, Classes.get()},
      {&TypeInfo_TypeGenreRessourceEx, PartieEx, Parties.get()},
      {&TypeInfo_TypeGenreRessourceEx, SalleEx, Salles.get()},
      {&TypeInfo_TypeGenreRessourceEx, EleveEx, eleves},
      {&TypeInfo_TypeGenreRessourceEx, ResponsableEx, Responsables.get()},
      {&TypeInfo_TypeGenreRessourceEx, PersonnelEx, Personnels.get()},
      {&TypeInfo_TypeGenreEspace, Espace_Professeur, Professeurs.get()},
      {&TypeInfo_TypeGenreEspace, Espace_Parent, Responsables.get()},
      {&TypeInfo_TypeGenreEspace, Espace_Eleve, eleves},
      {&TypeInfo_TypeGenreEspace, Espace_Entreprise, MaitresDeStage.get()},
      {&TypeInfo_TypeGenreEspace, Espace_Academie, Inspecteurs.get()},
      {&TypeInfo_TypeGenreEspace, Espace_Etablissement, Personnels.get()},
  };
  for (const auto& a : associations) Assoc.Declarer(a.Genre, a.Valeur, a.Table);
  BrancherTables(Assoc,
                 {DocsJoints.get(), Categories.get(), Enumeres.get(), ListesReponses.get(), Infos.get(),
                  ActualitesDocs.get(), ActualitesPublics.get(), Reponses.get(), Evenements.get(), EvenementsDocs.get(),
                  EvenementsPublics.get(), Repas.get(), Aliments.get(), RepasAliments.get(), Publications.get(),
                  PublicationsEDT.get(), StatsUtilisateurs.get(), StatsPages.get()});
}

TInternetEssai::~TInternetEssai() {
  // Referring tables go first, in the reverse of the base's order.
  StatsPages.reset();
  StatsUtilisateurs.reset();
  PublicationsEDT.reset();
  Publications.reset();
  RepasAliments.reset();
  Aliments.reset();
  Repas.reset();
  EvenementsPublics.reset();
  EvenementsDocs.reset();
  Evenements.reset();
  Reponses.reset();
  ActualitesPublics.reset();
  ActualitesDocs.reset();
  Infos.reset();
  ListesReponses.reset();
  Enumeres.reset();
  Categories.reset();
  DocsJoints.reset();
}

uint32_t TInternetEssai::CreerMembre(TXiQualiteEssai& ATable, const char16_t* ALibelle) {
  return CreerArticleAvec(ATable, &TypeQualiteEssai::Libelle, ALibelle);
}

uint32_t TInternetEssai::CreerEleve(const char16_t* ANom) {
  return Eleves.CreerEleve(ANom, u"Camille", 40000 + ++FNbEleves);
}

uint32_t TInternetEssai::CreerFichier(const char16_t* AChemin) {
  TypeFichierExterne fichier;
  Fichiers->InitialiserArticle(fichier);
  fichier.CheminRelatif = AChemin;
  // Idents are unique: each row gets its own, as the main server gives them.
  fichier.Ident = Fichiers->NbArticles() + 1;
  return Fichiers->CreerArticle(fichier);
}

uint32_t TInternetEssai::CreerCalendrier(const char16_t* ALibelle) {
  TypeCalendrier calendrier;
  Calendriers->InitialiserArticle(calendrier);
  calendrier.Libelle = ALibelle;
  calendrier.Rang = Calendriers->NbArticles() + 1;
  return Calendriers->Creer(calendrier);
}

uint32_t TInternetEssai::CreerCategorie(const char16_t* ANom, TypeOrigineCreationInternetCategorie AOrigine) {
  TypeInternetCategorie categorie;
  Categories->InitialiserArticle(categorie);
  categorie.Nom = ANom;
  categorie.OrigineCreation = AOrigine;
  return Categories->Creer(categorie);
}

uint32_t TInternetEssai::CreerEnumere(const char16_t* ANom, bool AChoixMultiple) {
  TypeInternetEnumere enumere;
  Enumeres->InitialiserArticle(enumere);
  enumere.Nom = ANom;
  enumere.ChoixMultiple = AChoixMultiple;
  return Enumeres->Creer(enumere);
}

uint32_t TInternetEssai::CreerReponse(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const char16_t* ATexte) {
  TypeInternetListeReponse reponse;
  ListesReponses->InitialiserArticle(reponse);
  reponse.NumeroEnumere = ANumeroEnumere;
  reponse.RangAffiche = ARangAffiche;
  reponse.Texte = ATexte;
  return ListesReponses->Creer(reponse);
}

uint32_t TInternetEssai::CreerInfo(const char16_t* ATitre, uint32_t ANumeroCategorie, uint32_t ANumeroEnumere,
                                   TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) {
  TypeInternetInfosDiverses info;
  Infos->InitialiserArticle(info);
  info.Titre = ATitre;
  info.NumeroCategorie = ANumeroCategorie;
  info.NumeroEnumere = ANumeroEnumere;
  info.GenreIndividu = AGenreIndividu;
  info.NumeroIndividu = ANumeroIndividu;
  return Infos->Creer(info);
}

uint32_t TInternetEssai::CreerDocJoint(const char16_t* ALibelle, TypeNatureLienExterne ANature,
                                       uint32_t ANumeroFichier) {
  TypeDocJointEtablissement doc;
  DocsJoints->InitialiserArticle(doc);
  doc.LienExterne.NatureDocument = ANature;
  doc.LienExterne.LibellePublie = ALibelle;
  doc.LienExterne.NumeroFichierExterne = ANumeroFichier;
  return DocsJoints->Creer(doc);
}

uint32_t TInternetEssai::CreerLienActualiteDoc(uint32_t ANumeroDocJoint, uint32_t ANumeroActualite) {
  TypeInternetRelationActualiteDocJointEtablissement lien;
  ActualitesDocs->InitialiserArticle(lien);
  lien.NumeroDocJointEtablissement = ANumeroDocJoint;
  lien.NumeroInternetActualite = ANumeroActualite;
  return ActualitesDocs->Creer(lien);
}

uint32_t TInternetEssai::CreerPublicActualite(uint32_t ANumeroActualite, TypeGenreInternetPublic AGenre,
                                              uint32_t ANumeroPublic, bool ALu) {
  TypeInternetRelationActualitePublic relation;
  ActualitesPublics->InitialiserArticle(relation);
  relation.NumeroInternetActualite = ANumeroActualite;
  relation.GenrePublic = AGenre;
  relation.NumeroPublic = ANumeroPublic;
  relation.ActualiteLu = ALu;
  return ActualitesPublics->Creer(relation);
}

uint32_t TInternetEssai::CreerReponseQuest(uint32_t ANumeroInfo, uint32_t ANumeroEleve, const char16_t* ATexte) {
  TypeInternetReponseQuest reponse;
  Reponses->InitialiserArticle(reponse);
  reponse.NumeroInternetInfosDiverses = ANumeroInfo;
  reponse.NumeroEleve = ANumeroEleve;
  reponse.TexteReponse = ATexte;
  return Reponses->Creer(reponse);
}

uint32_t TInternetEssai::CreerEvenement(const char16_t* ATitre, TDateTime ADateDeDebut,
                                        TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) {
  TypeInternetEvenement evenement;
  Evenements->InitialiserArticle(evenement);
  evenement.Titre = ATitre;
  evenement.DateDeDebut = ADateDeDebut;
  evenement.DateDeFin = ADateDeDebut;
  evenement.GenreIndividu = AGenreIndividu;
  evenement.NumeroIndividu = ANumeroIndividu;
  return Evenements->Creer(evenement);
}

uint32_t TInternetEssai::CreerLienEvenementDoc(uint32_t ANumeroDocJoint, uint32_t ANumeroEvenement) {
  TypeInternetRelationEvenementDocJointEtablissement lien;
  EvenementsDocs->InitialiserArticle(lien);
  lien.NumeroDocJointEtablissement = ANumeroDocJoint;
  lien.NumeroInternetEvenement = ANumeroEvenement;
  return EvenementsDocs->Creer(lien);
}

uint32_t TInternetEssai::CreerPublicEvenement(uint32_t ANumeroEvenement, TypeGenreInternetPublic AGenre,
                                              uint32_t ANumeroPublic) {
  TypeInternetRelationEvenementPublic relation;
  EvenementsPublics->InitialiserArticle(relation);
  relation.NumeroInternetEvenement = ANumeroEvenement;
  relation.GenrePublic = AGenre;
  relation.NumeroPublic = ANumeroPublic;
  return EvenementsPublics->Creer(relation);
}

uint32_t TInternetEssai::CreerRepas(TDateTime ADate, const char16_t* ANom) {
  TypeInternetRepas repas;
  Repas->InitialiserArticle(repas);
  repas.Date = ADate;
  repas.Nom = ANom;
  return Repas->Creer(repas);
}

uint32_t TInternetEssai::CreerAliment(const char16_t* ANom, TypeGenrePlat APlat) {
  TypeInternetAliment aliment;
  Aliments->InitialiserArticle(aliment);
  aliment.Nom = ANom;
  aliment.Plat = APlat;
  return Aliments->Creer(aliment);
}

uint32_t TInternetEssai::CreerRepasAliment(uint32_t ANumeroRepas, uint32_t ANumeroAliment) {
  TypeInternetRelationRepasAliment lien;
  RepasAliments->InitialiserArticle(lien);
  lien.NumeroInternetRepas = ANumeroRepas;
  lien.NumeroInternetAliment = ANumeroAliment;
  return RepasAliments->Creer(lien);
}

uint32_t TInternetEssai::CreerCategorieNoeud(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice,
                                             bool APublie, uint32_t ARang) {
  TypePublicationSurInternet noeud;
  Publications->InitialiserArticle(noeud);
  noeud.IdentPere = AIdentPere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = TypeHttpCategorie;
  noeud.Publie = APublie;
  noeud.Rang = ARang;
  return Publications->Creer(noeud);
}

uint32_t TInternetEssai::CreerVariable(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice,
                                       TypeHttpVariable AType, const char16_t* AValeur) {
  TypePublicationSurInternet noeud;
  Publications->InitialiserArticle(noeud);
  noeud.IdentPere = AIdentPere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = AType;
  noeud.Valeur = AValeur;
  return Publications->Creer(noeud);
}

uint32_t TInternetEssai::CreerPublication(TypeGenrePublication AGenre, TypeGenreRessourceEx AGenreRessource,
                                          uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
  TypePublication publication;
  PublicationsEDT->InitialiserArticle(publication);
  publication.GenrePublication = AGenre;
  publication.GenreRessourceEx = AGenreRessource;
  publication.NumeroRessource = ANumeroRessource;
  publication.NumeroCalendrier = ANumeroCalendrier;
  return PublicationsEDT->Creer(publication);
}

uint32_t TInternetEssai::CreerStatsUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur,
                                               uint32_t ARang) {
  TypeStatsUtilisateurInternet stats;
  StatsUtilisateurs->InitialiserArticle(stats);
  stats.Espace = AEspace;
  stats.NumeroUtilisateur = ANumeroUtilisateur;
  stats.RangUtilisateur = ARang;
  return StatsUtilisateurs->Creer(stats);
}

uint32_t TInternetEssai::CreerStatsPage(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
                                        uint32_t ANombreDAcces) {
  TypeStatsPageInternet stats;
  StatsPages->InitialiserArticle(stats);
  stats.Onglet = AOnglet;
  stats.Espace = AEspace;
  stats.Date = ADate;
  stats.NombreDAcces = ANombreDAcces;
  return StatsPages->Creer(stats);
}
