#include "tables/teaching/tests/CahierDeTexteEssai.h"

#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

TCahierDeTexteEssai::TCahierDeTexteEssai()
    : Fichiers(new TXiFichierExterne()),
      Categories(new TXiCategorieCahierDeTexte()),
      Contenus(new TXiContenuDeCours(Categories.get())),
      Travaux(new TXiTravailAFaire()),
      Cahiers(new TXiCahierDeTexte(C.Cours)),
      Documents(new TXiDocumentJoint(Fichiers.get(), Pr.Professeurs.get())),
      Visas(new TXiVisaCahierDeTexte(Cahiers.get(), Pr.Inspecteurs.get(), P.B.Personnels)) {
  C.CreerLignesInitiales();
  Pr.CreerArticlesInitiaux();
  P.CreerArticlesInitiaux();
  const struct {
    TypeGenreIndividu genre;
    TXiClientServeur_* table;
  } genres[] = {
      {tGI_Inspecteur, Pr.Inspecteurs.get()},
      {tGI_Personnel, P.B.Personnels},
      {tGI_Professeur, Pr.Professeurs.get()},
  };
  for (const auto& g : genres) Assoc.Declarer(&TypeInfo_TypeGenreIndividu, g.genre, g.table);
  BrancherTables(Assoc, {Categories.get(), Contenus.get(), Travaux.get(), Cahiers.get(), Documents.get(), Visas.get()});
}

TCahierDeTexteEssai::~TCahierDeTexteEssai() {
  // Referring tables go first.
  Visas.reset();
  Documents.reset();
  Cahiers.reset();
  Travaux.reset();
  Contenus.reset();
  Categories.reset();
  Fichiers.reset();
}

uint32_t TCahierDeTexteEssai::CreerCahier(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TypeCahierDeTexte cahier;
  Cahiers->InitialiserArticle(cahier);
  cahier.NumeroCours = ANumeroCours;
  cahier.Domaine = ADomaine;
  return Cahiers->Creer(cahier);
}

uint32_t TCahierDeTexteEssai::CreerCategorie(const char16_t* ALibelle,
                                             TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
  TypeCategorieCahierDeTexte categorie;
  Categories->InitialiserArticle(categorie);
  categorie.Libelle = ALibelle;
  categorie.OrigineCreation = AOrigine;
  return Categories->Creer(categorie);
}

uint32_t TCahierDeTexteEssai::CreerContenu(const char16_t* ATitre, uint32_t ANumeroCategorie) {
  TypeContenuDeCours contenu;
  Contenus->InitialiserArticle(contenu);
  contenu.Titre = ATitre;
  contenu.NumeroCategorie = ANumeroCategorie;
  return Contenus->Creer(contenu);
}

uint32_t TCahierDeTexteEssai::CreerTravail(TDateTime ADate, TypeGenreTravailAFaire AGenre) {
  TypeTravailAFaire travail;
  Travaux->InitialiserArticle(travail);
  travail.Date = ADate;
  travail.GenreTAF = AGenre;
  return Travaux->Creer(travail);
}

uint32_t TCahierDeTexteEssai::CreerFichier(const char16_t* AChemin) {
  TypeFichierExterne fichier;
  Fichiers->InitialiserArticle(fichier);
  fichier.CheminRelatif = AChemin;
  return Fichiers->CreerArticle(fichier);
}

uint32_t TCahierDeTexteEssai::CreerDocument(uint32_t ANumeroProfesseur, const char16_t* ALibelle,
                                            TypeNatureLienExterne ANature, uint32_t ANumeroFichier) {
  TypeDocumentJoint document;
  Documents->InitialiserArticle(document);
  document.NumeroProfesseur = ANumeroProfesseur;
  document.LienExterne.NatureDocument = ANature;
  document.LienExterne.LibellePublie = ALibelle;
  document.LienExterne.NumeroFichierExterne = ANumeroFichier;
  return Documents->Creer(document);
}

uint32_t TCahierDeTexteEssai::CreerVisa(uint32_t ANumeroCahier, TypeGenreIndividu AGenre, uint32_t ANumeroIndividu,
                                        TDateTime ADate) {
  TypeVisaCahierDeTexte visa;
  Visas->InitialiserArticle(visa);
  visa.NumeroCahierDeTexte = ANumeroCahier;
  visa.GenreIndividu = AGenre;
  visa.NumeroIndividu = ANumeroIndividu;
  visa.DateVisa = ADate;
  return Visas->Creer(visa);
}
