#include "tables/teaching/tests/InfirmerieEssai.h"

#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

TInfirmerieEssai::TInfirmerieEssai()
    : Actes(new TXiActeMedical()),
      Symptomes(new TXiSymptomeMedical()),
      Infos(new TXiInfoMedicale()),
      Relations(new TXiRelationDossierInfoMedical(E.X->DossiersMedicaux, Infos.get())),
      Passages(new TXiPassageInfirmerie(Actes.get(), E.X->Eleves, Symptomes.get())) {
  TXiClientServeur_* const tables[] = {Actes.get(), Symptomes.get(), Infos.get(), Relations.get(), Passages.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  E.CreerArticlesReserves();
}

TInfirmerieEssai::~TInfirmerieEssai() {
  // Referring tables go first.
  Passages.reset();
  Relations.reset();
  Infos.reset();
  Symptomes.reset();
  Actes.reset();
}

uint32_t TInfirmerieEssai::CreerEleve(const char16_t* ANom) { return E.CreerEleve(ANom, u"Lou", 39000); }

uint32_t TInfirmerieEssai::CreerDossierMedical(const char16_t* ANomMedecin) {
  return CreerArticleAvec(*E.X->DossiersMedicaux, &TypeDossierMedical::NomMedecin, ANomMedecin);
}

uint32_t TInfirmerieEssai::CreerActe(const char16_t* ALibelle) {
  return CreerArticleAvec(*Actes, &TypeActeMedical::Libelle, ALibelle);
}

uint32_t TInfirmerieEssai::CreerSymptome(const char16_t* ALibelle, TypeOrigineCreationSymptomeMedical AOrigine) {
  TypeSymptomeMedical symptome;
  Symptomes->InitialiserArticle(symptome);
  symptome.Libelle = ALibelle;
  symptome.OrigineCreation = AOrigine;
  return Symptomes->Creer(symptome);
}

uint32_t TInfirmerieEssai::CreerInfo(const char16_t* ALibelle, TypeGenreInfoMedicale AGenre,
                                     TypeOrigineCreationInfoMedicale AOrigine) {
  TypeInfoMedicale info;
  Infos->InitialiserArticle(info);
  info.Libelle = ALibelle;
  info.TypeInfo = AGenre;
  info.OrigineCreation = AOrigine;
  return Infos->Creer(info);
}

uint32_t TInfirmerieEssai::CreerRelation(uint32_t ADossier, uint32_t AInfo, TDateTime ARappel) {
  TypeRelationDossierInfoMedical relation;
  Relations->InitialiserArticle(relation);
  relation.NumeroDossierMedical = ADossier;
  relation.NumeroInfoMedicale = AInfo;
  relation.DateRappel = ARappel;
  return Relations->Creer(relation);
}

TypePassageInfirmerie TInfirmerieEssai::NouveauPassage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
  TypePassageInfirmerie passage;
  Passages->InitialiserArticle(passage);
  passage.NumeroEleve = AEleve;
  passage.HeureDepart = ADepart;
  passage.HeureRetour = ARetour;
  return passage;
}

uint32_t TInfirmerieEssai::CreerPassage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
  TypePassageInfirmerie passage = NouveauPassage(AEleve, ADepart, ARetour);
  return Passages->Creer(passage);
}

std::vector<uint32_t> VecteurInfirmerie(const TCardinalDynArray& ANumeros) { return Vecteur(ANumeros); }
